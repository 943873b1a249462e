/*
 * Connects clip curves to scene objects and blends them. Bind resolves each curve's path to a
 * target (one Transform) and a channel (one property of that target); states that animate the same
 * property share a channel, and that is where they mix. Apply samples the live states from the
 * highest layer down, builds one value per channel and lets Write set each object once. States
 * hold channel indices, not pointers, because the vectors grow as more clips are bound.
 */
#include "engine/animation/animation_bindings.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animated_color.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// These range tests need Property to list position first and keep each group's members together;
// Write also steps through X, Y, Z and R, G, B, A by adding 0, 1, 2 and so on.
bool IsPosition(int p) {
    return p <= int(Property::LocalPositionZ);
}
bool IsRotation(int p) {
    return p >= int(Property::LocalRotationX) && p <= int(Property::LocalRotationZ);
}
bool IsScale(int p) {
    return p >= int(Property::LocalScaleX) && p <= int(Property::LocalScaleZ);
}
bool IsColor(int p) {
    return p >= int(Property::ColorR) && p <= int(Property::ColorA);
}
// Euler degrees in (-180, 180], so blending with a clip's small angles stays near zero.
float Signed(float degrees) {
    // 350 becomes -10, while 180 stays as it is. Just one turn is taken off, so the input is
    // expected to be below 360.
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}
// quaternion::Euler without its three axis normalisations: rotations are the hottest write.
Quaternion EulerZXY(const Vector3& degrees) {
    // Quaternions take half angles, with w first in the constructor. Each factor has length 1, so
    // the product needs no normalising; it turns about z first, then x, then y.
    const Vector3 h = degrees * (0.5f * kDeg2Rad);
    const Quaternion qy(std::cos(h.y), 0.0f, std::sin(h.y), 0.0f);
    const Quaternion qx(std::cos(h.x), std::sin(h.x), 0.0f, 0.0f);
    const Quaternion qz(std::cos(h.z), 0.0f, 0.0f, std::sin(h.z));
    return qy * qx * qz;
}
}  // namespace

void AnimationBindings::Bind(Transform* root, AnimationState& state) {
    if (state.bound_) return;
    state.curves_.clear();
    state.curves_.reserve(state.clip().curves().size());
    for (const AnimationClip::Binding& b : state.clip().curves()) {
        Transform* t = b.path.empty() ? root : root->Find(b.path);
        if (!t) {
            Log::Warning("[animation] clip '" + state.name() + "' on '" + root->name() +
                         "': no object at '" + b.path + "'");
            // Only this curve is lost; the rest of the clip still plays. The state is marked bound
            // all the same, so later plays neither retry the path nor repeat the warning.
            continue;
        }
        const int target = FindOrAddTarget(t);
        if (IsColor(int(b.property)) && !targets_[std::size_t(target)].color) {
            Log::Warning("[animation] clip '" + state.name() + "': '" + b.path +
                         "' has no AnimatedColorTarget for its colour curves");
            continue;
        }
        // Keeps a pointer into the clip, which is valid because the state holds the clip and a
        // clip does not change once added.
        state.curves_.push_back({&b.curve, FindOrAddChannel(target, b.property), true});
    }
    state.bound_ = true;
    ApplyMixing(state);
}

void AnimationBindings::ApplyMixing(AnimationState& state) const {
    for (AnimationState::CurveRef& ref : state.curves_) {
        // With no mixing list, every curve counts.
        if (state.mixing_.empty()) {
            ref.included = true;
            continue;
        }
        const Target& target = targets_[std::size_t(channels_[std::size_t(ref.channel)].target)];
        const Transform* t = target.transform.Get();
        ref.included = false;
        for (const AnimationState::Mix& mix : state.mixing_) {
            const Transform* m = mix.transform.Get();
            // Recursive entries take in everything below their transform, others only the
            // transform itself. A destroyed object gives null and matches nothing.
            if (t && m && (t == m || (mix.recursive && t->IsChildOf(m)))) ref.included = true;
        }
    }
}

void AnimationBindings::Apply(const std::vector<AnimationState*>& byLayer) {
    for (Channel& ch : channels_) {
        // remaining is the share of the channel that higher layers have left over; it starts at 1
        // and shrinks layer by layer.
        ch.accum = 0.0f;
        ch.remaining = 1.0f;
        ch.layerSum = 0.0f;
    }
    const auto live = [](const AnimationState* s) {
        return s->enabled && s->weight > 0.0f && s->bound_;
    };
    const std::size_t n = byLayer.size();
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin;
        // Takes one run of equal layers at a time, so byLayer must arrive sorted, as ApplyPose
        // leaves it.
        while (end < n && byLayer[end]->layer == byLayer[begin]->layer)
            ++end;
        // The layer's total weight per channel has to be known before sampling, as each state's
        // share is its weight divided by that total.
        for (std::size_t i = begin; i < end; ++i) {
            if (!live(byLayer[i])) continue;
            for (const auto& ref : byLayer[i]->curves_)
                if (ref.included)
                    channels_[std::size_t(ref.channel)].layerSum += byLayer[i]->weight;
        }
        for (std::size_t i = begin; i < end; ++i) {
            const AnimationState* s = byLayer[i];
            if (!live(s)) continue;
            const float t = s->SampleTime();
            for (auto& ref : byLayer[i]->curves_) {
                Channel& ch = channels_[std::size_t(ref.channel)];
                // A channel fully covered by higher layers is skipped without evaluating its
                // curve.
                if (!ref.included || ch.layerSum <= 0.0f || ch.remaining <= 0.0f) continue;
                // A layer takes its weight sum, at most 1, out of what is left. With layer 5 at
                // weight 0.25 and value 10 over layer 0 at weight 1 and value 2, the shares are
                // 0.25 and 0.75, so the result is 2.5 + 1.5 = 4.
                const float take = ch.remaining * std::min(ch.layerSum, 1.0f);
                ch.accum += ref.curve->Evaluate(t, ref.hint) * (s->weight / ch.layerSum * take);
            }
        }
        // remaining drops only after the whole layer is sampled, so that its states all divide the
        // same share. Zeroing layerSum makes the first curve on a channel do this once, and leaves
        // the sum ready for the next layer.
        for (std::size_t i = begin; i < end; ++i) {
            for (const auto& ref : byLayer[i]->curves_) {
                Channel& ch = channels_[std::size_t(ref.channel)];
                if (ch.layerSum <= 0.0f) continue;
                ch.remaining -= ch.remaining * std::min(ch.layerSum, 1.0f);
                ch.layerSum = 0.0f;
            }
        }
        begin = end;
    }
    for (const Channel& ch : channels_) {
        // Dividing by the used share means a lone state at weight 0.5 still shows its full value;
        // it is not mixed with the rest pose. Channels nobody used are skipped, which avoids a
        // division by zero and leaves the property as it was.
        const float used = 1.0f - ch.remaining;
        if (used <= 1e-6f) continue;
        Target& target = targets_[std::size_t(ch.target)];
        target.value[int(ch.property)] = ch.accum / used;
        target.touched[int(ch.property)] = true;
    }
    for (Target& target : targets_)
        Write(target);
}

