/*
 * Turns pose calls such as Lids, Head or Squash into keyframes and builds an engine clip from
 * them. Calls go through Get, which finds a part by name once per channel and remembers its rest
 * value, so keys are stored as rest plus an offset or rest times a factor. Keys gather in
 * channels_ in call order; CoverStandardChannels then fills the gaps, and Done sorts, merges and
 * hands over the clip. Create the writer while the character is in its rest pose, and finish with
 * Done once.
 */
#include "content/characters/clip_writer.h"

#include <algorithm>
#include <cmath>

#include "content/characters/eye_builder.h"
#include "content/characters/mouth_builder.h"
#include "engine/core/log.h"

namespace content {

namespace {

using P = engine::Property;

float RestValue(const engine::Transform* t, P property) {
    switch (property) {
        case P::LocalPositionX:
            return t->localPosition().x;
        case P::LocalPositionY:
            return t->localPosition().y;
        case P::LocalPositionZ:
            return t->localPosition().z;
        case P::LocalRotationZ: {
            float z = t->localEulerAngles().z;
            // Folds angles above 180 to their negative form, so 350 reads as -10 and tilts stay
            // near zero.
            return z > 180.0f ? z - 360.0f : z;
        }
        case P::LocalScaleX:
            return t->localScale().x;
        case P::LocalScaleY:
            return t->localScale().y;
        case P::Active:
            return t->gameObject()->activeSelf() ? 1.0f : 0.0f;
        default:  // the writer drives only the channels above
            return 0.0f;
    }
}

// Climbs from the part to the root, putting each name in front, which gives paths like "rig/head".
// The root's own name is left out, and the root itself gives an empty path.
std::string PathFrom(const engine::Transform* root, const engine::Transform* t) {
    std::string path;
    for (; t && t != root; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

// Channels every full-body clip sets, so cross-fading between them never strands a part.
struct Standard {
    const char* part;
    P property;
};
// Mouths aren't listed, since CoverStandardChannels handles them as a group. A channel newly
// driven by full-body clips belongs here too, or fading to a clip without it could leave the part
// displaced.
constexpr Standard kStandard[] = {
    {"rig", P::LocalPositionX},       {"rig", P::LocalPositionY},
    {"body", P::LocalScaleX},         {"body", P::LocalScaleY},
    {"head", P::LocalRotationZ},      {"head", P::LocalPositionX},
    {"head", P::LocalPositionY},      {"face_skin", P::LocalScaleX},
    {"l_cheek", P::LocalScaleX},      {"l_cheek", P::LocalScaleY},
    {"r_cheek", P::LocalScaleX},      {"r_cheek", P::LocalScaleY},
    {"l_cheek", P::LocalPositionX},   {"r_cheek", P::LocalPositionX},
    {"l_eye", P::LocalScaleX},        {"l_eye", P::LocalScaleY},
    {"r_eye", P::LocalScaleX},        {"r_eye", P::LocalScaleY},
    {"l_eyeball", P::LocalPositionX}, {"l_eyeball", P::LocalPositionY},
    {"r_eyeball", P::LocalPositionX}, {"r_eyeball", P::LocalPositionY},
    {"l_over_eye", P::LocalScaleY},   {"r_over_eye", P::LocalScaleY},
    {"l_under_eye", P::LocalScaleY},  {"r_under_eye", P::LocalScaleY},
    {"l_eyebrow", P::LocalPositionY}, {"l_eyebrow", P::LocalRotationZ},
    {"r_eyebrow", P::LocalPositionY}, {"r_eyebrow", P::LocalRotationZ},
};

}  // namespace

ClipWriter::ClipWriter(engine::GameObject* root, std::string name, float length,
                       engine::WrapMode wrap)
    : root_(root), name_(std::move(name)), length_(length) {
    clip_ = std::make_shared<engine::AnimationClip>(name_, wrap);
    // Remembers which mouth is showing now, for Rest and CoverStandardChannels to return to. If
    // none is active the name stays empty and both leave the mouths alone.
    for (const char* m : kMouthNames) {
        engine::Transform* t = root_->transform()->FindDeep(m);
        if (t && t->gameObject()->activeSelf()) restMouth_ = m;
    }
}

ClipWriter& ClipWriter::Offset(std::string_view part, P property, float time, float offset) {
    if (Channel* c = Get(part, property))
        c->keys.push_back(engine::Keyframe(time, c->rest + offset));
    return *this;
}

ClipWriter& ClipWriter::Factor(std::string_view part, P property, float time, float factor) {
    if (Channel* c = Get(part, property))
        c->keys.push_back(engine::Keyframe(time, c->rest * factor));
    return *this;
}

ClipWriter& ClipWriter::Show(std::string_view part, float time, bool shown) {
    if (Channel* c = Get(part, P::Active))
        c->keys.push_back(engine::Keyframe(time, shown ? 1.0f : 0.0f));
    return *this;
}

// Amounts run from 0 at rest to 1 at full scale, so a lid resting at 0.12 and moved by 0.5 goes to
// 0.56. Values above 1 pass full scale, which "blink" uses. A null side moves both eyes.
ClipWriter& ClipWriter::Lids(float time, float upper, float lower, const char* side) {
    for (const char* s : {"l", "r"}) {
        if (side && std::string_view(side) != s) continue;
        std::string over = std::string(s) + "_over_eye", under = std::string(s) + "_under_eye";
        if (Channel* c = Get(over, P::LocalScaleY))
            c->keys.push_back(engine::Keyframe(time, c->rest + (1.0f - c->rest) * upper));
        if (Channel* c = Get(under, P::LocalScaleY))
            c->keys.push_back(engine::Keyframe(time, c->rest + (1.0f - c->rest) * lower));
    }
    return *this;
}

ClipWriter& ClipWriter::Look(float time, float dx, float dy) {
    for (const char* p : {"l_eyeball", "r_eyeball"}) {
        Offset(p, P::LocalPositionX, time, dx);
        Offset(p, P::LocalPositionY, time, dy);
    }
    return *this;
}

// The tilt is mirrored, so a positive value lifts the outer end of both brows.
ClipWriter& ClipWriter::Brows(float time, float dy, float tilt) {
    Offset("l_eyebrow", P::LocalPositionY, time, dy);
    Offset("r_eyebrow", P::LocalPositionY, time, dy);
    Offset("l_eyebrow", P::LocalRotationZ, time, -tilt);
    Offset("r_eyebrow", P::LocalRotationZ, time, tilt);
    return *this;
}

// Keys all the mouths at once, showing the match and hiding the others; a name that isn't in
// kMouthNames hides them all.
ClipWriter& ClipWriter::Mouth(float time, const char* expression) {
    for (const char* m : kMouthNames)
        Show(m, time, std::string_view(m) == expression);
    return *this;
}

ClipWriter& ClipWriter::Head(float time, float tiltDeg, float dx, float dy) {
    Offset("head", P::LocalRotationZ, time, tiltDeg);
    Offset("head", P::LocalPositionX, time, dx);
    Offset("head", P::LocalPositionY, time, dy);
    return *this;
}

ClipWriter& ClipWriter::Rig(float time, float dx, float dy) {
    Offset("rig", P::LocalPositionX, time, dx);
    Offset("rig", P::LocalPositionY, time, dy);
    return *this;
}

// Scales only the body, which leaves the head undistorted.
ClipWriter& ClipWriter::Squash(float time, float sx, float sy) {
    Factor("body", P::LocalScaleX, time, sx);
    Factor("body", P::LocalScaleY, time, sy);
    return *this;
}

// Widens the face along with the cheeks so they don't bulge alone. A puff of 1 makes the face 13
// percent wider, the cheeks 50 percent wider and 40 percent taller, and moves each 0.06 outwards.
ClipWriter& ClipWriter::Cheeks(float time, float puff) {
    Factor("face_skin", P::LocalScaleX, time, 1.0f + 0.13f * puff);
    for (const char* c : {"l_cheek", "r_cheek"}) {
        Factor(c, P::LocalScaleX, time, 1.0f + 0.5f * puff);
        Factor(c, P::LocalScaleY, time, 1.0f + 0.4f * puff);
        Offset(c, P::LocalPositionX, time, (c[0] == 'l' ? -1.0f : 1.0f) * 0.06f * puff);
    }
    return *this;
}

ClipWriter& ClipWriter::EyeSize(float time, float factor) {
    for (const char* e : {"l_eye", "r_eye"}) {
        Factor(e, P::LocalScaleX, time, factor);
        Factor(e, P::LocalScaleY, time, factor);
    }
    return *this;
}

// Keys the whole neutral pose at one time. Call it before other poses at that time, since later
// keys replace earlier ones.
ClipWriter& ClipWriter::Rest(float time) {
    Lids(time, 0, 0).Look(time, 0, 0).Brows(time, 0, 0).Head(time, 0).Rig(time, 0, 0);
    Squash(time, 1, 1).Cheeks(time, 0).EyeSize(time, 1);
    if (!restMouth_.empty()) Mouth(time, restMouth_.c_str());
    return *this;
}

// Call after the poses and before Done: it pins untouched channels at rest for the whole clip and
// leaves any channel with keys alone.
ClipWriter& ClipWriter::CoverStandardChannels() {
    for (const Standard& s : kStandard) {
        Channel* c = Get(s.part, s.property);
        if (!c || !c->keys.empty()) continue;
        c->keys.push_back(engine::Keyframe(0.0f, c->rest));
        c->keys.push_back(engine::Keyframe(length_, c->rest));
    }
    bool mouthDriven = false;
    // Get may create empty channels here for mouths the clip doesn't use; Done skips those.
    for (const char* m : kMouthNames)
        if (Channel* c = Get(m, P::Active); c && !c->keys.empty()) mouthDriven = true;
    if (!mouthDriven && !restMouth_.empty()) Mouth(0.0f, restMouth_.c_str());
    return *this;
}

std::shared_ptr<engine::AnimationClip> ClipWriter::Done() {
    for (auto& [key, c] : channels_) {
        if (c.keys.empty()) continue;
        // The sort must be stable: keys at equal times have to stay in call order for the override
        // below to pick the latest.
        std::stable_sort(
            c.keys.begin(), c.keys.end(),
            [](const engine::Keyframe& a, const engine::Keyframe& b) { return a.time < b.time; });
        // A later key at the same time overrides: poses are built by layering calls.
        std::vector<engine::Keyframe> keys;
        for (const engine::Keyframe& k : c.keys) {
            // Compares with a tolerance because times are often computed, and 0.2f * 3 needn't
            // equal 0.6f exactly.
            if (!keys.empty() && std::abs(keys.back().time - k.time) < 1e-5f)
                keys.back() = k;
            else
                keys.push_back(k);
        }
        // Visibility steps, so mouths swap cleanly, while movement is eased.
        auto interpolation = c.property == P::Active ? engine::CurveInterpolation::Constant
                                                     : engine::CurveInterpolation::Smooth;
        clip_->Curve(c.path, c.property, engine::AnimationCurve(std::move(keys), interpolation));
    }
    channels_.clear();
    clip_->SetLength(length_);
    // Gives the clip away, leaving the writer empty and not usable again.
    return std::move(clip_);
}

// Returns the channel for a part and property, creating it on first use. A missing part logs a
// warning and gives null, so callers drop that key and the rest of the pose still works.
ClipWriter::Channel* ClipWriter::Get(std::string_view part, P property) {
    auto key = std::make_pair(std::string(part), int(property));
    if (auto it = channels_.find(key); it != channels_.end()) return &it->second;
    engine::Transform* t = root_->transform()->FindDeep(part);
    if (!t) {
        engine::Log::Warning("[characters] clip " + name_ + ": no part " + std::string(part));
        return nullptr;
    }
    // The rest value is read once, so all keys on the channel share the same base.
    Channel c{PathFrom(root_->transform(), t), property, RestValue(t, property), {}};
    return &channels_.emplace(key, std::move(c)).first->second;
}

}  // namespace content
