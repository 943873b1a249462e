/*
 * Flies the camera between the play button and the portraits, and turns a tap on a portrait into
 * the way to the salon. GoToCharacterSelect and GoToPlayButton each start a flight sequence, whose
 * end calls the matching DidFinish method. Three flags steer this: isTransitioning refuses a
 * second flight, characterPhotosDisabled refuses new presses on portraits, and didSelectPhoto,
 * once set, refuses both for good. Finger events arrive only after EnableTouches has subscribed to
 * them, and the frames they are matched against belong to PhotoRenderer.
 */
#include "game/scenes/start_screen_controller.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"
#include "game/publisher/advertisement.h"
#include "game/scenes/auto_fade.h"
#include "game/scenes/character_photo.h"
#include "game/scenes/home_button.h"
#include "game/scenes/photo_renderer.h"
#include "game/scenes/play_button.h"
#include "game/services/controller.h"
#include "game/services/facade.h"

namespace game {

namespace {

engine::Animation* FlightPlayer(const engine::Ref<engine::GameObject>& group) {
    return group ? group->GetComponent<engine::Animation>() : nullptr;
}

PhotoRenderer* RendererOf(const engine::Ref<engine::GameObject>& g) {
    return g ? g->GetComponent<PhotoRenderer>() : nullptr;
}

}  // namespace

void StartScreenController::Awake() {
    // Sound is on when the setting was never stored, since the default is 1.
    engine::AudioListener::SetVolume(engine::Prefs::GetInt("sound_enabled", 1) ? 1.0f : 0.0f);
}

// Belongs with OnDisable, which drops the finger subscriptions: each enabling has to make them
// anew.
void StartScreenController::OnEnable() {
    StartSequence(EnableTouches(), "EnableTouches");
}

void StartScreenController::Start() {
    // PlayButton needs this link both to start the flight and to ignore taps while one runs.
    if (playButton)
        if (auto* button = playButton->GetComponent<PlayButton>())
            button->startScreenController = this;
    EnablePlayButtonCollider(false);
    if (SharedGameState::Instance().didShowStartScreen) {
        // Back from the salon: the camera stands at the portraits and flies to the play button.
        if (engine::Animation* player = FlightPlayer(camerGroup);
            player && player->HasClip(kToCharactersClip)) {
            // The clip is played only to put the camera in its last pose: time is set to the
            // clip's end, Sample applies that pose, and Stop keeps the clip from running on.
            engine::AnimationState* state = player->GetState(kToCharactersClip);
            player->Play(kToCharactersClip);
            state->time = state->length();
            player->Sample();
            player->Stop();
        }
        atPortraits_ = true;
    } else {
        pendingOverlay = StartSequence(ShowOverlayAfter(kOverlayDelay));
    }
    if (first)
        GoToPlayButton();
    else
        first = true;
}

void StartScreenController::Update() {
    // Once a portrait is chosen the salon is on its way: the back key must not fly the camera.
    if (engine::Input::GetKeyDown(engine::KeyCode::Back) && !isTransitioning && !didSelectPhoto &&
        atPortraits_)
        GoToPlayButton();
}

void StartScreenController::OnDisable() {
    Unsubscribe();
}

void StartScreenController::OnDestroy() {
    Unsubscribe();
    // Only a controller that exists is told; none is made on the way out.
    if (Controller* c = Controller::Existing()) c->HideGUI(false);
}

void StartScreenController::GoToCharacterSelect() {
    if (isTransitioning || didSelectPhoto) return;
    EnablePlayButtonCollider(false);
    isTransitioning = true;
    atPortraits_ = true;
    // An overlay still waiting out its delay would otherwise appear over the portraits after
    // HideGUI.
    if (pendingOverlay) StopSequence(pendingOverlay);
    pendingOverlay = {};
    Facade::HideGUI(true);
    StartSequence(FlyToCharacters(), "FlyToCharacters");
    // Runs beside the flight: the portraits take fingers after kPortraitEnableDelay or at the end
    // of the flight, whichever comes first.
    StartSequence(EnablePortraits(), "EnablePortraits");
    Advertisement::Show("OpenUI");
}

void StartScreenController::GoToPlayButton() {
    if (isTransitioning || didSelectPhoto) return;
    EnablePlayButtonCollider(false);
    characterPhotosDisabled = true;
    isTransitioning = true;
    atPortraits_ = false;
    if (pendingOverlay) StopSequence(pendingOverlay);
    pendingOverlay = StartSequence(ShowOverlayAfter(kOverlayDelay));
    if (playButton) playButton->SetActive(true);
    StartSequence(FlyToPlayButton(), "FlyToPlayButton");
    // Names the class although a member is called HomeButton too: a lookup before :: ignores
    // variables. The next line means the member.
    HomeButton::returnedFromSalon = false;
    if (HomeButton) HomeButton->SetActive(false);
}

void StartScreenController::EnablePlayButtonCollider(bool enabled) {
    if (!playButton) return;
    if (auto* collider = playButton->GetComponent<engine::Collider>())
        collider->SetEnabled(enabled);
}

void StartScreenController::HandleFingerGesturesOnFingerDown(int, engine::Vector2 fingerPos) {
    if (characterPhotosDisabled || didSelectPhoto) return;
    if (engine::GameObject* frame = PhotoAt(fingerPos)) activePhoto = frame;
}

// A portrait is chosen only when finger down and finger up meet the same frame: pressing one and
// releasing on another chooses nothing. A release outside every frame forgets the press.
void StartScreenController::HandleFingerGesturesOnFingerUp(int, engine::Vector2 fingerPos, float) {
    if (didSelectPhoto) return;
    engine::GameObject* frame = PhotoAt(fingerPos);
    if (!frame) {
        activePhoto.Reset();
        return;
    }
    if (activePhoto.Get() != frame) return;
    PhotoRenderer* renderer = RendererOf(renderCharacters);
    if (renderer) renderer->animatePhoto(frame);
    // Set before LoadSalon starts waiting, so that further taps, the back key and both flights are
    // refused during the delay.
    didSelectPhoto = true;
    characterPhotosDisabled = true;
    StartSequence(LoadSalon(frame->GetComponent<CharacterPhoto>()), "LoadSalon");
}

engine::GameObject* StartScreenController::PhotoAt(engine::Vector2 screenPos) const {
    engine::Camera* camera = engine::Camera::main();
    PhotoRenderer* renderer = RendererOf(renderCharacters);
    if (!camera || !renderer) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f}), hit))
        return nullptr;
    // The object that was hit must itself be in photoFrames; a hit on a child of a frame, or on
    // something standing in front of it, counts as no portrait.
    engine::GameObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    for (const auto& frame : renderer->photoFrames)
        if (frame && frame.Get() == hitObject) return hitObject;
    return nullptr;
}

