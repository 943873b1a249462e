/*
 * Evaluates keyframed clip data and applies it directly to a part tree. ClipSpec::Sample wraps the
 * time, asks each curve for its value through ClipCurve::Evaluate, and writes that to the part
 * found by path. Name lookups return null when nothing matches.
 */
#include "content/characters/clip_spec.h"

#include <cmath>

namespace content {

// Holds the first value before the first key and the last one after the end; no keys gives 0.
float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ClipKey& b = keys[i];
        if (time > b.time) continue;
        const ClipKey& a = keys[i - 1];
        if (property == ClipProperty::kActive) return a.value;
        float span = b.time - a.time;
        float t = span > 0.0f ? (time - a.time) / span : 1.0f;
        // Smoothstep: a quarter of the way from 0 to 10, t becomes 0.15625 and the result is
        // 1.5625.
        t = t * t * (3.0f - 2.0f * t);
        return a.value + (b.value - a.value) * t;
    }
    return keys.back().value;
}

const ClipCurve* ClipSpec::FindCurve(std::string_view path, ClipProperty property) const {
    for (const ClipCurve& c : curves)
        if (c.path == path && c.property == property) return &c;
    return nullptr;
}

void ClipSpec::Sample(engine::GameObject* root, float time) const {
    if (!root) return;
    // In a 3 s loop, 7.5 becomes 1.5, and negative times start at 0. Other modes rely on Evaluate
    // holding the end values.
    if (wrap == ClipWrap::kLoop && length > 0.0f) time = std::fmod(std::fmax(time, 0.0f), length);
    for (const ClipCurve& c : curves) {
        engine::Transform* t = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        // Parts this tree lacks are skipped.
        if (!t) continue;
        float v = c.Evaluate(time);
        engine::Vector3 p = t->localPosition(), s = t->localScale();
        switch (c.property) {
            case ClipProperty::kPosX:
                p.x = v;
                t->SetLocalPosition(p);
                break;
            case ClipProperty::kPosY:
                p.y = v;
                t->SetLocalPosition(p);
                break;
            case ClipProperty::kPosZ:
                p.z = v;
                t->SetLocalPosition(p);
                break;
            // Resets the X and Y angles, whereas position and scale keep their other axes.
            case ClipProperty::kRotZ:
                t->SetLocalEulerAngles({0, 0, v});
                break;
            case ClipProperty::kScaleX:
                s.x = v;
                t->SetLocalScale(s);
                break;
            case ClipProperty::kScaleY:
                s.y = v;
                t->SetLocalScale(s);
                break;
            case ClipProperty::kActive:
                t->gameObject()->SetActive(v >= 0.5f);
                break;
        }
    }
}

const ClipSpec* ClipLibrary::Find(std::string_view name) const {
    // The pointer refers into clips, so changing that vector can invalidate it.
    for (const ClipSpec& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace content
