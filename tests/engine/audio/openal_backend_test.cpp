#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_decode.h"
#include "engine/audio/openal_audio_backend.h"

namespace {

std::shared_ptr<engine::AudioClip> Sine(float seconds, float hz, float amplitude) {
    const int rate = 22050;
    std::vector<float> s(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * float(i) / rate);
    return engine::AudioClip::FromFloat("sine", std::move(s), 1, rate);
}

// The real OpenAL calls on OpenAL Soft's silent driver (unless the caller chose a driver).
TEST(OpenALBackendTest, VoicesPlayStopAndOutliveTheirClips) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto backend = engine::OpenALAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "no OpenAL device on this machine";
    int voice = backend->CreateVoice();
    ASSERT_GE(voice, 0);
    backend->SetParams(voice, 0.5f, 1.0f, true);
    {
        auto clip = Sine(0.5f, 440.0f, 0.5f);
        backend->Start(voice, clip, 0.1f);
    }  // the voice keeps the clip's samples until it plays something else
    EXPECT_TRUE(backend->IsVoiceSounding(voice));
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsVoiceSounding(voice));

    auto stereo =
        engine::AudioClip::FromInt16("pcm", std::vector<std::int16_t>(2000, 1000), 2, 8000);
    backend->Start(voice, stereo, 0.0f);
    EXPECT_TRUE(backend->IsVoiceSounding(voice));
    backend->DestroyVoice(voice);
    EXPECT_FALSE(backend->IsVoiceSounding(voice));
    backend->DestroyVoice(voice);  // twice is harmless
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double Rms(const engine::AudioClip& clip, int from, int to) {
    double sum = 0.0;
    for (int i = from; i < to; ++i)
        for (int c = 0; c < clip.channels(); ++c)
            sum += std::pow(clip.GetSample(i, c), 2.0);
    return std::sqrt(sum / double((to - from) * clip.channels()));
}

// The whole path to a speaker: the game plays a clip through OpenAL Soft's wave-file driver, in
// a fresh process so the driver choice is read before any device opens.
TEST(OpenALWaveDriverTest, AClipPlayedByTheGameIsFoundInTheWrittenFile) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tress_wave_driver_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto conf = dir / "alsoft.conf", out = dir / "out.wav";
    std::filesystem::remove(out);
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << out.string() << "\n";

    const std::string command = "env -u ALSOFT_DRIVERS ALSOFT_CONF='" + conf.string() + "' '" +
                                TRESS_BINARY +
                                "' --sound-check --sound-clip Sounds/mq3_jingle > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    auto written = engine::DecodeWav("out", ReadFile(out));
    ASSERT_NE(written, nullptr);
    // The jingle is 2.7 s long; the file holds it, plus the device's start-up and a short tail.
    EXPECT_GT(written->length(), 2.6f);
    EXPECT_LT(written->length(), 5.0f);
    const int rate = written->frequency();
    double playing = Rms(*written, 0, int(2.0f * float(rate)));
    double tail = Rms(*written, written->samples() - rate / 10, written->samples());
    EXPECT_GT(playing, 0.03);  // the jingle's own RMS is about 0.16 before the device's mixing
    EXPECT_LT(tail, playing * 0.2);
    std::filesystem::remove_all(dir);
}

}  // namespace