void StartScreenController::transitionToPlayButtonDidFinish() {
    isTransitioning = false;
    characterPhotosDisabled = true;
    EnablePlayButtonCollider(true);
    Advertisement::Show("ShowPrivacyButton");
}

void StartScreenController::transitionToCharacterSelectDidFinish() {
    // A portrait can be chosen before the flight ends, because EnablePortraits may open them
    // earlier. The flags then stay as they are, or the portraits would take fingers again.
    if (didSelectPhoto) return;
    isTransitioning = false;
    characterPhotosDisabled = false;
}

engine::Sequence StartScreenController::ShowOverlayAfter(float delay) {
    co_await engine::Seconds(delay);
    // This sequence is about to end, so the handle is cleared and the next flight does not try to
    // stop it.
    pendingOverlay = {};
    Facade::ShowGUI(true);
}

engine::Sequence StartScreenController::EnableTouches() {
    co_await engine::Seconds(kTouchEnableDelay);
    // Not at the portraits, and not while a flight still runs: the play button is out of view
    // then, and its own flight's end switches it on.
    if (!atPortraits_ && !isTransitioning) EnablePlayButtonCollider(true);
    // Drops earlier subscriptions first; a second enabling would otherwise handle every finger
    // twice. The handlers below capture this, so they must be gone before the object is.
    Unsubscribe();
    downId_ = engine::FingerGestures::OnFingerDown.Subscribe(
        [this](int f, engine::Vector2 p) { HandleFingerGesturesOnFingerDown(f, p); });
    upId_ =
        engine::FingerGestures::OnFingerUp.Subscribe([this](int f, engine::Vector2 p, float held) {
            HandleFingerGesturesOnFingerUp(f, p, held);
        });
}

engine::Sequence StartScreenController::FlyToCharacters() {
    if (engine::Animation* player = FlightPlayer(camerGroup)) player->Play(kToCharactersClip);
    // Waits at least one frame, then until the clip has stopped. With no camera group, no player
    // or no running clip the loop ends after that frame, so isTransitioning cannot stay set for
    // ever. The player is looked up afresh after each wait.
    do {
        co_await engine::EndOfFrame();
    } while (FlightPlayer(camerGroup) && FlightPlayer(camerGroup)->isPlaying());
    transitionToCharacterSelectDidFinish();
}

engine::Sequence StartScreenController::EnablePortraits() {
    co_await engine::Seconds(kPortraitEnableDelay);
    if (!didSelectPhoto) characterPhotosDisabled = false;
}

engine::Sequence StartScreenController::FlyToPlayButton() {
    if (engine::Animation* player = FlightPlayer(camerGroup)) player->Play(kToPlayButtonClip);
    do {
        co_await engine::EndOfFrame();
    } while (FlightPlayer(camerGroup) && FlightPlayer(camerGroup)->isPlaying());
    transitionToPlayButtonDidFinish();
}

engine::Sequence StartScreenController::LoadSalon(engine::Ref<CharacterPhoto> photo) {
    // Leaves time for the chosen portrait to be seen alive before the fade.
    co_await engine::Seconds(kLoadDelay);
    // If the photo is gone or the frame never had one, the game state keeps its former character
    // and the salon is loaded all the same.
    if (CharacterPhoto* p = photo.Get()) {
        SharedGameState& state = SharedGameState::Instance();
        state.setCharacterName(p->model);
        state.currentHaircut = p->haircut;
    }
    AutoFade::LoadLevel(kSalonScene);
}

// An id of 0 means not subscribed. Clearing both makes a second call harmless, as when OnDestroy
// follows OnDisable.
void StartScreenController::Unsubscribe() {
    if (downId_) engine::FingerGestures::OnFingerDown.Unsubscribe(downId_);
    if (upId_) engine::FingerGestures::OnFingerUp.Unsubscribe(upId_);
    downId_ = upId_ = 0;
}

}  // namespace game
