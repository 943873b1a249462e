#pragma once
// The audio system: owns the backend, knows every live AudioSource, and once a frame (the
// Simulation phase, after LateUpdate) ends finished clips and passes changes and the master
// volume to the backend. Installed by InstallEngineSystems.
//
// The mix never clips: the master bus is turned down whenever the sounding sources' peaks could
// add up past -1 dBFS (kBusCeiling), at once, and comes back up over a few frames once they
// have gone, so a busy moment dips a little rather than distorting.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSource;

class AudioSystem {
public:
    static constexpr float kBusCeiling = 0.89f;   // -1 dBFS
    static constexpr float kBusRecovery = 0.05f;  // of full gain per frame, coming back up

    // Replaces the backend (the null one until something else is set). Voices of the old one
    // are dropped; playing sources go on in game time and are heard on the new one from where
    // they stand.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    static AudioBackend& backend();
    // Closes the device (the wave driver finishes its file here); the null backend remains.
    static void Shutdown();

    static void Update();                        // the frame step
    static float busGain() { return busGain_; }  // 0..1, what the headroom allows this frame

    // AudioSource and AudioClip only.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void OnClipDestroyed(std::uint64_t clipId);
    static std::uint32_t backendGeneration() { return generation_; }

private:
    static inline std::uint32_t generation_ = 0;
    static inline float busGain_ = 1.0f;
};

}  // namespace engine
