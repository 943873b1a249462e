/*
 * Plays the salon's sounds through three kinds of source. Tool sounds have a source each and start
 * only when stopped, so a tool can ask for them on every frame. One-shot clips borrow an idle
 * source from a pool that Start fills, and unique clips get a lasting source per clip name.
 * StopAllSounds ends the tool sounds but leaves pooled and unique clips to play out.
 */
#include "game/salon/tool_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"
#include "game/common/fade_out_sound.h"

namespace game {

namespace {
void PlayIfStopped(const engine::Ref<engine::AudioSource>& ref) {
    if (engine::AudioSource* s = ref.Get(); s && !s->isPlaying()) s->Play();
}
void FadeInIfStopped(const engine::Ref<engine::AudioSource>& ref) {
    if (engine::AudioSource* s = ref.Get(); s && !s->isPlaying())
        FadeOutSound::FadeInAudioSource(s);
}
void StopNow(const engine::Ref<engine::AudioSource>& ref) {
    if (engine::AudioSource* s = ref.Get()) s->Stop();
}
void FadeOut(const engine::Ref<engine::AudioSource>& ref) {
    FadeOutSound::FadeOutAudioSource(ref.Get());
}
}  // namespace

void ToolSounds::Start() {
    // Until this has run the pool is empty and PlaySound does nothing.
    for (int i = 0; i < kPoolSize; ++i)
        reusableAudioSources.emplace_back(gameObject()->AddComponent<engine::AudioSource>());
    // The looping shaver sound is only prepared here; Start does not play it.
    auto* hits = gameObject()->AddComponent<engine::AudioSource>();
    hits->SetClip(engine::AudioClip::Load("Sounds/shave_action2"));
    hits->SetLoop(true);
    shaveMachineHitsHair = hits;
}

// Returns the bare clip name, to which PlaySound adds the "Sounds/" folder. A tool without a case
// here is selected silently.
const char* ToolSounds::SelectSoundName(ActiveTool tool) {
    switch (tool) {
        case kComb:
            return "comb_select";
        case kCurl:
            return "curl_select";
        case kStraighten:
            return "straightener_select";
        case kColor:
            return "spray_select";
        case kShower:
            return "shower_select";
        case kCut:
            return "scissors_select";
        case kBlowDry:
            return "hairdry_select";
        case kGrow:
            return "grow_select";
        case kFrizz:
            return "frizz_select";
        case kShave:
            return "shave_select";
        case kShampoo:
            return "shampoo_select";
        case kTowel:
            return "towel_select";
        case kRazor:
            return "razor_select";
        default:
            return nullptr;  // the camera, kNoTool
    }
}

void ToolSounds::PlayRazor() {
    PlayIfStopped(razor);
}
void ToolSounds::PlayBlowDry() {
    PlayIfStopped(blowDry);
}
void ToolSounds::PlayShower() {
    PlayIfStopped(shower);
}
void ToolSounds::PlayGrow() {
    PlayIfStopped(grow);
}
void ToolSounds::PlayShampoo() {
    PlayIfStopped(shampoo);
}
void ToolSounds::PlaySpray() {
    PlayIfStopped(spray);
}
void ToolSounds::PlayCurl() {
    FadeInIfStopped(curl);
}
void ToolSounds::PlayFrizz() {
    FadeInIfStopped(frizz);
}
void ToolSounds::PlayStraighten() {
    FadeInIfStopped(straighten);
}
void ToolSounds::PlayWaterHitsHeadSound() {
    PlayIfStopped(showerHitsHead);
}
void ToolSounds::StopWaterHitsHeadSound() {
    if (engine::AudioSource* s = showerHitsHead.Get(); s && s->isPlaying()) s->Stop();
}

// The first four sounds are cut off at once, the other six are handed to FadeOutSound. The
// references themselves stay, so each sound can be started again.
void ToolSounds::StopAllSounds() {
    StopNow(razor);
    StopNow(shower);
    StopNow(grow);
    StopNow(showerHitsHead);
    FadeOut(blowDry);
    FadeOut(spray);
    FadeOut(curl);
    FadeOut(frizz);
    FadeOut(straighten);
    FadeOut(shampoo);
}

void ToolSounds::DidSelectTool() {
    if (const char* name = SelectSoundName(SharedGameState::Instance().activeTool()))
        PlaySound(name);
}

// Takes the first idle source in the pool. When every source is busy the new sound is dropped, so
// nothing already playing is interrupted.
void ToolSounds::PlaySound(const std::string& clipName) {
    for (const auto& ref : reusableAudioSources) {
        engine::AudioSource* source = ref.Get();
        if (!source || source->isPlaying()) continue;
        source->SetClip(engine::AudioClip::Load("Sounds/" + clipName));
        source->Play();
        return;
    }
}

// At most one copy of a clip sounds at a time through this method: a request made while it plays
// is ignored, so a snip asked for on successive frames does not pile up.
void ToolSounds::PlayUniqueSound(const std::string& clipName) {
    engine::AudioSource* source = nullptr;
    if (auto it = permanentAudioSources.find(clipName); it != permanentAudioSources.end())
        source = it->second.Get();
    // Covers both a clip's first use and a remembered source that no longer exists; either way the
    // map entry is set to the new source.
    if (!source) {
        source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::Load("Sounds/" + clipName));
        permanentAudioSources[clipName] = source;
    }
    if (!source->isPlaying()) source->Play();
}

void ToolSounds::PlayCamera() {
    // Uses the pool, so quick shots may overlap while idle sources remain.
    PlaySound("camera_action");
}

}  // namespace game
