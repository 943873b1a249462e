/*
 * Plays clips on an audio source against a backend that makes no sound, with time moved on by 10
 * ms frames. The fixture installs the backend in the audio system and keeps a plain pointer to it,
 * so tests can read what reached the device as well as what the source reports. Most checks follow
 * one pattern: set a clip, play, step to just before or after an expected moment, and ask whether
 * the source still plays. Clip shapes are checked separately, without a fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A clip of the given length at 1000 Hz, so lengths are exact.
std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "tone") {
    // One sample per millisecond: 0.5 s makes 500 frames.
    return AudioClip::FromFloat(name, std::vector<float>(std::size_t(seconds * 1000.0f), 0.25f), 1,
                                1000);
}

struct AudioFixture : ::testing::Test {
    engine::HeadlessHarness harness{1.0f / 100.0f};
    // Not owned: the audio system holds the backend, so this pointer is for use only until
    // TearDown replaces it.
    engine::NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        auto b = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move below, which leaves b empty.
        backend = b.get();
        engine::AudioSystem::SetBackend(std::move(b));
        source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The listener's volume is static and would carry over into the next test.
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioSystem::SetBackend(nullptr);
    }
};

TEST_F(AudioFixture, PlayStateFollowsGameTimeScaledByPitch) {
    struct Case {
        float length, pitch;
        bool loop;
        float stillPlayingAt, stoppedAt;  // seconds after Play; stoppedAt < 0: never
    };
    // A clip lasts its length divided by pitch: 0.5 s at pitch 2 ends at 0.25 s, at pitch 0.5
    // after a full second. The looping case runs 3 s, six times its length.
    const Case cases[] = {
        {0.5f, 1.0f, false, 0.48f, 0.5f},
        {0.5f, 2.0f, false, 0.23f, 0.25f},
        {0.5f, 0.5f, false, 0.98f, 1.0f},
        {0.5f, 1.0f, true, 3.0f, -1.0f},
    };
    for (const Case& c : cases) {
        source->SetClip(Clip(c.length));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->Play();
        harness.StepSeconds(c.stillPlayingAt);
        EXPECT_TRUE(source->isPlaying()) << c.length << " s at pitch " << c.pitch;
        if (c.stoppedAt >= 0.0f) {
            // Steps only the difference, 0.02 s or two frames, because time already stands at the
            // first check.
            harness.StepSeconds(c.stoppedAt - c.stillPlayingAt);
            EXPECT_FALSE(source->isPlaying()) << c.length << " s at pitch " << c.pitch;
            EXPECT_FLOAT_EQ(source->time(), 0.0f);
        } else {
            EXPECT_LT(source->time(), c.length);  // wrapped round, not run on
        }
        source->Stop();
        source->SetPitch(1.0f);
    }
}

TEST_F(AudioFixture, PitchChangeMidwayKeepsThePositionPlayedSoFar) {
    source->SetClip(Clip(1.0f));
    source->Play();
    harness.StepSeconds(0.5f);
    source->SetPitch(2.0f);  // the remaining 0.5 s of clip take 0.25 s
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    // By now 0.5 + 0.2 * 2 = 0.9 s of the clip has played; another 0.06 s at double speed would
    // pass its 1 s end.
    harness.StepSeconds(0.06f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(Clip(1.0f));
    source->SetEnabled(false);
    engine::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("[audio] can not play a disabled audio source"));
}

TEST_F(AudioFixture, StopClipChangeAndDeactivationEndPlayback) {
    source->SetClip(Clip(1.0f));
    source->Play();
    // Ten frames move the position to about 0.1 s, so the zero expected after Stop is a real
    // rewind.
    harness.Step(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->Play();
    source->SetClip(Clip(1.0f, "other"));
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, VolumesAreClampedAndTheMasterReachesTheBackend) {
    // Each pair is the volume set and the volume expected, below, inside and above the range 0 to
    // 1.
    const float cases[][2] = {{-0.5f, 0.0f}, {0.3f, 0.3f}, {1.7f, 1.0f}};
    for (const auto& c : cases) {
        source->SetVolume(c[0]);
        EXPECT_FLOAT_EQ(source->volume(), c[1]);
        engine::AudioListener::SetVolume(c[0]);
        // The master volume is looked for at the backend after a frame has run, while the source's
        // own volume reads back at once.
        harness.Step();
        EXPECT_FLOAT_EQ(backend->masterVolume, c[1]);
    }
}

TEST_F(AudioFixture, TheBackendHearsEachStartOnceAndTheNaturalEnd) {
    source->SetClip(Clip(0.1f));
    source->Play();
    // Five times the clip's length, which leaves room for a repeated start or stop to show up in
    // the counts.
    harness.StepSeconds(0.5f);
    EXPECT_EQ(backend->starts, 1);
    EXPECT_EQ(backend->stops, 1);  // the clip ended: the device is told so
}

TEST(AudioClipShapeTest, RefusesShapesNoDeviceCanPlay) {
    engine::LogCapture log;
    EXPECT_EQ(AudioClip::FromFloat("a", std::vector<float>(6), 3, 44100), nullptr);
    EXPECT_EQ(AudioClip::FromFloat("b", std::vector<float>(6), 1, 0), nullptr);
    // Five samples can't be shared evenly between two channels.
    EXPECT_EQ(AudioClip::FromInt16("c", std::vector<std::int16_t>(5), 2, 44100), nullptr);
    EXPECT_EQ(log.Count("[audio]"), 3);
    // Eight samples over two channels are four frames, and 4 / 8000 is 0.0005 s.
    auto ok = AudioClip::FromInt16("d", std::vector<std::int16_t>(8, 16384), 2, 8000);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->samples(), 4);
    EXPECT_FLOAT_EQ(ok->length(), 0.0005f);
    EXPECT_FLOAT_EQ(ok->GetSample(3, 1), 0.5f);
}

}  // namespace
