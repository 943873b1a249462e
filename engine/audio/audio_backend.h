#pragma once
// The interface the audio system drives. A voice plays one clip at a time; the engine keeps the
// logical state (see AudioSource), so a backend only makes it heard. The null backend hears
// nothing; the OpenAL one plays through the sound device.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // A new voice id, or -1 when the device has none left.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Plays clip on voice from offset seconds, replacing whatever it played.
    virtual void Start(int voice, const std::shared_ptr<AudioClip>& clip, float offset) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetParams(int voice, float gain, float pitch, bool loop) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // The clip is gone; drop whatever was uploaded for it.
    virtual void ReleaseClip(std::uint64_t clipId) = 0;
    // Once a frame, after the voices have been told what changed.
    virtual void EndFrame() {}
};

// Hears nothing; counts what it is asked, for tests.
class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    int CreateVoice() override { return nextVoice_++; }
    void DestroyVoice(int) override {}
    void Start(int, const std::shared_ptr<AudioClip>&, float) override { ++starts; }
    void Stop(int) override { ++stops; }
    void SetParams(int, float, float, bool) override {}
    void SetMasterVolume(float volume) override { masterVolume = volume; }
    void ReleaseClip(std::uint64_t) override {}

    int starts = 0;
    int stops = 0;
    float masterVolume = 1.0f;

private:
    int nextVoice_ = 0;
};

}  // namespace engine
