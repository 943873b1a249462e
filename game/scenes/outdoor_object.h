#pragma once
// OutdoorObject: a car or a pedestrian crossing the start screen's street. It waits a moment at
// its end of the street, then walks (or drives) to the other end at its own speed, mirrored when
// it goes toward larger x, with its looping sound fading out over the last unit, its walking clip
// paced to its speed and its colour following the time of day.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class OutdoorObject : public engine::Component {
public:
    static constexpr const char* kSoundFolder = "Sounds/OutdoorSounds/";
    static constexpr float kMaxStartDelay = 6.0f;  // seconds
    static constexpr float kColorRefresh = 0.2f;   // seconds
    static constexpr float kDopplerLevel = 5.0f;

    float speed = 1.0f;  // units per second; paces the "idle" (walking) clip too
    float zOffsetLeft = 0.0f, zOffsetRight = 0.0f;
    std::string soundClip;  // under kSoundFolder; empty for a silent one
    int layer = 0;
    engine::Ref<engine::GameObject> mesh;  // tinted by the time of day; may be empty
    engine::Vector3 targetPosition{0.0f};
    std::string templateName;
    bool goingLeft = false;  // heading toward larger x (mirrored)
    bool started = false;

    void Initialize();
    void Move();
    bool didReachDestination() const;
    void setAnimationSpeed();
    void UpdateColors();

private:
    engine::Sequence StartMoving();
    engine::Sequence Tick();

    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace game
