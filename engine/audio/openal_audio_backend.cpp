/*
 * Plays voices through OpenAL, one source per voice, with clip samples uploaded on first use and
 * cached by clip id. A sounding source is not cut off: it is turned down to zero gain, moved to a
 * fading list and freed by a later EndFrame, while the voice goes on with a fresh source. Voices
 * and fading entries hold their clips, so a buffer is not released while a source still uses it.
 * That is why sources are detached or freed before the clip reference is let go.
 */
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

// How long a faded source is kept: OpenAL Soft ramps a gain change over one mixing period
// (about 20 ms at 44.1 kHz); a device with longer periods still finishes well inside this.
constexpr auto kFadeHold = std::chrono::milliseconds(80);
// The list's capacity doubles as its limit, so FadeOut evicts an entry instead of allocating.
constexpr std::size_t kMostFading = 32;  // sources fading at once; room kept, never grown
}  // namespace

// Returns nullptr when the device or its context cannot be had, after undoing whatever was opened.
// Once the backend object holds both handles, its destructor closes them.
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
        // The context goes before the device it was made on.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend());
    backend->device_ = device;
    backend->context_ = context;
    // Extension queries and the other al calls below need the current context made above.
    backend->floatFormats_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    backend->fading_.reserve(kMostFading);
    alDistanceModel(AL_NONE);  // every sound of the game plays flat
    // Clips are made at 22050 Hz; the default linear resampler mirrors their tones up near
    // 20 kHz on a 44.1 kHz device. The best sinc resampler keeps the highs clean.
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        // Resamplers are numbered from 0, so the last of a count of 8 is index 7. resampler_ stays
        // negative when there is none to choose.
        ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
        if (count > 0) backend->resampler_ = count - 1;
    }
    // Without a resampler to choose (a browser's OpenAL), clips are resampled here to the
    // device's own rate, so the device stretches nothing.
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    // A positive deviceRate_ is what switches BufferFor to resampling, so the rate is kept only
    // when the device offers no choice of its own.
    if (backend->resampler_ < 0 && rate > 0) backend->deviceRate_ = rate;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("[audio] OpenAL device '") + (name ? name : "?") + "'");
    return backend;
}

// Sources go first, since OpenAL will not delete a buffer that is still attached to one. Then the
// buffers go, then the context is made non-current and destroyed, and the device closes last.
OpenALAudioBackend::~OpenALAudioBackend() {
    for (Fading& f : fading_)
        FreeSource(f.source);
    fading_.clear();
    for (Voice& v : voices_) {
        if (!v.used || v.source == 0) continue;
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
    // Taken before a slot is chosen, so a failure leaves the voice tables as they were.
    const ALuint source = NewSource();
    if (source == 0) return -1;
    int index;
    // The index is the voice id callers hold, so voices_ does not shrink; destroyed slots are
    // reused, the latest freed first.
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
    // A sounding source moves to the fading list and leaves v.source at 0; an idle one stays in
    // the voice and is freed just below.
    FadeOut(voice, false);
    Voice& v = voices_[std::size_t(voice)];
    if (v.source != 0) FreeSource(v.source);
    v = Voice{};
    freeVoices_.push_back(voice);
}

void OpenALAudioBackend::Start(int voice, const std::shared_ptr<AudioClip>& clip, float offset) {
    if (!Valid(voice) || !clip) return;
    // Afterwards the voice has either a fresh source or its old one, stopped.
    FadeOut(voice, true);  // what it was playing goes quietly
    Voice& v = voices_[std::size_t(voice)];
    if (v.source == 0) return;
    ALuint buffer = BufferFor(*clip);
    // OpenAL refuses a new buffer on a source that is playing.
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, ALint(buffer));
    v.clip = clip;  // after the rebind, so the old clip's buffer is free to go
    // Buffer 0 has just detached the old sound, so a clip that cannot be uploaded plays as
    // silence.
    if (buffer == 0) return;
    // Set before playing, so a sound resumed at 0.3 s does not let its first samples be heard.
    alSourcef(v.source, AL_SEC_OFFSET, offset);
    alSourcePlay(v.source);
}

// The voice keeps a source with its parameters set, ready for the next Start.
void OpenALAudioBackend::Stop(int voice) {
    if (Valid(voice)) FadeOut(voice, true);
}

void OpenALAudioBackend::SetParams(int voice, float gain, float pitch, bool loop) {
    if (!Valid(voice)) return;
    Voice& v = voices_[std::size_t(voice)];
    // Remembered as well as sent: FadeOut copies these onto the fresh source.
    v.gain = gain;
    v.pitch = pitch;
    v.loop = loop;
    if (v.source == 0) return;
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, pitch);
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::SetMasterVolume(float volume) {
    // The listener's gain scales all sources, the fading ones included, and leaves each voice's
    // own gain alone.
    alListenerf(AL_GAIN, volume);
}

void OpenALAudioBackend::ReleaseClip(std::uint64_t clipId) {
    auto it = buffers_.find(clipId);
    // Not an error: the clip may never have been played here, or its upload may have failed.
    if (it == buffers_.end()) return;
    alDeleteBuffers(1, &it->second);
    buffers_.erase(it);
}

