#pragma once
// Strand placeholders: empty scene objects that the character holder turns into real strands.
// Each is tagged ("Hair1", "Beard1", "Mustache"), carries a HairInfo with designed colours, a
// mesh to draw into, and is turned so that local +y runs along the strand at rest; local x
// scale is the strand's width. A fan places a row of them with their roots along an arc.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/game_object.h"

namespace content {

// The five designed colours of a strand, root to tip, and its darkening range.
struct StrandColors {
    engine::Color32 root, center1, center2, base, tip;
    int variance = 0;
};

// Root-dark, tip-light colours around a base hair colour.
StrandColors HairColors(engine::Color32 hair, int variance = 12);

struct StrandFan {
    std::string prefix = "hair";  // objects are named prefix + "_" + number
    const char* tag = "Hair1";
    engine::Vector2 center{0, 0};  // roots lie on an arc of this ellipse (head space)
    engine::Vector2 radii{0.5f, 0.5f};
    float fromDeg = 0.0f, toDeg = 180.0f;
    int count = 8;
    float z = 0.1f;
    // Rest direction: the radial direction (away from center) blended towards `direction`.
    engine::Vector2 direction{0, -1};
    float towardsDirection = 0.5f;  // 0 radial, 1 all along `direction`
    // Curtain fringe instead: each strand sweeps away from the parting (head-space x) along
    // `sweep`, mirrored on the other side, so long strands frame the eyes instead of hiding them.
    bool curtain = false;
    float parting = 0.0f;
    engine::Vector2 sweep{1.0f, -0.6f};
    float width = 0.16f;
    bool back = false;  // HairInfo::isBackHair
    StrandColors colors;
};

// Adds the fan's placeholders under parent, appending them to out when given.
void AddStrandFan(engine::Transform* parent, const StrandFan& fan,
                  std::vector<engine::GameObject*>* out = nullptr);
// "Materials/Hair" when registered; otherwise a plain alpha-blended stand-in (logged once).
std::shared_ptr<engine::Material> StrandMaterial();
// One placeholder at a root, pointing along dir (any length).
engine::GameObject* AddStrand(engine::Transform* parent, const std::string& name, const char* tag,
                              engine::Vector3 root, engine::Vector2 dir, float width, bool back,
                              const StrandColors& colors);

}  // namespace content
