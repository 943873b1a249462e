/*
 * Turns raw samples or a .wav data file into clips. Both factories run the same shape check first,
 * and a clip gets its id only after passing it. Load asks the resource registry, then falls back
 * to decoding a file and registers the result under the bare path. The id ties a clip to whatever
 * a backend uploaded for it, which the destructor asks the audio system to drop.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "engine/audio/audio_decode.h"
#include "engine/audio/audio_system.h"
#include "engine/core/global_reset.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Counts up from 1 and takes no id back, so a new clip cannot be mistaken for a dead one; 0 stays
// the value of a clip not yet numbered.
std::atomic<std::uint64_t> gNextId{1};

// The channel test comes first because the frame test divides by channels. No samples at all is a
// valid shape: a clip of 0 frames.
bool CheckShape(const std::string& name, std::size_t count, int channels, int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("[audio] clip '" + name + "': " + std::to_string(channels) +
                   " channels (1 or 2 are supported)");
        return false;
    }
    if (frequency < 1 || frequency > 384000) {
        Log::Error("[audio] clip '" + name + "': bad sample rate " + std::to_string(frequency));
        return false;
    }
    // Seven stereo samples leave 7 % 2 = 1 and are refused. The upper bound is the largest int,
    // since frames_ is one.
    if (count % std::size_t(channels) != 0 || count / std::size_t(channels) > 0x7fffffffu) {
        Log::Error("[audio] clip '" + name + "': sample count is not a whole number of frames");
        return false;
    }
    return true;
}

// "Sounds/comb_select" gives "comb_select"; a path without a slash comes back whole.
std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, std::vector<float> samples,
                                                int channels, int frequency) {
    if (!CheckShape(name, samples.size(), channels, frequency)) return nullptr;
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = int(samples.size() / std::size_t(channels));
    clip->format_ = SampleFormat::kFloat32;
    // A NaN would pass the clamp and poison the mix: it plays as silence.
    for (float& s : samples)
        s = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    clip->float_ = std::move(samples);
    clip->id_ = gNextId++;
    return clip;
}

// No clamping pass here, unlike FromFloat: each 16-bit value already lands in [-1, 1) when divided
// by 32768.
std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, std::vector<std::int16_t> samples,
                                                int channels, int frequency) {
    if (!CheckShape(name, samples.size(), channels, frequency)) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = int(samples.size() / std::size_t(channels));
    clip->format_ = SampleFormat::kInt16;
    clip->int16_ = std::move(samples);
    clip->id_ = gNextId++;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    if (auto clip = Resources::Load<AudioClip>(path)) return clip;
    struct Decoder {
        const char* extension;
        std::shared_ptr<AudioClip> (*decode)(std::string, std::span<const std::uint8_t>);
    };
    static const Decoder kDecoders[] = {{".wav", &DecodeWav}};
    for (const Decoder& d : kDecoders) {
        auto file = Resources::Load<TextAsset>(std::string(path) + d.extension);
        if (!file) continue;
        // A file that fails to decode is treated like a missing one and ends in the warning below.
        auto clip = d.decode(LastPart(path), file->bytes);
        if (clip) {
            Resources::Register<AudioClip>(std::string(path), clip);
            return clip;
        }
    }
    // Once per path: a missing clip is asked for again on every tap.
    static std::set<std::string, std::less<>> reported;
    // The static makes the hook register once, on the first miss; a reset then lets each path be
    // reported again.
    static const bool reset = GlobalReset::Register([] { reported.clear(); });
    (void)reset;
    if (reported.find(path) == reported.end()) {
        reported.emplace(path);
        Log::Warning("[audio] no audio clip at '" + std::string(path) + "'");
    }
    return nullptr;
}

AudioClip::~AudioClip() {
    AudioSystem::OnClipDestroyed(id_);
}

// Frame 3, channel 1 of a stereo clip is index 3 * 2 + 1 = 7. Nothing checks the range.
float AudioClip::GetSample(int frame, int channel) const {
    std::size_t i = std::size_t(frame) * std::size_t(channels_) + std::size_t(channel);
    return format_ == SampleFormat::kFloat32 ? float_[i] : float(int16_[i]) / 32768.0f;
}

}  // namespace engine
