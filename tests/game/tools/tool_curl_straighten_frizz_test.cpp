/*
 * Checks the curler, the straightener and the frizz tool, first on a single strand and then inside
 * the salon holder. The strand tests set curlFactor and frizzFactor, run one tool step through
 * StepOn and compare both factors, the bounce and the grabbed mark. They share one strand between
 * table rows, so each row has to put back whatever it changed. The salon tests go through the
 * holder's tool table instead, and look at what a stroke does around the hair: the steam at the
 * finger and the sound loop, from the first Action until touchUp.
 */
#include "game/tools/tool_curl_straighten_frizz.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/tools/curl_steam_particle.h"
#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/tool_comb.h"
#include "game/tools/tool_curl.h"
#include "game/tools/tool_frizz.h"
#include "game/tools/tool_straighten.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/tools/styling_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::Hair;

enum class Kind { kCurl, kStraighten, kFrizz };

// The last branch takes whatever is neither curl nor straighten, so a new Kind would be labelled
// frizz until it gets a branch here.
const char* NameOf(Kind k) {
    return k == Kind::kCurl ? "curl" : k == Kind::kStraighten ? "straighten" : "frizz";
}

// The tools are used as constructed, without Initialize or a holder, so Curl, Straighten and Frizz
// have to work from the finger, the strand and dt alone.
struct StylingToolsTest : ::testing::Test, styling_test::StylingFixture {
    // One strand step of a tool with the finger at a point of the strand's frame.
    void StepOn(Kind kind, Hair& h, Vector2 local, float dt) {
        // Computed from the strand's transform at this moment, so a test that moves the strand
        // must do so before calling StepOn.
        const Vector3 finger = Finger(h, local);
        switch (kind) {
            case Kind::kCurl:
                curl.Curl(finger, h, dt);
                break;
            case Kind::kStraighten:
                straighten.Straighten(finger, h, dt);
                break;
            case Kind::kFrizz:
                frizz.Frizz(finger, h, dt);
                break;
        }
    }
    game::ToolCurl curl;
    game::ToolStraighten straighten;
    game::ToolFrizz frizz;
};

TEST_F(StylingToolsTest, EachToolUndoesTheOtherFirstThenBuildsAndBouncesAtItsEnd) {
    struct Case {
        Kind tool;
        float curl, frizz, dt;
        float curlAfter, frizzAfter;
        bool bounced;
    };
    // The rows follow from two rates. Building, and either direction of the straightener's work,
    // runs at 0.6 a second: 0.5 s gives 0.3. The curler and the frizz tool remove the opposite
    // effect at 1.8 a second: 0.1 s takes 0.5 down to 0.32. Time left over in a step is not spent
    // on the second effect: frizz 0.1 is gone after about 0.06 s of a 0.5 s step, yet curl stays
    // 0.
    const Case cases[] = {
        {Kind::kCurl, 0.0f, 0.0f, 0.5f, 0.3f, 0.0f, false},
        {Kind::kCurl, 0.2f, 0.5f, 0.1f, 0.2f, 0.32f, false},   // frizz out first, fast
        {Kind::kCurl, 0.0f, 0.1f, 0.5f, 0.0f, 0.0f, false},    // never below 0
        {Kind::kCurl, 0.9f, 0.0f, 0.5f, 1.0f, 0.0f, true},     // saturates with a bounce
        {Kind::kCurl, 1.0f, 0.0f, 0.1f, 1.0f, 0.0f, true},     // at 1: only the bounce
        {Kind::kFrizz, 0.5f, 0.2f, 0.1f, 0.32f, 0.2f, false},  // curl out first, fast
        {Kind::kFrizz, 0.1f, 0.0f, 0.5f, 0.0f, 0.0f, false},
        {Kind::kFrizz, 0.0f, 0.0f, 0.5f, 0.0f, 0.3f, false},
        {Kind::kFrizz, 0.0f, 0.9f, 0.5f, 0.0f, 1.0f, true},
        {Kind::kFrizz, 0.0f, 1.0f, 0.1f, 0.0f, 1.0f, true},
        {Kind::kStraighten, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f, false},  // frizz first, gently
        {Kind::kStraighten, 0.5f, 0.0f, 0.5f, 0.2f, 0.0f, false},  // then curl
        {Kind::kStraighten, 0.2f, 0.0f, 0.5f, 0.0f, 0.0f, true},   // straight now: a bounce
        {Kind::kStraighten, 0.0f, 0.0f, 0.1f, 0.0f, 0.0f, true},   // straight already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << NameOf(c.tool) << " from curl " << c.curl << " frizz " << c.frizz);
        Hair& h = hair();
        // Also zeroes bounceFrame, so a positive value after the step can only come from this
        // row's tool.
        HangStraight(h, 1.2f);
        h.curlFactor = c.curl;
        h.frizzFactor = c.frizz;
        StepOn(c.tool, h, h.p[1], c.dt);
        EXPECT_NEAR(h.curlFactor, c.curlAfter, 1e-5f);
        EXPECT_NEAR(h.frizzFactor, c.frizzAfter, 1e-5f);
        EXPECT_EQ(h.bounceFrame > 0, c.bounced);
    }
}

