#pragma once
// Test helper: puts a character's clip player into one still pose — the idle under it on layer
// 0 and, optionally, a clip at a time over it on its own layer and weight, as the animation
// controller would play it — and poses the tree.
#include <string_view>

#include "engine/animation/animation.h"

namespace tests {

inline void Pose(engine::Animation* anim, std::string_view clip, float time, int layer = 0,
                 float weight = 1.0f) {
    anim->Stop();
    anim->playAutomatically = false;
    if (layer != 0) anim->Play("idle1");
    anim->GetState(clip)->layer = layer;
    anim->Play(clip);
    engine::AnimationState* s = anim->GetState(clip);
    s->time = time;
    s->weight = weight;
    anim->Sample();
}

}  // namespace tests
