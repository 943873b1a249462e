#pragma once
// StartScreenController: runs the start screen. The play button flies the camera to the row of
// portraits; a finger that goes down and comes up on one portrait picks that character, which
// comes alive in its frame, and 2 s later the screen fades to the salon with it. The back key and
// the back button fly the camera back to the play button. It also shows the grown-ups' entries
// (the services overlay) while the camera is at the play button.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterPhoto;

class StartScreenController : public engine::Component {
public:
    static constexpr const char* kToCharactersClip = "StartScreenCameraToCharacters";
    static constexpr const char* kToPlayButtonClip = "StartScreenCameraToPlayButton";
    static constexpr const char* kSalonScene = "Salon";
    static constexpr float kOverlayDelay = 1.0f;         // seconds
    static constexpr float kTouchEnableDelay = 1.2f;     // seconds after enabling
    static constexpr float kPortraitEnableDelay = 0.5f;  // seconds into the flight to the portraits
    static constexpr float kLoadDelay = 2.0f;            // seconds from the tap to the fade

    engine::Ref<engine::GameObject> HomeButton;  // the back button, shown at the portraits
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> camerGroup;        // carries the two flight clips
    engine::Ref<engine::GameObject> renderCharacters;  // carries the PhotoRenderer

    bool isTransitioning = false;
    bool didSelectPhoto = false;
    engine::Ref<engine::GameObject> activePhoto;
    bool characterPhotosDisabled = true;
    engine::SequenceHandle pendingOverlay;
    static inline bool first = false;  // the start screen has shown before in this run

    void GoToCharacterSelect();
    void GoToPlayButton();
    void EnablePlayButtonCollider(bool enabled);
    void HandleFingerGesturesOnFingerDown(int fingerIndex, engine::Vector2 fingerPos);
    void HandleFingerGesturesOnFingerUp(int fingerIndex, engine::Vector2 fingerPos,
                                        float timeHeldDown);
    // The portrait frame under a screen point, or null.
    engine::GameObject* PhotoAt(engine::Vector2 screenPos) const;
    void transitionToPlayButtonDidFinish();
    void transitionToCharacterSelectDidFinish();
    // The camera stands (or is flying) at the portraits, not at the play button.
    bool atPortraits() const { return atPortraits_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Sequence ShowOverlayAfter(float delay);
    engine::Sequence EnableTouches();
    engine::Sequence FlyToCharacters();
    engine::Sequence EnablePortraits();
    engine::Sequence FlyToPlayButton();
    engine::Sequence LoadSalon(engine::Ref<CharacterPhoto> photo);
    void Unsubscribe();

    std::uint64_t downId_ = 0;
    std::uint64_t upId_ = 0;
    bool atPortraits_ = false;
};

}  // namespace game
