/*
 * Lays out hair as rows of placeholder strands. AddStrandFan turns each index into an angle, a
 * root on the ellipse and a rest direction, then leaves the object itself to AddStrand, which sets
 * its transform, fills its HairInfo and attaches an empty mesh with the shared strand material.
 * Single strands can go straight to AddStrand.
 */
#include "content/characters/strand_fan.h"

#include <cmath>
#include <cstdio>

#include "content/art/palette.h"
#include "content/art/shape_attach.h"
#include "content/hair/hair_material.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "game/salon/hair_info.h"

namespace content {

using engine::Vector2;
using engine::Vector3;
namespace pal = palette;

// The registered material is looked up on every call, so strands made after it is registered use
// it even if earlier ones got the fallback. The static keeps one fallback for all strands and
// limits the warning to once.
std::shared_ptr<engine::Material> StrandMaterial() {
    if (auto loaded = engine::Resources::Load<engine::Material>(HairMaterial::kPath)) return loaded;
    static std::shared_ptr<engine::Material> fallback;
    if (!fallback) {
        engine::Log::Warning("[characters] no strand material registered; strands use a plain one");
        fallback = std::make_shared<engine::Material>("Hair (plain)");
        fallback->blendMode = engine::BlendMode::Alpha;
        fallback->cullBack = false;
    }
    return fallback;
}

// Filled in member order, so the given colour itself lands in center2; base is already lightened
// by 0.1.
StrandColors HairColors(engine::Color32 hair, int variance) {
    return {pal::Darken(hair, 0.28f), pal::Darken(hair, 0.1f),   hair,
            pal::Lighten(hair, 0.1f), pal::Lighten(hair, 0.24f), variance};
}

void AddStrandFan(engine::Transform* parent, const StrandFan& fan,
                  std::vector<engine::GameObject*>* out) {
    for (int i = 0; i < fan.count; ++i) {
        // Both ends of the arc get a strand: 8 strands over 0 to 180 degrees stand about 25.7
        // apart. A single strand sits mid-arc, which also avoids dividing by zero.
        float t = fan.count > 1 ? float(i) / float(fan.count - 1) : 0.5f;
        float a = engine::Radians(fan.fromDeg + (fan.toDeg - fan.fromDeg) * t);
        Vector2 radial{std::cos(a), std::sin(a)};
        Vector2 root = fan.center + radial * fan.radii;
        Vector2 dir = engine::Normalized(
            engine::Lerp(radial, engine::Normalized(fan.direction), fan.towardsDirection));
        // Opposite directions blended at 0.5 can cancel out. A zero vector has no angle, so the
        // rest direction takes over; its length doesn't matter to AddStrand.
        if (dir == Vector2(0.0f)) dir = fan.direction;
        if (fan.curtain) {
            // A root exactly on the parting sweeps towards +x. With the default sweep, a root left
            // of it points along (-1, -0.6) before normalising.
            float side = root.x >= fan.parting ? 1.0f : -1.0f;
            dir = engine::Normalized(Vector2(side * fan.sweep.x, fan.sweep.y));
        }
        char name[64];
        std::snprintf(name, sizeof name, "%s_%02d", fan.prefix.c_str(), i);
        // A small alternation in depth keeps neighbours from fighting when they overlap.
        float z = fan.z + 0.002f * float(i % 2);
        auto* go = AddStrand(parent, name, fan.tag, {root.x, root.y, z}, dir, fan.width, fan.back,
                             fan.colors);
        if (out) out->push_back(go);
    }
}

engine::GameObject* AddStrand(engine::Transform* parent, const std::string& name, const char* tag,
                              Vector3 root, Vector2 dir, float width, bool back,
                              const StrandColors& colors) {
    auto* go = engine::GameObject::Create(name, parent);
    go->SetTag(tag);
    go->transform()->SetLocalPosition(root);
    // Local +y onto dir: a turn about z by the angle from +y.
    float deg = engine::Degrees(std::atan2(-dir.x, dir.y));
    // For dir (1, 0), atan2(-1, 0) gives -90 degrees, a clockwise quarter turn that takes +y onto
    // +x.
    go->transform()->SetLocalEulerAngles({0, 0, deg});
    go->transform()->SetLocalScale({width, 1, 1});
    auto* info = go->AddComponent<game::HairInfo>();
    info->rootColor = colors.root;
    info->centerColor1 = colors.center1;
    info->centerColor2 = colors.center2;
    info->baseColor = colors.base;
    info->tipColor = colors.tip;
    info->hairVariance = colors.variance;
    info->isBackHair = back;
    // The strand writes its ribbon here; empty until then.
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    // The mesh is new for each strand because each draws its own ribbon; only the material is
    // shared.
    AttachShape(go, std::move(mesh), StrandMaterial());
    return go;
}

}  // namespace content
