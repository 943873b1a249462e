#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/sounds/character_voices.h"
#include "content/sounds/register_sounds.h"
#include "content/sounds/sound_names.h"
#include "content/sounds/synth.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"
#include "engine/platform/installed_data.h"
#include "engine/resources/resources.h"
#include "tests/support/temp_path.h"

namespace {

// Every clip path the game's code plays, written out as the code spells it.
std::vector<std::string> PathsTheGamePlays() {
    std::vector<std::string> paths;
    auto add = [&](const std::string& p) { paths.push_back("Sounds/" + p); };
    for (const char* s :
         {"comb_select", "curl_select", "straightener_select", "spray_select", "shower_select",
          "scissors_select", "hairdry_select", "grow_select", "frizz_select", "shave_select",
          "shampoo_select", "towel_select", "razor_select"})
        add(s);
    for (int i = 1; i <= 3; ++i) {
        add("comb_action_0" + std::to_string(i));
        add("towel_action_" + std::to_string(i));
        add("shampoo_action" + std::to_string(i));
        add("accessories/deco_take_" + std::to_string(i));
        add("accessories/deco_drop_" + std::to_string(i));
    }
    for (int i = 1; i <= 4; ++i)
        add("razor_action_" + std::to_string(i));
    for (int i = 1; i <= 5; ++i)
        add("shampoo_bubble_0" + std::to_string(i));
    for (const char* s :
         {"scissors_action", "camera_action", "shower_action3_2", "customer_enters",
          "photobooth_background_action", "ui_button_pressed", "ui_startbutton_pressed",
          "ui_page_swipe", "mq3_jingle", "mq3_drumloop", "shave_action2"})
        add(s);
    for (const char* p : {content::sounds::kShaverMotor, content::sounds::kBlowDryer,
                          content::sounds::kRunningWater, content::sounds::kGrowTonic,
                          content::sounds::kSpray, content::sounds::kCurlerSteam,
                          content::sounds::kStraightener, content::sounds::kFrizzTool,
                          content::sounds::kShampooLoop, content::sounds::kWaterOnHead})
        paths.push_back(p);
    add(std::string("OutdoorSounds/") + content::sounds::kOutdoorCar);
    add(std::string("OutdoorSounds/") + content::sounds::kOutdoorFootsteps);
    for (const char* c : content::kCastNames)
        for (const auto& row : content::VoiceRows(c))
            add("character_sounds/" + row.soundName);
    return paths;
}

double Rms(const engine::AudioClip& c) {
    double sum = 0.0;
    for (int i = 0; i < c.samples(); ++i)
        sum += std::pow(c.GetSample(i, 0), 2.0);
    // A clip with no samples gives 0/0, which is NaN and fails the "greater than" check, so an
    // empty clip counts as silent.
    return std::sqrt(sum / c.samples());
}

float Peak(const engine::AudioClip& c) {
    float m = 0.0f;
    for (int i = 0; i < c.samples(); ++i)
        m = std::max(m, std::fabs(c.GetSample(i, 0)));
    return m;
}

// How far a sample lands from where its two predecessors point: large for a step.
float StepAt(const std::vector<float>& s, std::size_t i) {
    const std::size_t n = s.size();
    // Adding n before subtracting keeps the unsigned index from going below zero, and the modulo
    // makes the buffer a ring: for i = 0 the predecessors are the last two samples. After 1 and 2
    // the line points to 3, so a sample of 3 scores 0 and a sample of 5 scores 2. The buffer must
    // not be empty.
    return std::fabs(s[i % n] - (2.0f * s[(i + n - 1) % n] - s[(i + n - 2) % n]));
}

// True when wrapping from the last sample to the first is no bigger a step than any inside.
bool JoinsWithoutAJump(const std::vector<float>& s) {
    float inside = 0.0f;
    // From index 2 on, both predecessors lie inside the buffer. Samples 0 and 1 look back across
    // the seam, so they are kept out of this maximum and compared with it below.
    for (std::size_t i = 2; i < s.size(); ++i)
        inside = std::max(inside, StepAt(s, i));
    return std::max(StepAt(s, 0), StepAt(s, 1)) <= inside;
}

// Fundamental frequency by autocorrelation over 2048 samples at the clip's middle; the shortest
// period that correlates nearly as well as the best, so an octave below does not win.
double PitchOfMiddle(const engine::AudioClip& c) {
    const int n = 2048, from = c.samples() / 2 - n / 2;
    // The lags cover pitches from 1000 Hz down to 80 Hz; at a rate of 44100 that is 44 to 551
    // samples. The second factor reads up to maxLag samples past the window, so the clip has to
    // reach that far beyond its middle.
    const int minLag = c.frequency() / 1000, maxLag = c.frequency() / 80;
    std::vector<double> r(std::size_t(maxLag + 1), 0.0);
    double best = 0.0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        for (int i = 0; i < n; ++i)
            r[std::size_t(lag)] +=
                double(c.GetSample(from + i, 0)) * c.GetSample(from + i + lag, 0);
        best = std::max(best, r[std::size_t(lag)]);
    }
    // Lags rise, so the first peak within 90% of the best is the shortest period. A tone repeating
    // every 100 samples also matches at 200, but 100 is met first. The two end lags are skipped
    // because a peak needs a neighbour on both sides.
    for (int lag = minLag + 1; lag < maxLag; ++lag) {
        double v = r[std::size_t(lag)];
        if (v >= 0.9 * best && v >= r[std::size_t(lag - 1)] && v >= r[std::size_t(lag + 1)])
            return double(c.frequency()) / lag;
    }
    return 0.0;
}

