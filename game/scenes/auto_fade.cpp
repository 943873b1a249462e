#include "game/scenes/auto_fade.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/common/fullscreen_quad.h"
#include "game/common/shared_game_state.h"

namespace game {

namespace {

engine::Ref<AutoFade> gInstance;

// One step of a fade of `seconds`: how far t moves this frame. Zero or negative times jump.
float Step(float seconds) {
    return seconds > 0.0f ? engine::Time::deltaTime() / seconds : 1.0f;
}

// Float steps of dt / time add up to a hair under 1; a fade of N frames must end on frame N.
float Snap(float t) {
    constexpr float kEpsilon = 1e-4f;
    return t > 1.0f - kEpsilon ? 1.0f : t < kEpsilon ? 0.0f : t;
}

void SetVolume(float target, float t) {
    engine::AudioListener::SetVolume(engine::Clamp01(target - t));
}

}  // namespace

void AutoFade::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    AutoFade* previous = gInstance.Get();
    gInstance = this;
    if (!previous || previous == this) return;
    // A scene brought its own: it becomes the one. The old one finishes a running fade first.
    if (previous->fading_)
        previous->retired_ = true;
    else
        engine::Destroy(previous->gameObject());
}

void AutoFade::OnDisable() {
    // Sequences stop with the object; a stopped fade must not block later changes.
    fading_ = false;
    opacity_ = 0.0f;
}

AutoFade* AutoFade::Instance() {
    if (AutoFade* fade = gInstance.Get()) return fade;
    engine::GameObject* holder = engine::GameObject::Create(kObjectName);
    return holder->AddComponent<AutoFade>();  // Awake registers it
}

void AutoFade::LoadLevel(const std::string& alevelname) {
    LoadLevel(alevelname, kFadeOutTime, kFadeInTime, engine::Color::White());
}

void AutoFade::LoadLevel(const std::string& aLevelName, float aFadeOutTime, float aFadeInTime,
                         const engine::Color& aColor) {
    if (Fading()) {
        engine::Log::Info("[scenes] a scene change is under way; ignoring the change to \"" +
                          aLevelName + "\"");
        return;
    }
    Instance()->Begin(aLevelName, aFadeOutTime, aFadeInTime, aColor);
}

void AutoFade::StartFade(float aFadeOutTime, float aFadeInTime, const engine::Color& aColor) {
    if (Fading()) return;
    Instance()->Begin("", aFadeOutTime, aFadeInTime, aColor);
}

bool AutoFade::Fading() {
    for (AutoFade* fade : engine::FindObjectsOfType<AutoFade>(true))
        if (fade->fading_) return true;
    return false;
}

void AutoFade::Begin(const std::string& levelName, float fadeOut, float fadeIn,
                     const engine::Color& c) {
    m_LevelName = levelName;
    fading_ = true;
    StartSequence(Fade(fadeOut, fadeIn, c), "fade");
}

engine::Sequence AutoFade::Fade(float aFadeOutTime, float aFadeInTime, engine::Color aColor) {
    // Never leave the sound on when the player switched it off.
    const float target = engine::Prefs::GetInt("sound_enabled", 1) != 0 ? 1.0f : 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        co_await engine::EndOfFrame();
        t = Snap(engine::Clamp01(t + Step(aFadeOutTime)));
        opacity_ = t;
        FullscreenQuad::DrawFullScreenQuad(aColor, t);
        SetVolume(target, t);
    }
    if (!m_LevelName.empty()) {
        SharedGameState::Instance().levelToLoad = m_LevelName;
        engine::SceneManager::LoadScene(kLoaderScene);
    }
    while (t > 0.0f) {
        co_await engine::EndOfFrame();
        t = Snap(engine::Clamp01(t - Step(aFadeInTime)));
        opacity_ = t;
        if (t > 0.0f) FullscreenQuad::DrawFullScreenQuad(aColor, t);
        SetVolume(target, t);
    }
    engine::AudioListener::SetVolume(target);
    m_LevelName.clear();
    fading_ = false;
    if (retired_) engine::Destroy(gameObject());
}

}  // namespace game
