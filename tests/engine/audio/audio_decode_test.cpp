/*
 * Builds WAVE files byte by byte in memory and checks what the decoder makes of them: the clip's
 * shape and samples when the file is sound, a null clip and a log line when it is not. One test
 * puts such a file on disk and loads it by resource path, which brings in the search folders and
 * the clip cache, both shared state that it clears afterwards. The last test runs the engine's own
 * encoder and decoder back to back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decode.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_path.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// WAVE numbers are little-endian, so the lowest byte goes first: 16 becomes 10 00 00 00 in hex.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

// A RIFF WAVE file around the given sample bytes.
Bytes Wav(int format, int channels, int rate, int bits, const Bytes& data) {
    Bytes b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    Put32(b, std::uint32_t(36 + data.size()));
    for (char c : std::string("WAVEfmt "))
        b.push_back(std::uint8_t(c));
    Put32(b, 16);
    Put16(b, std::uint16_t(format));
    Put16(b, std::uint16_t(channels));
    Put32(b, std::uint32_t(rate));
    // Bytes per second: 22050 Hz mono at 16 bits gives 44100.
    Put32(b, std::uint32_t(rate * channels * bits / 8));
    // Bytes per frame, all channels together: stereo 32-bit gives 8.
    Put16(b, std::uint16_t(channels * bits / 8));
    Put16(b, std::uint16_t(bits));
    for (char c : std::string("data"))
        b.push_back(std::uint8_t(c));
    Put32(b, std::uint32_t(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioDecodeTest, ReadsSixteenBitAndFloatWave) {
    Bytes pcm;
    for (std::int16_t s : {0, 16384, -16384, 32767})
        Put16(pcm, std::uint16_t(s));
    // Format 1 is integer PCM. Full scale is 32768, so the second sample, 16384, reads as 0.5.
    auto mono = engine::DecodeWav("mono", Wav(1, 1, 22050, 16, pcm));
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 22050);
    EXPECT_EQ(mono->samples(), 4);
    EXPECT_FLOAT_EQ(mono->GetSample(1, 0), 0.5f);

    Bytes floats;
    for (float f : {0.25f, -0.75f}) {
        std::uint32_t u;
        // Copies the float's bit pattern, since a cast would convert the value to an integer.
        std::memcpy(&u, &f, 4);
        Put32(floats, u);
    }
    // Format 3 is IEEE float. Two values over two channels make a single frame, with -0.75 on the
    // right.
    auto stereo = engine::DecodeWav("stereo", Wav(3, 2, 44100, 32, floats));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->samples(), 1);
    EXPECT_FLOAT_EQ(stereo->GetSample(0, 1), -0.75f);
}

TEST(AudioDecodeTest, BadFilesGiveNothingAndALogLine) {
    Bytes pcm(8, 0);
    Bytes good = Wav(1, 1, 8000, 16, pcm);
    Bytes oversizedFmt = good;
    // Offset 16 holds the low byte of the chunk's length, after 12 bytes of RIFF header and the
    // 4-byte tag; 16 becomes 255 in a file of 52 bytes.
    oversizedFmt[16] = 0xFF;  // fmt chunk claims more bytes than the file has
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not riff", Bytes(64, 'x')},
        {"header only", Bytes(good.begin(), good.begin() + 20)},
        {"fmt too long", oversizedFmt},
        {"8-bit", Wav(1, 1, 8000, 8, pcm)},
        {"six channels", Wav(1, 6, 8000, 16, Bytes(12, 0))},
    };
    for (const auto& [name, bytes] : cases) {
        // A fresh capture for each case, so a line logged for one bad file can't satisfy the check
        // for the next.
        engine::LogCapture log;
        EXPECT_EQ(engine::DecodeWav(name, bytes), nullptr) << name;
        EXPECT_TRUE(log.Contains("[audio]")) << name;
    }
}

TEST(AudioDecodeTest, LoadFindsAWaveDataFileOnceAndReportsAMissingPathOnce) {
    auto dir = tress_test::UniqueTempPath("tress-audio-load");
    std::filesystem::create_directories(dir / "Sounds");
    Bytes pcm;
    for (int i = 0; i < 100; ++i)
        Put16(pcm, std::uint16_t(std::int16_t(i * 100)));
    Bytes file = Wav(1, 1, 8000, 16, pcm);
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before the clip is loaded.
    std::ofstream(dir / "Sounds" / "ding.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    engine::Resources::AddSearchFolder(dir.string());

    auto clip = engine::AudioClip::Load("Sounds/ding");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "ding");
    EXPECT_EQ(clip->samples(), 100);
    // Compares pointers: the second load must return the same clip object.
    EXPECT_EQ(engine::AudioClip::Load("Sounds/ding"), clip);  // kept, not decoded again

    engine::LogCapture log;
    EXPECT_EQ(engine::AudioClip::Load("Sounds/nothing_here"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load("Sounds/nothing_here"), nullptr);
    EXPECT_EQ(log.Count("no audio clip at 'Sounds/nothing_here'"), 1);

    // Search folders and loaded clips outlast the test, so both are dropped before the folder
    // itself is deleted.
    engine::Resources::ClearSearchFolders();
    engine::Resources::Clear();
    std::filesystem::remove_all(dir);
}

// What the build writes the game reads back sample for sample, in the file layout other tools
// expect of a float WAVE (an 18-byte format chunk and a fact chunk).
TEST(AudioDecodeTest, AWrittenWaveReadsBackExactly) {
    // Six samples divide evenly into one or two channels, giving six frames or three.
    const std::vector<float> samples = {0.0f, 0.25f, -0.5f, 1.0f, -1.0f, 0.125f};
    for (int channels : {1, 2}) {
        const Bytes bytes = engine::EncodeWav(samples, channels, 22050);
        // The 58 bytes are 12 of RIFF header, 8 + 18 of format chunk, 8 + 4 of fact chunk and 8 of
        // data header; each float then adds 4.
        EXPECT_EQ(bytes.size(), 58 + samples.size() * 4);
        // Offset 36 is the end of the format chunk's usual 16 bytes: two zero bytes say no
        // extension follows, then the fact chunk begins.
        EXPECT_EQ(std::memcmp(bytes.data() + 36, "\0\0fact", 6), 0);
        const auto clip = engine::DecodeWav("back", bytes);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->channels(), channels);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->floatData(), samples);
        EXPECT_FLOAT_EQ(clip->peak(), 1.0f);
    }
}

}  // namespace