// How loud a clip sounds while it sounds, in dBFS: the power of its 50 ms windows that are within
// 20 dB of its loudest one (a short blip and a long loop compare fairly; silence does not count).
double Loudness(const engine::AudioClip& c) {
    const int w = c.frequency() / 20;
    std::vector<double> windows;
    for (int from = 0; from + w <= std::max(c.samples(), w); from += w) {
        double sum = 0.0;
        for (int i = from; i < std::min(from + w, c.samples()); ++i)
            sum += std::pow(c.GetSample(i, 0), 2.0);
        windows.push_back(sum / w);
    }
    const double top = *std::max_element(windows.begin(), windows.end());
    double sum = 0.0;
    int n = 0;
    for (double p : windows)
        if (p >= top * 0.01) sum += p, ++n;
    return 10.0 * std::log10(sum / n);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Share of the power of 2048 samples at the clip's middle that lies between lo and hi Hz.
double BandShare(const engine::AudioClip& c, double lo, double hi) {
    const int n = 2048, from = std::max(0, c.samples() / 2 - n / 2);
    double all = 0.0;  // by Parseval, the power of all bins from the samples themselves
    for (int i = 0; i < n && from + i < c.samples(); ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / n);
        all += std::pow(hann * c.GetSample(from + i, 0), 2.0) * n / 2.0;
    }
    double band = 0.0;
    const int first = int(lo * n / c.frequency()), last = int(hi * n / c.frequency());
    for (int k = std::max(1, first); k < last; ++k) {
        double re = 0.0, im = 0.0;
        for (int i = 0; i < n && from + i < c.samples(); ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / n);
            const double x = hann * c.GetSample(from + i, 0);
            re += x * std::cos(2.0 * M_PI * k * i / n);
            im -= x * std::sin(2.0 * M_PI * k * i / n);
        }
        band += re * re + im * im;
    }
    return band / all;
}

struct SoundsTest : ::testing::Test {
    void SetUp() override { content::RegisterSounds(); }
    void TearDown() override { engine::Resources::Clear(); }
};

