#pragma once
// ToolRazor: the razor. Each stroke takes a little off every strand it touches (once per
// stroke, however long the finger stays); a strand that reaches the floor is left as a short
// stub, and the next stroke over it, or over stubble, takes it off completely. A razor clip
// plays while it works, and the character pulls its razor face.
#include <string>
#include <vector>

#include "game/salon/tool_implementation.h"

namespace game {

class Hair;

class ToolRazor : public ToolImplementation {
public:
    // Finger to any control point. Wide enough that a stroke catches the band of strands under a
    // fingertip on the customer as drawn, not one strand in three.
    static constexpr float kTouchRadius = 0.1f;
    static constexpr float kStrokeTrim = 0.049f;  // taken off per stroke, at least
    // and this share of a long strand, so that every stroke shows: long hair would otherwise
    // take some twenty strokes to come off.
    static constexpr float kStrokeShare = 0.22f;
    static constexpr float kFloorLength = 0.08f;     // below this a strand is a stub
    static constexpr float kStubLength = 0.07f;      // what the last trim leaves
    static constexpr float kSoundSpeed = 0.001f;     // mouseDistance per second for a clip
    static constexpr float kParticleChance = 0.95f;  // a draw above it also puffs a few hairs

    // Fills soundNames with the four razor clips.
    void Initialize() override;
    // Either way the next frame starts a stroke; false also sends the character back to idle.
    void SetActive(bool active) override;
    void Action(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
                float dt) override;
    // One strand: true when the razor touched it.
    bool Razor(const engine::Vector3& mousePosition, const engine::Vector3& previousMousePosition,
               Hair& hair, float dt);

    std::vector<std::string> soundNames;  // clip names under "Sounds/"
    bool firstFrame = false;              // the next Action is a stroke's first
};

}  // namespace game
