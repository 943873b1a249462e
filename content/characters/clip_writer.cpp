#include "content/characters/clip_writer.h"

#include <algorithm>
#include <cmath>

#include "content/characters/eye_builder.h"
#include "content/characters/mouth_builder.h"
#include "engine/core/log.h"

namespace content {

namespace {

using P = ClipProperty;

float RestValue(const engine::Transform* t, P property) {
    switch (property) {
        case P::kPosX:
            return t->localPosition().x;
        case P::kPosY:
            return t->localPosition().y;
        case P::kPosZ:
            return t->localPosition().z;
        case P::kRotZ: {
            float z = t->localEulerAngles().z;
            return z > 180.0f ? z - 360.0f : z;
        }
        case P::kScaleX:
            return t->localScale().x;
        case P::kScaleY:
            return t->localScale().y;
        case P::kActive:
            return t->gameObject()->activeSelf() ? 1.0f : 0.0f;
    }
    return 0.0f;
}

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
constexpr Standard kStandard[] = {
    {"rig", P::kPosX},           {"rig", P::kPosY},           {"body", P::kScaleX},
    {"body", P::kScaleY},        {"head", P::kRotZ},          {"head", P::kPosX},
    {"head", P::kPosY},          {"face_skin", P::kScaleX},   {"l_cheek", P::kScaleX},
    {"l_cheek", P::kScaleY},     {"r_cheek", P::kScaleX},     {"r_cheek", P::kScaleY},
    {"l_cheek", P::kPosX},       {"r_cheek", P::kPosX},       {"l_eye", P::kScaleX},
    {"l_eye", P::kScaleY},       {"r_eye", P::kScaleX},       {"r_eye", P::kScaleY},
    {"l_eyeball", P::kPosX},     {"l_eyeball", P::kPosY},     {"r_eyeball", P::kPosX},
    {"r_eyeball", P::kPosY},     {"l_over_eye", P::kScaleY},  {"r_over_eye", P::kScaleY},
    {"l_under_eye", P::kScaleY}, {"r_under_eye", P::kScaleY}, {"l_eyebrow", P::kPosY},
    {"l_eyebrow", P::kRotZ},     {"r_eyebrow", P::kPosY},     {"r_eyebrow", P::kRotZ},
};

}  // namespace

ClipWriter::ClipWriter(engine::GameObject* root, std::string name, float length, ClipWrap wrap)
    : root_(root) {
    spec_.name = std::move(name);
    spec_.length = length;
    spec_.wrap = wrap;
    for (const char* m : kMouthNames) {
        engine::Transform* t = root_->transform()->FindDeep(m);
        if (t && t->gameObject()->activeSelf()) restMouth_ = m;
    }
}

ClipWriter& ClipWriter::Offset(std::string_view part, P property, float time, float offset) {
    if (Channel* c = Get(part, property)) c->keys.push_back({time, c->rest + offset});
    return *this;
}

ClipWriter& ClipWriter::Factor(std::string_view part, P property, float time, float factor) {
    if (Channel* c = Get(part, property)) c->keys.push_back({time, c->rest * factor});
    return *this;
}

ClipWriter& ClipWriter::Show(std::string_view part, float time, bool shown) {
    if (Channel* c = Get(part, P::kActive)) c->keys.push_back({time, shown ? 1.0f : 0.0f});
    return *this;
}

ClipWriter& ClipWriter::Lids(float time, float upper, float lower, const char* side) {
    for (const char* s : {"l", "r"}) {
        if (side && std::string_view(side) != s) continue;
        std::string over = std::string(s) + "_over_eye", under = std::string(s) + "_under_eye";
        if (Channel* c = Get(over, P::kScaleY))
            c->keys.push_back({time, c->rest + (1.0f - c->rest) * upper});
        if (Channel* c = Get(under, P::kScaleY))
            c->keys.push_back({time, c->rest + (1.0f - c->rest) * lower});
    }
    return *this;
}

ClipWriter& ClipWriter::Look(float time, float dx, float dy) {
    for (const char* p : {"l_eyeball", "r_eyeball"}) {
        Offset(p, P::kPosX, time, dx);
        Offset(p, P::kPosY, time, dy);
    }
    return *this;
}

ClipWriter& ClipWriter::Brows(float time, float dy, float tilt) {
    Offset("l_eyebrow", P::kPosY, time, dy);
    Offset("r_eyebrow", P::kPosY, time, dy);
    Offset("l_eyebrow", P::kRotZ, time, -tilt);
    Offset("r_eyebrow", P::kRotZ, time, tilt);
    return *this;
}

ClipWriter& ClipWriter::Mouth(float time, const char* expression) {
    for (const char* m : kMouthNames)
        Show(m, time, std::string_view(m) == expression);
    return *this;
}

ClipWriter& ClipWriter::Head(float time, float tiltDeg, float dx, float dy) {
    Offset("head", P::kRotZ, time, tiltDeg);
    Offset("head", P::kPosX, time, dx);
    Offset("head", P::kPosY, time, dy);
    return *this;
}

ClipWriter& ClipWriter::Rig(float time, float dx, float dy) {
    Offset("rig", P::kPosX, time, dx);
    Offset("rig", P::kPosY, time, dy);
    return *this;
}

ClipWriter& ClipWriter::Squash(float time, float sx, float sy) {
    Factor("body", P::kScaleX, time, sx);
    Factor("body", P::kScaleY, time, sy);
    return *this;
}

ClipWriter& ClipWriter::Cheeks(float time, float puff) {
    Factor("face_skin", P::kScaleX, time, 1.0f + 0.13f * puff);
    for (const char* c : {"l_cheek", "r_cheek"}) {
        Factor(c, P::kScaleX, time, 1.0f + 0.5f * puff);
        Factor(c, P::kScaleY, time, 1.0f + 0.4f * puff);
        Offset(c, P::kPosX, time, (c[0] == 'l' ? -1.0f : 1.0f) * 0.06f * puff);
    }
    return *this;
}

ClipWriter& ClipWriter::EyeSize(float time, float factor) {
    for (const char* e : {"l_eye", "r_eye"}) {
        Factor(e, P::kScaleX, time, factor);
        Factor(e, P::kScaleY, time, factor);
    }
    return *this;
}

ClipWriter& ClipWriter::Rest(float time) {
    Lids(time, 0, 0).Look(time, 0, 0).Brows(time, 0, 0).Head(time, 0).Rig(time, 0, 0);
    Squash(time, 1, 1).Cheeks(time, 0).EyeSize(time, 1);
    if (!restMouth_.empty()) Mouth(time, restMouth_.c_str());
    return *this;
}

ClipWriter& ClipWriter::CoverStandardChannels() {
    for (const Standard& s : kStandard) {
        Channel* c = Get(s.part, s.property);
        if (!c || !c->keys.empty()) continue;
        c->keys.push_back({0.0f, c->rest});
        c->keys.push_back({spec_.length, c->rest});
    }
    bool mouthDriven = false;
    for (const char* m : kMouthNames)
        if (Channel* c = Get(m, P::kActive); c && !c->keys.empty()) mouthDriven = true;
    if (!mouthDriven && !restMouth_.empty()) Mouth(0.0f, restMouth_.c_str());
    return *this;
}

ClipSpec ClipWriter::Done() {
    for (auto& [key, c] : channels_) {
        if (c.keys.empty()) continue;
        std::stable_sort(c.keys.begin(), c.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        // A later key at the same time overrides: poses are built by layering calls.
        std::vector<ClipKey> keys;
        for (const ClipKey& k : c.keys) {
            if (!keys.empty() && std::abs(keys.back().time - k.time) < 1e-5f)
                keys.back() = k;
            else
                keys.push_back(k);
        }
        c.keys = std::move(keys);
        spec_.curves.push_back({c.path, c.property, std::move(c.keys)});
    }
    channels_.clear();
    return std::move(spec_);
}

ClipWriter::Channel* ClipWriter::Get(std::string_view part, P property) {
    auto key = std::make_pair(std::string(part), int(property));
    if (auto it = channels_.find(key); it != channels_.end()) return &it->second;
    engine::Transform* t = root_->transform()->FindDeep(part);
    if (!t) {
        engine::Log::Warning("[characters] clip " + spec_.name + ": no part " + std::string(part));
        return nullptr;
    }
    Channel c{PathFrom(root_->transform(), t), property, RestValue(t, property), {}};
    return &channels_.emplace(key, std::move(c)).first->second;
}

}  // namespace content