TEST_F(SoundsTest, EveryClipTheGamePlaysIsThereAudibleAndSoft) {
    for (const std::string& path : PathsTheGamePlays()) {
        auto clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(Rms(*clip), 0.02) << path << " is silent";
        EXPECT_LE(Peak(*clip), 0.75f) << path << " is too loud";
        EXPECT_EQ(clip->name(), path.substr(path.rfind('/') + 1));
        // Loops may run a hundredth of a second outside one to three seconds. They are not held to
        // quiet ends, because their last sample runs on into the first; the seam has its own test.
        if (content::IsLoopSound(path)) {
            EXPECT_GE(clip->length(), 0.99f) << path;
            EXPECT_LE(clip->length(), 3.01f) << path;
        } else {
            EXPECT_LE(clip->length(), 3.0f) << path;
            // Starts and ends at rest: no click when it begins or ends.
            EXPECT_LT(std::fabs(clip->GetSample(0, 0)), 0.01f) << path;
            EXPECT_LT(std::fabs(clip->GetSample(clip->samples() - 1, 0)), 0.01f) << path;
        }
    }
}

TEST_F(SoundsTest, LoopsJoinWithoutAJumpAtTheSeam) {
    int loops = 0;
    for (const std::string& path : content::SoundPaths()) {
        if (!content::IsLoopSound(path)) continue;
        ++loops;
        auto clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(JoinsWithoutAJump(clip->floatData())) << path;
        // Started from silence it begins at rest: no larger a step than it makes inside.
        const auto& s = clip->floatData();
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s[0]), largestStep) << path;
    }
    EXPECT_GE(loops, 14);  // ten salon loops, the shaver's touch, the drum loop, the street

    // The check itself: the same kind of noise bed, cut without a crossfade, jumps.
    content::synth::Rng rng(4u);
    content::synth::Buffer cut = content::synth::Silence(1.0f);
    content::synth::Noise bed;
    bed.seconds = 1.0f;
    bed.attack = bed.release = 0.0f;
    bed.cutoff0 = bed.cutoff1 = 500.0f;
    bed.filter = content::synth::Filter::kLow;
    content::synth::AddNoise(cut, 0.0f, bed, rng);
    EXPECT_FALSE(JoinsWithoutAJump(cut));
}

TEST_F(SoundsTest, ClipsAreTheSameOnEveryRunAndKeptBetweenScenes) {
    auto first = engine::AudioClip::Load("Sounds/loops/running_water");
    std::vector<float> samples = first->floatData();
    const engine::AudioClip* made = first.get();
    // The test's own reference has to go first; while it is held the clip is in use, and surviving
    // the unload would prove nothing. The bare pointer is only compared, not followed.
    first.reset();
    engine::Resources::UnloadUnusedAssets();  // what the loader does between scenes
    EXPECT_EQ(engine::AudioClip::Load("Sounds/loops/running_water").get(), made)
        << "kept, not synthesised again";
    engine::Resources::Clear();  // a fresh registry makes it again
    content::RegisterSounds();
    auto again = engine::AudioClip::Load("Sounds/loops/running_water");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->floatData(), samples);
}

TEST_F(SoundsTest, EachCharacterHasItsOwnVoiceForEveryAnimationThatSpeaks) {
    const std::set<std::string> speaking = {"enter",           "blink",        "reaction1",
                                            "razor_start",     "shower_start", "style_start",
                                            "face_spray_start"};
    std::vector<double> pitches;
    for (const char* character : content::kCastNames) {
        std::set<std::string> covered;
        for (const auto& row : content::VoiceRows(character)) {
            covered.insert(row.animationName);
            EXPECT_TRUE(engine::Resources::Exists("Sounds/character_sounds/" + row.soundName))
                << row.soundName;
        }
        // Comparing whole sets catches a missing animation as well as one that should not speak.
        EXPECT_EQ(covered, speaking) << character;
        // The pitch of the middle of the "ooh": every voice sits apart from the others.
        auto ooh = engine::AudioClip::Load("Sounds/character_sounds/" +
                                           content::VoiceSoundNames(character)[3]);
        ASSERT_NE(ooh, nullptr);
        pitches.push_back(PitchOfMiddle(*ooh));
    }
    // Once sorted, comparing neighbours is enough to cover all pairs. Voices at 200 and 208 Hz
    // give 1.04 and fail, while 200 and 212 Hz give 1.06 and pass.
    std::sort(pitches.begin(), pitches.end());
    for (std::size_t i = 1; i < pitches.size(); ++i)
        EXPECT_GT(pitches[i] / pitches[i - 1], 1.05) << "two voices sound alike";
    EXPECT_TRUE(content::VoiceSoundNames("Nobody").empty());
}

