#pragma once
// The OpenAL Soft backend: one AL source per voice, one AL buffer per clip (uploaded at its
// first play, freed when the clip dies). Headless machines pick OpenAL's null or wave driver
// through ALSOFT_DRIVERS / ALSOFT_CONF; the game does not choose.
//
// A voice is never cut in one sample: a sounding voice that is stopped, restarted or destroyed
// hands its AL source over to a short fade (OpenAL ramps a gain change over one mixing period)
// and carries on with a fresh source; the faded one is stopped and freed a little later. (A start
// needs nothing: OpenAL Soft fades a new voice in over its first update, from any offset.)
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class OpenALAudioBackend final : public AudioBackend {
public:
    // Opens the default device; nullptr, with one "[audio]" log line, when none opens.
    static std::unique_ptr<OpenALAudioBackend> Open();
    ~OpenALAudioBackend() override;

    const char* name() const override { return "openal"; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, const std::shared_ptr<AudioClip>& clip, float offset) override;
    void Stop(int voice) override;
    void SetParams(int voice, float gain, float pitch, bool loop) override;
    void SetMasterVolume(float volume) override;
    void ReleaseClip(std::uint64_t clipId) override;
    void EndFrame() override;  // frees the sources whose fade has run out

    // True while the device itself is sounding the voice (tests).
    bool IsVoiceSounding(int voice) const;

private:
    OpenALAudioBackend() = default;
    std::uint32_t BufferFor(const AudioClip& clip);
    bool Valid(int voice) const;
    std::uint32_t NewSource();  // 0 when the device has none left
    bool IsSounding(std::uint32_t source) const;
    // Starts the fade of a voice's sounding source; the voice gets a fresh one (keep = false: the
    // voice is going and gets none). A silent source is stopped at once, in place.
    void FadeOut(int voice, bool keep);
    void FreeSource(std::uint32_t source);

    struct Voice {
        std::uint32_t source = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the bound buffer alive
        bool used = false;
        float gain = 1.0f, pitch = 1.0f;
        bool loop = false;
    };
    struct Fading {
        std::uint32_t source = 0;
        std::shared_ptr<AudioClip> clip;  // its buffer stays bound until the source is freed
        std::chrono::steady_clock::time_point freeAt;
    };
    void* device_ = nullptr;
    void* context_ = nullptr;
    bool floatFormats_ = false;
    int resampler_ = -1;  // AL_SOFT_source_resampler index, -1 = the device's default
    int deviceRate_ = 0;  // > 0: clips are resampled to this rate before the device has them
    std::vector<Voice> voices_;
    std::vector<int> freeVoices_;
    std::vector<Fading> fading_;
    std::unordered_map<std::uint64_t, std::uint32_t> buffers_;
    bool reportedNoVoices_ = false;
};

}  // namespace engine