void AnimationBindings::Clear() {
    // Channel indices held by bound states point into these vectors and mean nothing afterwards.
    targets_.clear();
    channels_.clear();
}

int AnimationBindings::FindOrAddTarget(Transform* transform) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].transform.Get() == transform) return int(i);
    Target t;
    t.transform = transform;
    std::fill(std::begin(t.channel), std::end(t.channel), -1);
    std::fill(std::begin(t.value), std::end(t.value), 0.0f);
    std::fill(std::begin(t.touched), std::end(t.touched), false);
    // The rotation at first bind is kept as the rest angles, which Write uses for axes without a
    // curve.
    const Vector3 e = transform->localEulerAngles();
    t.restEuler = Vector3(Signed(e.x), Signed(e.y), Signed(e.z));
    for (const auto& c : transform->gameObject()->components()) {
        if (auto* color = dynamic_cast<AnimatedColorTarget*>(c.get())) {
            // The first matching component wins. The interface pointer cannot tell whether its
            // component still exists, so a handle to the component is kept beside it.
            t.color = color;
            t.colorComponent = c.get();
            break;
        }
    }
    targets_.push_back(t);
    return int(targets_.size() - 1);
}

int AnimationBindings::FindOrAddChannel(int target, Property property) {
    Target& t = targets_[std::size_t(target)];
    int& slot = t.channel[int(property)];
    // -1 marks a property without a channel; later curves for the same property reuse the slot,
    // which makes them blend.
    if (slot < 0) {
        channels_.push_back({target, property});
        slot = int(channels_.size() - 1);
    }
    return slot;
}

void AnimationBindings::Write(Target& target) {
    bool pos = false, rot = false, scale = false, color = false;
    for (int p = 0; p < kProperties; ++p) {
        if (!target.touched[p]) continue;
        pos |= IsPosition(p);
        rot |= IsRotation(p);
        scale |= IsScale(p);
        color |= IsColor(p);
    }
    Transform* t = target.transform.Get();
    const bool any = pos || rot || scale || color || target.touched[int(Property::Active)];
    if (!t || !any) {
        std::fill(std::begin(target.touched), std::end(target.touched), false);
        return;
    }
    const float* v = target.value;
    const bool* on = target.touched;
    if (pos) {
        // Starts from the current position, so an axis without a curve keeps whatever other code
        // gave it.
        Vector3 p = t->localPosition();
        for (int a = 0; a < 3; ++a)
            if (on[int(Property::LocalPositionX) + a]) p[a] = v[int(Property::LocalPositionX) + a];
        t->SetLocalPosition(p);
    }
    if (rot) {
        // Unlike position and scale, rotation starts from the rest angles, so a turn made
        // elsewhere on an axis without a curve is overwritten while any rotation curve plays.
        Vector3 e = target.restEuler;
        for (int a = 0; a < 3; ++a)
            if (on[int(Property::LocalRotationX) + a]) e[a] = v[int(Property::LocalRotationX) + a];
        t->SetLocalRotation(EulerZXY(e));
    }
    if (scale) {
        Vector3 s = t->localScale();
        for (int a = 0; a < 3; ++a)
            if (on[int(Property::LocalScaleX) + a]) s[a] = v[int(Property::LocalScaleX) + a];
        t->SetLocalScale(s);
    }
    if (on[int(Property::Active)]) {
        // Blended values lie between 0 and 1, so half is the switching point. SetActive runs only
        // on a change, and it may disable a player in the middle of UpdateAll.
        const bool active = v[int(Property::Active)] >= 0.5f;
        if (t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
    }
    // The component may have been removed since binding, so the handle is checked before the raw
    // pointer is used.
    if (color && target.colorComponent.Get()) {
        Color c = target.color->GetAnimatedColor();
        float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
        for (int a = 0; a < 4; ++a)
            if (on[int(Property::ColorR) + a]) *channels[a] = v[int(Property::ColorR) + a];
        target.color->SetAnimatedColor(c);
    }
    // Marks last for one Apply. Once no state drives a property it is no longer written and keeps
    // its last value.
    std::fill(std::begin(target.touched), std::end(target.touched), false);
}

}  // namespace engine