// Voices, tool blips and tool loops sit within 6 dB of each other, so neither drowns the other
// (a blink's "pip" is meant to be quiet and does not count).
TEST_F(SoundsTest, VoicesAndToolsAreWithinSixDecibelsOfEachOther) {
    std::vector<double> voices, blips, loops;
    for (const std::string& path : PathsTheGamePlays()) {
        auto clip = engine::AudioClip::Load(path);
        ASSERT_NE(clip, nullptr) << path;
        const double loud = Loudness(*clip);
        if (path.find("character_sounds/") != std::string::npos) {
            if (!path.ends_with("_pip")) voices.push_back(loud);
        } else if (content::IsLoopSound(path) && path.find("Sounds/loops/") == 0) {
            loops.push_back(loud);
        } else if (path.find("_select") != std::string::npos ||
                   path.find("_action") != std::string::npos) {
            blips.push_back(loud);
        }
    }
    ASSERT_FALSE(voices.empty() || blips.empty() || loops.empty());
    const double groups[] = {Median(voices), Median(blips), Median(loops)};
    const auto [quietest, loudest] = std::minmax_element(std::begin(groups), std::end(groups));
    EXPECT_LT(*loudest - *quietest, 6.0) << "voices " << groups[0] << " dBFS, tool blips "
                                         << groups[1] << ", tool loops " << groups[2];
}

// A voice, not a tone: the same speaker's vowels differ by where their formants put the energy.
// "ee" (the giggle's "hee") carries far more near 3 kHz than "oo"; "ah" (the "ha-ha") more near
// 1 kHz than "oo".
TEST_F(SoundsTest, TheVowelsOfAVoiceAreShapedByTheirFormants) {
    for (const char* character : {"Pako", "Zara"}) {
        const std::string p = "Sounds/character_sounds/" + [&] {
            std::string lower = character;
            lower[0] = char(std::tolower(lower[0]));
            return lower;
        }();
        auto ee = engine::AudioClip::Load(p + "_giggle_1");
        auto ah = engine::AudioClip::Load(p + "_giggle_2");
        auto oo = engine::AudioClip::Load(p + "_ooh");
        ASSERT_TRUE(ee && ah && oo);
        EXPECT_GT(BandShare(*ee, 2500, 3600), 4.0 * BandShare(*oo, 2500, 3600)) << character;
        EXPECT_GT(BandShare(*ah, 800, 1300), 2.0 * BandShare(*oo, 800, 1300)) << character;
    }
}

// The game reads the sounds the build made from its data folder; a damaged file there is logged
// and the sound made again instead, and a folder with none makes them all.
TEST_F(SoundsTest, SoundsAreReadFromTheDataFolderAndADamagedOneIsMadeAgain) {
    const auto dir = tress_test::UniqueTempPath("tress-baked-sounds");
    std::filesystem::create_directories(dir / "Sounds");
    const std::vector<float> marked = {0.0f, 0.5f, -0.5f, 0.0f};
    const auto wav = engine::EncodeWav(marked, 1, content::synth::kRate);
    std::ofstream(dir / "Sounds/comb_select.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), std::streamsize(wav.size()));
    std::ofstream(dir / "Sounds/curl_select.wav") << "RIFF, but only just";
    engine::InstalledData::SetFolder(dir.string());
    {
        engine::LogCapture log;
        auto read = engine::AudioClip::Load("Sounds/comb_select");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->floatData(), marked) << "read, not made";
        auto damaged = engine::AudioClip::Load("Sounds/curl_select");
        ASSERT_NE(damaged, nullptr);
        EXPECT_GT(damaged->length(), 0.1f) << "made again";
        EXPECT_TRUE(log.Contains("[audio] 'curl_select'"));
        auto absent = engine::AudioClip::Load("Sounds/spray_select");
        ASSERT_NE(absent, nullptr);
        EXPECT_GT(absent->length(), 0.1f);
    }
    engine::InstalledData::SetFolder("");
    std::filesystem::remove_all(dir);
}

}  // namespace
