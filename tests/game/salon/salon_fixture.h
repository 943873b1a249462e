#pragma once
// Small salon pieces for the salon tests: a character template with strand placeholders, a tool
// operation that records its calls, and a camera looking down -z at the tool plane.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/salon/tool_implementation.h"

namespace salon_test {

struct Template {
    engine::GameObject* root = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* placeholderHair = nullptr;  // "HeadHairGroup"
    std::vector<engine::GameObject*> strands;       // in tree order
};

// hair strands tagged "Hair1", then beard "Beard1", then moustache "Mustache", fanned on a head;
// every placeholder has HairInfo, a mesh filter and a mesh renderer, and x scale 0.05.
Template MakeTemplate(int hair, int beard, int mustache);

// A main camera at (0, 0, 10) looking down -z, 800 x 600 pixels.
engine::GameObject* MakeCamera();
// The screen point over a world point on z = 0.
engine::Vector2 ScreenPointOf(engine::Vector3 world);

struct RecordingTool : game::ToolImplementation {
    struct Call {
        engine::Vector3 now, before;
    };
    void Initialize() override { ++initialized; }
    void SetActive(bool active) override { setActive.push_back(active); }
    void Action(const engine::Vector3& m, const engine::Vector3& prev, float) override {
        actions.push_back({m, prev});
    }
    int initialized = 0;
    std::vector<bool> setActive;
    std::vector<Call> actions;
};

}  // namespace salon_test
