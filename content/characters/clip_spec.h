#pragma once
// ClipSpec: a character clip as authored data — keyframed curves on parts by path — kept apart
// from the engine's clip player so the same clips can be installed on it, sampled for a still
// pose, and checked in tests.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace content {

enum class ClipProperty { kPosX, kPosY, kPosZ, kRotZ, kScaleX, kScaleY, kActive };
enum class ClipWrap { kOnce, kLoop, kClampForever };

struct ClipKey {
    float time = 0.0f;  // seconds
    float value = 0.0f;
};

// Keys in time order; eased in and out between keys (zero slope at every key), so poses hold
// and moves read as soft. kActive steps: the object is shown from a key >= 0.5 on.
struct ClipCurve {
    std::string path;  // from the character root, "rig/head/face/l_eye/l_eyeball"
    ClipProperty property = ClipProperty::kPosX;
    std::vector<ClipKey> keys;

    float Evaluate(float time) const;
};

struct ClipSpec {
    std::string name;
    float length = 1.0f;  // seconds
    ClipWrap wrap = ClipWrap::kOnce;
    std::vector<ClipCurve> curves;

    const ClipCurve* FindCurve(std::string_view path, ClipProperty property) const;
    // Poses the tree under root as the clip has it at time (wrapped by the clip's wrap mode).
    void Sample(engine::GameObject* root, float time) const;
};

// A character's clips by name, until they are handed to the clip player.
class ClipLibrary : public engine::Component {
public:
    std::vector<ClipSpec> clips;
    const ClipSpec* Find(std::string_view name) const;
};

}  // namespace content
