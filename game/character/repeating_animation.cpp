/*
 * Alternates between waiting and playing: Initialize prepares the clips on the object's clip
 * player, then checkAnimationDidFinish counts idle time, cross-fades to the clip at currentIndex
 * and watches it until its break point. isPlaying tells the two phases apart, and currentIndex
 * moves on only when a clip passes that point, so during playback it still names the playing clip.
 */
#include "game/character/repeating_animation.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "game/character/character_sounds.h"
#include "game/common/scene_object_utils.h"

namespace game {

namespace {

// The part under this character first, so a second character in the scene cannot lend its own.
engine::GameObject* FindPart(engine::Transform* root, const std::string& name) {
    if (engine::Transform* t = SceneObjectUtils::findChildNamed(name, root)) return t->gameObject();
    return engine::GameObject::Find(name);
}

}  // namespace

void RepeatingAnimation::Initialize() {
    initializationOk = false;
    engine::Animation* anim = player();
    if (!anim) {
        engine::Log::Warning("[character] repeating clips need a clip player on " +
                             gameObject()->name());
        return;
    }
    for (const std::string& clip : animationNames) {
        engine::AnimationState* state = anim->GetState(clip);
        if (!state) {
            engine::Log::Warning("[character] no clip \"" + clip + "\" to repeat");
            // Gives up at the first missing name with initializationOk still false; clips handled
            // earlier in the loop keep their new layer, weight and mixing transforms.
            return;
        }
        for (const std::string& objectName : objectNames) {
            engine::GameObject* part = FindPart(transform(), objectName);
            if (!part) {
                engine::Log::Warning("[character] could not find: " + objectName);
                return;
            }
            state->AddMixingTransform(part->transform());
        }
        state->layer = layer;
        state->weight = weight;
    }
    initializationOk = true;
    timeForNextAnimation = interval;
}

bool RepeatingAnimation::checkAnimationDidFinish(float dt) {
    if (animationNames.empty()) return false;
    engine::Animation* anim = player();
    if (!anim) return false;
    const std::string& name = animationNames[std::size_t(currentIndex)];
    if (isPlaying) {
        const engine::AnimationState* state = anim->GetState(name);
        // A state that cannot be found counts as finished, so the schedule moves on. With a break
        // time of 0.8, exactly 0.8 still waits and 0.81 ends the clip.
        if (state && state->normalizedTime() <= normalizedBreakTime) return false;
        isPlaying = false;
        timePassed = 0.0f;
        timeForNextAnimation = interval;
        currentIndex = (currentIndex + 1) % int(animationNames.size());
        return shouldCrossFadeToIdle;
    }
    // A touch pauses the count without clearing it: with a 1 s interval, 0.6 s before the touch
    // leaves 0.4 s to go after it.
    if (engine::Input::touchCount() > 0) return false;
    timePassed += dt;
    if (timePassed < timeForNextAnimation) return false;
    anim->CrossFade(name, kCrossFade);
    if (CharacterSounds* sounds = characterSounds.Get()) sounds->PlaySoundForAnimation(name);
    isPlaying = true;
    return false;
}

// currentIndex stays, so a clip interrupted here is the one started next.
void RepeatingAnimation::stopAnimation() {
    timePassed = 0.0f;
    isPlaying = false;
}

engine::Animation* RepeatingAnimation::player() const {
    return gameObject()->GetComponent<engine::Animation>();
}

}  // namespace game
