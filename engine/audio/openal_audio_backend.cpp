#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/clip_resampler.h"
#include "engine/audio/sound_library_chatter.h"
#include "engine/core/log.h"

namespace engine {

namespace {
ALCdevice* Device(void* p) {
    return static_cast<ALCdevice*>(p);
}
ALCcontext* Context(void* p) {
    return static_cast<ALCcontext*>(p);
}
}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open() {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Warning("[audio] no sound device opened; playing silently");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("[audio] the sound device gave no context; playing silently");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend());
    backend->device_ = device;
    backend->context_ = context;
    backend->floatFormats_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    alDistanceModel(AL_NONE);  // every sound of the game plays flat
    // Clips are made at 22050 Hz; the default linear resampler mirrors their tones up near
    // 20 kHz on a 44.1 kHz device. The best sinc resampler keeps the highs clean.
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
        if (count > 0) backend->resampler_ = count - 1;
    }
    // Without a resampler to choose (a browser's OpenAL), clips are resampled here to the
    // device's own rate, so the device stretches nothing.
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    if (backend->resampler_ < 0 && rate > 0) backend->deviceRate_ = rate;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("[audio] OpenAL device '") + (name ? name : "?") + "'");
    return backend;
}

OpenALAudioBackend::~OpenALAudioBackend() {
    for (Voice& v : voices_) {
        if (!v.used) continue;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    voices_.clear();  // clips released here call back into the next backend, not this one
    for (auto& [id, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(context_));
    alcCloseDevice(Device(device_));
}

int OpenALAudioBackend::CreateVoice() {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!reportedNoVoices_) Log::Warning("[audio] the sound device has no voices left");
        reportedNoVoices_ = true;
        return -1;
    }
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (resampler_ >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler_);
    int index;
    if (!freeVoices_.empty()) {
        index = freeVoices_.back();
        freeVoices_.pop_back();
    } else {
        index = int(voices_.size());
        voices_.emplace_back();
    }
    voices_[std::size_t(index)] = Voice{source, nullptr, true};
    return index;
}

void OpenALAudioBackend::DestroyVoice(int voice) {
    if (!Valid(voice)) return;
    Voice& v = voices_[std::size_t(voice)];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
    v = Voice{};
    freeVoices_.push_back(voice);
}

void OpenALAudioBackend::Start(int voice, const std::shared_ptr<AudioClip>& clip, float offset) {
    if (!Valid(voice) || !clip) return;
    Voice& v = voices_[std::size_t(voice)];
    ALuint buffer = BufferFor(*clip);
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, ALint(buffer));
    v.clip = clip;  // after the rebind, so the old clip's buffer is free to go
    if (buffer == 0) return;
    alSourcef(v.source, AL_SEC_OFFSET, offset);
    alSourcePlay(v.source);
}

void OpenALAudioBackend::Stop(int voice) {
    if (Valid(voice)) alSourceStop(voices_[std::size_t(voice)].source);
}

void OpenALAudioBackend::SetParams(int voice, float gain, float pitch, bool loop) {
    if (!Valid(voice)) return;
    ALuint s = voices_[std::size_t(voice)].source;
    alSourcef(s, AL_GAIN, gain);
    alSourcef(s, AL_PITCH, pitch);
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::SetMasterVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void OpenALAudioBackend::ReleaseClip(std::uint64_t clipId) {
    auto it = buffers_.find(clipId);
    if (it == buffers_.end()) return;
    alDeleteBuffers(1, &it->second);
    buffers_.erase(it);
}

bool OpenALAudioBackend::IsVoiceSounding(int voice) const {
    if (!Valid(voice)) return false;
    ALint state = 0;
    alGetSourcei(voices_[std::size_t(voice)].source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

std::uint32_t OpenALAudioBackend::BufferFor(const AudioClip& clip) {
    if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[audio] could not make a sound buffer for '" + clip.name() + "'");
        return 0;
    }
    const bool stereo = clip.channels() == 2;
    if (deviceRate_ > 0 && clip.frequency() != deviceRate_) {
        std::vector<float> samples;
        if (clip.format() == SampleFormat::kInt16) {
            samples.reserve(clip.int16Data().size());
            for (const std::int16_t v : clip.int16Data())
                samples.push_back(float(v) / 32768.0f);
        }
        const std::vector<float>& from =
            clip.format() == SampleFormat::kInt16 ? samples : clip.floatData();
        const std::vector<float> d =
            ClipResampler::Resample(from, clip.channels(), clip.frequency(), deviceRate_);
        if (floatFormats_) {
            alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                         d.data(), ALsizei(d.size() * sizeof(float)), deviceRate_);
        } else {
            std::vector<std::int16_t> pcm(d.size());
            for (std::size_t i = 0; i < d.size(); ++i)
                pcm[i] = std::int16_t(std::clamp(d[i], -1.0f, 1.0f) * 32767.0f);
            alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                         ALsizei(pcm.size() * sizeof(std::int16_t)), deviceRate_);
        }
    } else if (clip.format() == SampleFormat::kInt16) {
        const auto& d = clip.int16Data();
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, d.data(),
                     ALsizei(d.size() * sizeof(std::int16_t)), clip.frequency());
    } else if (floatFormats_) {
        const auto& d = clip.floatData();
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, d.data(),
                     ALsizei(d.size() * sizeof(float)), clip.frequency());
    } else {
        const auto& d = clip.floatData();
        std::vector<std::int16_t> pcm(d.size());
        for (std::size_t i = 0; i < d.size(); ++i)
            pcm[i] = std::int16_t(d[i] * 32767.0f);
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     ALsizei(pcm.size() * sizeof(std::int16_t)), clip.frequency());
    }
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[audio] the sound device refused the samples of '" + clip.name() + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.id()] = buffer;
    return buffer;
}

bool OpenALAudioBackend::Valid(int voice) const {
    return voice >= 0 && std::size_t(voice) < voices_.size() && voices_[std::size_t(voice)].used;
}

}  // namespace engine