TEST_F(StylingToolsTest, FrizzBuildsOnlyOnceTheCurlIsGone) {
    Hair& h = hair();
    HangStraight(h, 1.2f);
    h.curlFactor = 1.0f;
    const float dt = 1.0f / 60.0f;
    int frames = 0;
    // Each frame removes 1.8 / 60 = 0.03. After 33 frames 0.01 is left, and the 34th clamps it to
    // 0. The limit of 100 ends the loop if the curl stops falling.
    while (h.curlFactor > 0.0f && frames < 100) {
        EXPECT_EQ(h.frizzFactor, 0.0f) << "frame " << frames;
        StepOn(Kind::kFrizz, h, h.p[1], dt);
        ++frames;
    }
    EXPECT_EQ(frames, 34) << "1 / 1.8 per second, at 60 frames a second";
    StepOn(Kind::kFrizz, h, h.p[1], dt);
    // One frame's worth, 0.01. The tight tolerance also shows that the frame which finished the
    // curl added no frizz.
    EXPECT_NEAR(h.frizzFactor, 0.6f * dt, 1e-6f);
}

TEST_F(StylingToolsTest, HitOnlyNearTheFirstThreePointsWithinTheToolsRadius) {
    // Starting from curl 0.5, any hit changes the curl factor, whichever tool it is.
    struct Case {
        const char* what;
        Kind tool;
        bool held, shaved;
        Vector2 offsetFromP1;
        float depth;  // the strand's own z, behind the finger plane
        bool hit;
    };
    // Points hang 0.3 apart, so a sideways offset from p[1] is nearest to p[1] itself. The tip row
    // puts the finger on p[3], which is 0.3 from p[2] and so out of reach. In the depth row 0.1
    // and 0.19 are each below 0.2, but together they make about 0.215.
    const Case cases[] = {
        {"inside 0.2", Kind::kCurl, false, false, {0.19f, 0.0f}, 0.0f, true},
        {"outside 0.2", Kind::kCurl, false, false, {0.21f, 0.0f}, 0.0f, false},
        {"held: inside 0.4", Kind::kCurl, true, false, {0.39f, 0.0f}, 0.0f, true},
        {"held straightener: inside 0.4",
         Kind::kStraighten,
         true,
         false,
         {0.39f, 0.0f},
         0.0f,
         true},
        {"free straightener: outside 0.2",
         Kind::kStraighten,
         false,
         false,
         {0.21f, 0.0f},
         0.0f,
         false},
        {"the frizz tool keeps 0.2 when held",
         Kind::kFrizz,
         true,
         false,
         {0.21f, 0.0f},
         0.0f,
         false},
        {"frizz inside 0.2", Kind::kFrizz, false, false, {0.19f, 0.0f}, 0.0f, true},
        {"the tip never counts", Kind::kCurl, false, false, {0.0f, -0.6f}, 0.0f, false},
        {"depth counts: 3D distance", Kind::kCurl, false, false, {0.1f, 0.0f}, 0.19f, false},
        {"a shaved strand is left alone", Kind::kFrizz, false, true, {0.0f, 0.0f}, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hair& h = hair();
        HangStraight(h, 1.2f);
        const Vector3 at = h.transform()->localPosition();
        // Finger flattens its result to world z = 0, so pushing the strand back leaves a real gap
        // of c.depth between the two.
        h.transform()->SetLocalPosition({at.x, at.y, -c.depth});
        h.curlFactor = 0.5f;
        h.frizzFactor = 0.0f;
        h.isShaved = c.shaved;
        // Has to follow HangStraight, which clears this mark.
        h.wasGrabbedLastFrame = c.held;
        StepOn(c.tool, h, h.p[1] + c.offsetFromP1, 0.1f);
        // An exact comparison, since a miss must leave the factor untouched. A hit in 0.1 s moves
        // it by 0.06, or by 0.18 for the frizz tool.
        EXPECT_EQ(h.curlFactor != 0.5f, c.hit);
        // The curler and the straightener hold a strand they touch; the frizz tool does not.
        EXPECT_EQ(h.wasGrabbedLastFrame, c.held || (c.hit && c.tool != Kind::kFrizz));
        // HangStraight resets neither the position nor isShaved, so both are put back here for the
        // next row.
        h.transform()->SetLocalPosition({at.x, at.y, 0.0f});
        h.isShaved = false;
    }
}

// The whole salon side: the holder's table, the steam effect and the tool loops.
struct StylingInSalonTest : StylingToolsTest {
    void SetUp() override {
        game::testing::RegisterTestClip("Sounds/loop", 1.0f);
        game::testing::RegisterTestClip("Sounds/shave_action2", 1.0f);
        content::AddCurlSteamParticle();
        auto* soundsObject = engine::GameObject::Create("Sounds");
        sounds = soundsObject->AddComponent<game::ToolSounds>();
        // Holds pointers to the fields, so the assignment fills ToolSounds itself. Separate
        // sources let the test tell which tool's loop is playing.
        for (auto* field : {&sounds->curl, &sounds->straighten, &sounds->frizz}) {
            auto* source = soundsObject->AddComponent<engine::AudioSource>();
            source->SetClip(engine::AudioClip::Load("Sounds/loop"));
            source->SetLoop(true);
            *field = source;
        }
        // The holder was created in the fixture's constructor but sets up its tools only in this
        // first frame, so the clips, steam and sounds above have to exist before it.
        harness.Step();  // the holder builds and initializes its table
        steam =
            engine::GameObject::Find("CurlSteamParticle")->GetComponent<engine::ParticleSystem>();
    }
    game::ToolSounds* sounds = nullptr;
    engine::ParticleSystem* steam = nullptr;
};

// dynamic_cast gives null for a missing tool and for one of another type, so each line checks
// both.
TEST_F(StylingInSalonTest, TheHolderCarriesTheFourStylingTools) {
    EXPECT_NE(dynamic_cast<game::ToolComb*>(holder->toolImplementation(game::kComb)), nullptr);
    EXPECT_NE(dynamic_cast<game::ToolCurl*>(holder->toolImplementation(game::kCurl)), nullptr);
    EXPECT_NE(dynamic_cast<game::ToolStraighten*>(holder->toolImplementation(game::kStraighten)),
              nullptr);
    EXPECT_NE(dynamic_cast<game::ToolFrizz*>(holder->toolImplementation(game::kFrizz)), nullptr);
}

TEST_F(StylingInSalonTest, SteamFollowsTheFingerInFrontOfTheHairAndStopsOnLift) {
    ASSERT_NE(steam, nullptr);
    EXPECT_FALSE(steam->isPlaying()) << "the steam waits for a stroke";
    // Pairs each tool with a pointer to its ToolSounds member, which `sounds->*loop` reads below.
    const std::pair<game::ActiveTool, engine::Ref<engine::AudioSource> game::ToolSounds::*>
        tools[] = {{game::kCurl, &game::ToolSounds::curl},
                   {game::kStraighten, &game::ToolSounds::straighten},
                   {game::kFrizz, &game::ToolSounds::frizz}};
    for (const auto& [tool, loop] : tools) {
        SCOPED_TRACE(int(tool));
        game::SharedGameState::Instance().setActiveTool(tool);
        game::ToolImplementation* op = holder->toolImplementation(tool);
        // Far from every strand: the tool steams and hums all the same.
        const Vector3 a{2.0f, -1.0f, 0.0f}, b{2.5f, -0.5f, 0.0f};
        op->Action(a, a, 1.0f / 60.0f);
        EXPECT_TRUE(steam->isPlaying());
        EXPECT_EQ(steam->transform()->position(), Vector3(a.x, a.y, 0.3f));
        EXPECT_TRUE((sounds->*loop)->isPlaying());
        harness.Step();
        // The first argument is the finger now and the second where it was: the steam must move to
        // b, keeping z at 0.3 although the finger's z is 0.
        op->Action(b, a, 1.0f / 60.0f);
        EXPECT_EQ(steam->transform()->position(), Vector3(b.x, b.y, 0.3f));
        EXPECT_TRUE(steam->isPlaying());

        // The steam is checked before any further frame, because it stops at once, while the loop
        // gets a second to fade. The tools share one steam object, so stopping it here also means
        // that the next round has to start it again.
        holder->touchUp();
        EXPECT_FALSE(steam->isPlaying()) << "the finger lifted";
        harness.StepSeconds(1.0f);
        EXPECT_FALSE((sounds->*loop)->isPlaying()) << "the loop faded out";
    }
}

}  // namespace
