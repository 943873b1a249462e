/*
 * Holds the time, fade and mixing rules of one playing clip. Sampling derives a wrapped or clamped
 * time without changing the running one, and changes to the mixing list make the owner rebind the
 * state.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/scene/transform.h"

namespace engine {

float AnimationState::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) {
    time = t * length();
}

void AnimationState::AddMixingTransform(Transform* mix, bool recursive) {
    if (!mix) return;
    mixing_.push_back({mix, recursive});
    if (owner_) owner_->Rebind(*this);
}

void AnimationState::RemoveMixingTransform(Transform* mix) {
    std::erase_if(mixing_, [&](const Mix& m) { return m.transform.Get() == mix; });
    if (owner_) owner_->Rebind(*this);
}

float AnimationState::SampleTime() const {
    const float len = length();
    if (len <= 0.0f) return 0.0f;
    if (wrapMode == WrapMode::Loop) {
        // fmod keeps the sign: with a length of 2, a time of -0.5 stays -0.5 and becomes 1.5 once
        // the length is added.
        float t = std::fmod(time, len);
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(time, 0.0f, len);
}

void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
    stopWhenFaded_ = stopWhenFaded;
    if (seconds <= 0.0f) {
        weight = target;
        fading_ = false;
        if (stopWhenFaded && target <= 0.0f) StopNow();
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    // The rate is for a full change of 1, so with 2 seconds, going from 0.5 to 1 takes only one.
    fadeRate_ = 1.0f / seconds;
}

void AnimationState::StopNow() {
    enabled = false;
    time = 0.0f;
    fading_ = stopWhenFaded_ = finishing_ = false;
}

}  // namespace engine
