#pragma once
// RepeatingAnimation: plays its clips in turn, each after `interval` seconds of untouched time
// (blinking, the occasional idle reaction), on a layer and weight of their own and optionally
// restricted to some body parts. Lives on the object that carries the clip player; its owner
// (CharacterAnimation) steps it once a frame.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Animation;
}

namespace game {

class CharacterSounds;

class RepeatingAnimation : public engine::Component {
public:
    static constexpr float kCrossFade = 0.3f;  // seconds

    // Applies layer, weight and the restriction to every listed clip; sets initializationOk
    // when every clip and object was found.
    void Initialize();
    // Advances the schedule by dt. True when a clip that asks to return to idle has just
    // passed its break point.
    bool checkAnimationDidFinish(float dt);
    // Restarts the timer and forgets the playing clip (the clip itself plays on).
    void stopAnimation();

    std::vector<std::string> animationNames;  // played in turn
    std::vector<std::string> objectNames;     // restriction; empty = the whole object
    bool isPlaying = false;
    int layer = 0;
    float weight = 1.0f;
    float timePassed = 0.0f;            // untouched seconds since the last clip or reset
    float timeForNextAnimation = 0.0f;  // seconds; interval after Initialize
    int currentIndex = 0;               // the clip to play next
    bool shouldCrossFadeToIdle = false;
    float normalizedBreakTime = 1.0f;  // share of the clip at which it counts as done
    float interval = 1.0f;             // seconds
    bool initializationOk = false;
    engine::Ref<CharacterSounds> characterSounds;

private:
    engine::Animation* player() const;
};

}  // namespace game