void OpenALAudioBackend::EndFrame() {
    if (fading_.empty()) return;
    // The device's ramp runs in real time, so the hold is measured on a steady clock and not in
    // game time.
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < fading_.size();) {
        if (fading_[i].freeAt > now) {
            ++i;
            continue;
        }
        // Freed before its entry is overwritten: dropping the entry may destroy the clip, which
        // deletes the buffer this source was attached to.
        FreeSource(fading_[i].source);
        // Fills the gap with the last entry; i stays put so that the moved entry is checked too.
        // This leaves the list out of time order.
        fading_[i] = std::move(fading_.back());
        fading_.pop_back();
    }
}

// Looks at the voice's current source only; a sound it has handed to the fading list does not
// count.
bool OpenALAudioBackend::IsVoiceSounding(int voice) const {
    return Valid(voice) && IsSounding(voices_[std::size_t(voice)].source);
}

// Returns the clip's buffer, converting and uploading it on the first call, or 0 on failure.
// Failures are not cached, so the next Start tries again.
std::uint32_t OpenALAudioBackend::BufferFor(const AudioClip& clip) {
    if (auto it = buffers_.find(clip.id()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    // Clears any error left by earlier calls, which the check below would otherwise blame on this
    // one.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[audio] could not make a sound buffer for '" + clip.name() + "'");
        return 0;
    }
    const bool stereo = clip.channels() == 2;
    if (deviceRate_ > 0 && clip.frequency() != deviceRate_) {
        std::vector<float> samples;
        // The resampler takes floats only, so 16-bit samples are widened first; float clips are
        // passed on without a copy.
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
            // The clamp matters here: a sinc filter can overshoot its input, and 1.05 * 32767 =
            // 34405 does not fit in 16 bits.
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
        // No clamp is needed: FromFloat has already limited the samples to [-1, 1], so the results
        // stay within -32767..32767.
        std::vector<std::int16_t> pcm(d.size());
        for (std::size_t i = 0; i < d.size(); ++i)
            pcm[i] = std::int16_t(d[i] * 32767.0f);
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     ALsizei(pcm.size() * sizeof(std::int16_t)), clip.frequency());
    }
    // Checks whichever upload ran above. alBufferData copies the samples, so the temporary vectors
    // may go.
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("[audio] the sound device refused the samples of '" + clip.name() + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.id()] = buffer;
    return buffer;
}

bool OpenALAudioBackend::Valid(int voice) const {
    // The used flag rejects the id of a destroyed voice whose slot has not been handed out again.
    return voice >= 0 && std::size_t(voice) < voices_.size() && voices_[std::size_t(voice)].used;
}

// Makes a source with the settings shared by all voices, or returns 0 when the device refuses;
// gain, pitch and looping are left to the caller.
std::uint32_t OpenALAudioBackend::NewSource() {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Warned about once per backend, since a start may ask again many times.
        if (!reportedNoVoices_) Log::Warning("[audio] the sound device has no voices left");
        reportedNoVoices_ = true;
        return 0;
    }
    // Relative to the listener at distance zero, so the sound stays centred wherever the listener
    // is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (resampler_ >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler_);
    return source;
}

bool OpenALAudioBackend::IsSounding(std::uint32_t source) const {
    if (source == 0) return false;
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that is stopped, or was never started, has nothing to fade.
    return state == AL_PLAYING;
}

// Silences the voice without a click. With keep, the voice gets a fresh source for its next sound;
// without it, a sounding voice is left with source 0, for DestroyVoice. The voice must be valid.
void OpenALAudioBackend::FadeOut(int voice, bool keep) {
    Voice& v = voices_[std::size_t(voice)];
    if (!IsSounding(v.source)) {
        if (v.source != 0) alSourceStop(v.source);
        return;
    }
    // The fresh source first: with none left, the old one is cut as before rather than lost.
    const ALuint fresh = keep ? NewSource() : 0;
    if (keep && fresh == 0) {
        alSourceStop(v.source);
        return;
    }
    // The device ramps down to the new gain, where stopping the source would break the waveform
    // off and click.
    alSourcef(v.source, AL_GAIN, 0.0f);
    alSourcei(v.source, AL_LOOPING, AL_FALSE);
    if (fading_.size() == fading_.capacity()) {
        // Never in a game's frames (a few fades per 80 ms); frames run back to back can get
        // here: the longest-faded source goes first, rather than the list growing.
        auto oldest =
            std::min_element(fading_.begin(), fading_.end(),
                             [](const Fading& a, const Fading& b) { return a.freeAt < b.freeAt; });
        // The list is not in time order, hence the search. The source is freed before its entry,
        // and the clip held there, is replaced.
        FreeSource(oldest->source);
        *oldest = std::move(fading_.back());
        fading_.pop_back();
    }
    // The clip moves along with its source, so its buffer outlives the fade even if nothing else
    // holds the clip.
    fading_.push_back(
        Fading{v.source, std::move(v.clip), std::chrono::steady_clock::now() + kFadeHold});
    v.clip.reset();
    v.source = fresh;
    if (fresh == 0) return;
    // A new source has OpenAL's defaults, and callers send parameters only when they change, so
    // the voice's current ones are copied over.
    alSourcef(fresh, AL_GAIN, v.gain);
    alSourcef(fresh, AL_PITCH, v.pitch);
    alSourcei(fresh, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::FreeSource(std::uint32_t source) {
    alSourceStop(source);
    // Detaching the buffer lets it be deleted once its clip goes.
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

}  // namespace engine
