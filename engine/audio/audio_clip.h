#pragma once
// AudioClip: PCM samples (16-bit or float, mono or stereo) with their rate. Clips are made by
// content/ code or decoded from .wav data files, and loaded by resource path.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SampleFormat { kInt16, kFloat32 };

class AudioClip {
public:
    // Interleaved samples; nullptr (with a log line) for a channel count other than 1 or 2, a
    // rate outside 1..384000 Hz, or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, std::vector<float> samples,
                                                int channels, int frequency);
    static std::shared_ptr<AudioClip> FromInt16(std::string name, std::vector<std::int16_t> samples,
                                                int channels, int frequency);

    // The clip registered under path, else the data file path + ".wav" decoded (and
    // kept under path). Empty, with one log line per path, when neither exists or decodes.
    static std::shared_ptr<AudioClip> Load(std::string_view path);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }  // last part of the path, "comb_select"
    void SetName(std::string name) { name_ = std::move(name); }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // samples per second per channel
    int samples() const { return frames_; }       // sample frames (per channel)
    float length() const { return float(frames_) / float(frequency_); }  // seconds
    SampleFormat format() const { return format_; }
    float peak() const { return peak_; }  // the loudest sample's magnitude, 0..1

    // One sample in [-1, 1]; frame and channel must be in range.
    float GetSample(int frame, int channel) const;
    const std::vector<std::int16_t>& int16Data() const { return int16_; }  // kInt16 only
    const std::vector<float>& floatData() const { return float_; }         // kFloat32 only

    // Unique for the process; backends key their uploaded buffers by it.
    std::uint64_t id() const { return id_; }

private:
    AudioClip() = default;
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    SampleFormat format_ = SampleFormat::kFloat32;
    float peak_ = 0.0f;
    std::vector<std::int16_t> int16_;
    std::vector<float> float_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
