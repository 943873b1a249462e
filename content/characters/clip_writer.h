#pragma once
// ClipWriter: authors an AnimationClip against a built character, in offsets from its rest pose, so
// one clip recipe fits every face in the cast. Parts are named ("l_eyeball"); their paths and
// rest values are read from the tree. Keys may be added in any order.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/game_object.h"

namespace content {

class ClipWriter {
public:
    ClipWriter(engine::GameObject* root, std::string name, float length, engine::WrapMode wrap);

    // --- raw channels, as offsets or factors from the part's rest value
    ClipWriter& Offset(std::string_view part, engine::Property property, float time, float offset);
    ClipWriter& Factor(std::string_view part, engine::Property property, float time, float factor);
    ClipWriter& Show(std::string_view part, float time, bool shown);

    // --- face and body poses at a time
    // Lid closure 0 (rest) .. 1 (shut), upper and lower; per eye when one side is given.
    ClipWriter& Lids(float time, float upper, float lower = 0.0f, const char* side = nullptr);
    ClipWriter& Look(float time, float dx, float dy);
    // Brows up by dy; tilt in degrees raises the outer ends (negative: worried).
    ClipWriter& Brows(float time, float dy, float tilt = 0.0f);
    // Shows one mouth expression and hides the others.
    ClipWriter& Mouth(float time, const char* expression);
    ClipWriter& Head(float time, float tiltDeg, float dx = 0.0f, float dy = 0.0f);
    ClipWriter& Rig(float time, float dx, float dy);
    ClipWriter& Squash(float time, float sx, float sy);  // body
    ClipWriter& Cheeks(float time, float puff);          // 0 rest .. 1 puffed
    ClipWriter& EyeSize(float time, float factor);       // whole eyes, both
    // Everything back at rest at time (mouth to the rest expression).
    ClipWriter& Rest(float time);

    // Adds a rest key at 0 and at the end to every standard channel the clip does not drive, so
    // that a full-body clip returns every part to rest when it takes over.
    ClipWriter& CoverStandardChannels();
    std::shared_ptr<engine::AnimationClip> Done();

private:
    struct Channel {
        std::string path;
        engine::Property property;
        float rest;
        std::vector<engine::Keyframe> keys;
    };
    Channel* Get(std::string_view part, engine::Property property);
    void Key(std::string_view part, engine::Property property, float time, float value);

    engine::GameObject* root_;
    std::shared_ptr<engine::AnimationClip> clip_;
    std::string name_;
    float length_;
    std::map<std::pair<std::string, int>, Channel> channels_;
    std::string restMouth_;
};

}  // namespace content
