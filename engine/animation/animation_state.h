#pragma once
// AnimationState: one clip on one player, with its own playback state. Players hand out
// pointers to their states (Animation::GetState); they live as long as the clip stays added.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/object.h"

namespace engine {

class Animation;
class AnimationBindings;
class Transform;

class AnimationState {
public:
    float time = 0.0f;    // seconds; keeps counting past the length while looping
    float speed = 1.0f;   // 0 holds the pose, negative plays backwards
    float weight = 0.0f;  // blend weight within its layer; Play and CrossFade take it to 1
    int layer = 0;        // higher layers blend over lower ones
    WrapMode wrapMode = WrapMode::Once;
    bool enabled = false;  // playing

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }
    // time / length: 0 at the start, 1 at the end, past 1 on later loops.
    float normalizedTime() const;
    void SetNormalizedTime(float t);

    // Restricts the clip to this object and, when recursive, everything below it. Several may be
    // added; with none the clip drives everything it has curves for.
    void AddMixingTransform(Transform* mix, bool recursive = true);
    void RemoveMixingTransform(Transform* mix);

private:
    friend class Animation;
    friend class AnimationBindings;
    struct Mix {
        Ref<Transform> transform;
        bool recursive = true;
    };
    struct CurveRef {
        const AnimationCurve* curve = nullptr;
        int channel = -1;
        int hint = 0;          // the curve segment sampled last
        bool included = true;  // after the mixing transforms
    };

    // The clip time to sample, after the wrap mode.
    float SampleTime() const;
    void FadeTo(float target, float seconds, bool stopWhenFaded);
    void StopNow();

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    Animation* owner_ = nullptr;
    std::vector<Mix> mixing_;
    std::vector<CurveRef> curves_;
    bool bound_ = false;
    bool fading_ = false;
    bool stopWhenFaded_ = false;
    bool finishing_ = false;  // a once clip reached its end this frame: stop after applying
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;  // weight per second
};

}  // namespace engine
