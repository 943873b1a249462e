#include "engine/audio/audio_system.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/global_reset.h"

namespace engine {

namespace {
// Never freed at exit: clips held by static caches die after everything else and still call
// OnClipDestroyed.
AudioBackend* gBackend = new NullAudioBackend();
// The listener's volume stays within 0..1, so -1 matches none of its values and the next Update
// sends the volume.
float gPushedMaster = -1.0f;

std::vector<AudioSource*>& Sources() {
    static auto* sources = new std::vector<AudioSource*>();
    return *sources;
}
}  // namespace

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    AudioBackend* old = gBackend;
    gBackend = backend.release();
    ++generation_;
    gPushedMaster = -1.0f;
    busGain_ = 1.0f;
    delete old;
}

AudioBackend& AudioSystem::backend() {
    return *gBackend;
}

void AudioSystem::Shutdown() {
    SetBackend(nullptr);
}

void AudioSystem::Update() {
    // A fresh world starts with the bus open, whatever the last one was playing.
    static const bool reset = GlobalReset::Register([] { busGain_ = 1.0f; });
    (void)reset;
    auto& sources = Sources();
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->SyncToBackend();
    // The worst case, every peak at once: sounds of the game are short and often start together.
    float load = 0.0f;
    for (std::size_t i = 0; i < sources.size(); ++i)
        load += sources[i]->soundingPeak();
    const float allowed = load > kBusCeiling ? kBusCeiling / load : 1.0f;
    busGain_ = std::min(allowed, busGain_ + kBusRecovery);
    const float master = AudioListener::volume() * busGain_;
    if (master != gPushedMaster) {
        gPushedMaster = master;
        gBackend->SetMasterVolume(master);
    }
    gBackend->EndFrame();
}

void AudioSystem::Register(AudioSource* source) {
    Sources().push_back(source);
}

// Fills the gap with the last source, so the list does not keep its order.
void AudioSystem::Unregister(AudioSource* source) {
    auto& sources = Sources();
    auto it = std::find(sources.begin(), sources.end(), source);
    if (it == sources.end()) return;
    *it = sources.back();
    sources.pop_back();
}

void AudioSystem::OnClipDestroyed(std::uint64_t clipId) {
    gBackend->ReleaseClip(clipId);
}

}  // namespace engine
