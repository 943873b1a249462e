#pragma once
// CharacterAnimation: brings the salon customer to life. Added by the character holder to the
// character's root (which carries the clip player). It leans eyes, brows, face and head towards
// the held finger, repeats blinking and an occasional idle reaction, plays the reactions the
// tools ask for and returns to a random idle when a tool lets go. Nothing of it runs until the
// entry clip "enter" is (nearly) over. It owns the character's voice.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"
#include "game/character/animation_group.h"

namespace engine {
class Animation;
}

namespace game {

class CharacterSounds;
class FollowAnimation;
class RepeatingAnimation;
class RotationAnimation;

class CharacterAnimation : public engine::Component {
public:
    static constexpr float kEnterDoneAt = 0.95f;  // normalised time of "enter"
    static constexpr int kIdleKeepFrames = 180;   // a new idle only after this many frames
    static constexpr int kMaxIdleLookup = 998;    // idle clips looked up at most
    static constexpr float kIdleFade = 0.8f;      // seconds
    static constexpr float kStartFade = 0.3f;     // reaction start clips, seconds
    static constexpr float kLoopFade = 0.2f;      // reaction loop clips, seconds
    static constexpr float kBlowDryFade = 0.5f;   // seconds
    static constexpr float kPlayChance = 0.3f;    // a touch lets start clips play above this
    static constexpr const char* kEnterSound = "Sounds/customer_enters";

    // Ends any reaction and returns to an idle clip.
    void PlayIdleAnimation();
    // Tool reactions; each may be called on every frame the tool acts.
    void PlayHairDryerAnimation();
    void PlayRazorAnimation();
    void PlayFaceSprayAnimation();
    void PlayShowerAnimation();
    void PlayStyleAnimation();
    // Freezes a random moment of "photo_faces" for a photo.
    void PlayFaceAnimation();
    // Picks an idle clip, keeping the last one within 180 frames of its confirmation.
    void PlayRandomIdleAnimation();
    // Cross-fades to "idle<idleIndex>" at once; queueAnimation has no effect.
    void PlayIdleAnimation(int idleIndex, bool queueAnimation);

    // Set-up helpers: attach an offset to the named body part, or repeating clips to target.
    void AddFollowAnimation(std::string_view name, float responsiveness, float offsetFactor,
                            float returnFactor, AnimationGroup animationGroup);
    void AddRotationAnimation(std::string_view name, float responsiveness, float offsetFactor,
                              float returnFactor, AnimationGroup animationGroup);
    void AddRepeatingAnimation(engine::GameObject* target, std::vector<std::string> animationNames,
                               std::vector<std::string> objectNames, int layer, float weight,
                               bool crossFadeToIdle, float interval, float breakTime);
    // The finger's position in world space, on the plane of the main camera's focus.
    engine::Vector3 GetMousePosition() const;
    // Global finger-down handler: re-draws canPlayAnimations.
    void OnFingerDown(int fingerIndex, engine::Vector2 fingerPos);

    std::vector<engine::Ref<FollowAnimation>> animations;
    std::vector<engine::Ref<RotationAnimation>> rotationAnimations;
    std::vector<engine::Ref<RepeatingAnimation>> repeatingAnimations;
    int numberOfIdleAnimations = 0;
    bool isPlayingReactionAnimation = false;
    engine::Ref<CharacterSounds> characterSounds;
    bool canAnimate = false;         // "enter" is (nearly) over
    bool canPlayAnimations = false;  // start clips and the photo pose may play
    int lastIdleTime = -200;         // frame the current idle was last confirmed
    int lastIdleIndex = 0;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Sequence EnableWhenEntered();
    engine::Animation* player() const;
    engine::GameObject* FindPart(std::string_view name) const;
    void StopRepeating();
    void SetBlowDryInverted(bool inverted);
    // The two-stage reactions: start clip with its voice (when allowed), then the loop clip —
    // queued behind the start clip, or at once when the start clip is skipped.
    void PlayTwoStage(const char* startClip, const char* loopClip);

    engine::Ref<engine::GameObject> voiceObject_;
    engine::SubscriptionId fingerDown_ = 0;
    bool subscribed_ = false;
};

}  // namespace game
