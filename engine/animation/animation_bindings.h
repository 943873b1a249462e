#pragma once
// AnimationBindings: a player's table of animated properties (one channel per object and
// property) and the blend that writes them. Internal to the animation module.
//
// Blend: layers from the highest down. Within a layer the states' weights on a channel add up;
// the layer takes that sum (at most 1) of whatever weight is left and shares it between its
// states by weight; lower layers get the rest. A channel whose states leave weight unused is
// normalised, so a clip fading in alone shows at full strength. Channels no playing state
// touches are left as they are.
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/scene/object.h"

namespace engine {

class AnimatedColorTarget;
class Component;
class Transform;

class AnimationBindings {
public:
    // Resolves the state's curves against the objects below root (once; missing paths are logged
    // and skipped), then applies its mixing transforms.
    void Bind(Transform* root, AnimationState& state);
    void ApplyMixing(AnimationState& state) const;
    // Blends the states (ordered by layer, highest first) and writes the result. No allocation.
    void Apply(const std::vector<AnimationState*>& byLayer);
    void Clear();

private:
    static constexpr int kProperties = int(Property::Count);
    struct Target {
        Ref<Transform> transform;
        Ref<Component> colorComponent;
        AnimatedColorTarget* color = nullptr;
        Vector3 restEuler{0.0f};  // rotation axes no clip drives keep these
        int channel[kProperties];
        float value[kProperties];
        bool touched[kProperties];
    };
    struct Channel {
        int target = 0;
        Property property = Property::LocalPositionX;
        float accum = 0.0f;
        float remaining = 1.0f;
        float layerSum = 0.0f;
    };

    int FindOrAddTarget(Transform* transform);
    int FindOrAddChannel(int target, Property property);
    void Write(Target& target);

    std::vector<Target> targets_;
    std::vector<Channel> channels_;
};

}  // namespace engine
