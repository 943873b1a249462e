// Scripted input: the text format, bad lines, and recording a session then playing it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "tests/support/temp_path.h"

namespace {

using engine::InputEvent;
using engine::InputScript;
using engine::KeyCode;
using engine::ScriptedEvent;

// Every event each frame applied, frame by frame, while the harness steps.
std::vector<ScriptedEvent> Observe(engine::HeadlessHarness& harness, int frames) {
    // Frames are numbered from 0 at the call, which matches script frames when Play was called
    // just before. Input's list is read after each Step because it holds that frame's events.
    std::vector<ScriptedEvent> seen;
    for (int f = 0; f < frames; ++f) {
        harness.Step();
        for (const InputEvent& e : engine::Input::frameEvents())
            seen.push_back({f, e});
    }
    return seen;
}

TEST(InputScriptTest, ParsesEveryKindAndSkipsBadLinesWithTheirNumber) {
    engine::LogCapture log;
    auto events = InputScript::Parse(
        "# a comment\n"
        "3 down 0 10.5 20\n"
        "\n"
        "1 key down Back\n"
        "4 move 1 11 21\r\n"
        "5 up 1 12 22\n"
        "6 scroll 0 -1.25\n"
        "7 key up Back\n"
        "x down 0 1 1\n"
        "8 down 12 1 1\n"
        "9 key down Banana\n"
        "10 wiggle 0 1 1\n"
        "11 down 0 nan 1\n");
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].frame, 1);  // sorted by frame
    EXPECT_EQ(events[0].event.kind, InputEvent::Kind::KeyDown);
    EXPECT_EQ(events[0].event.key, KeyCode::Back);
    EXPECT_EQ(events[1].event.kind, InputEvent::Kind::FingerDown);
    EXPECT_EQ(events[1].event.position, engine::Vector2(10.5f, 20));
    EXPECT_EQ(events[2].event.finger, 1);
    EXPECT_EQ(events[4].event.kind, InputEvent::Kind::Scroll);
    EXPECT_EQ(events[4].event.position.y, -1.25f);
    for (const char* line : {"line 9:", "line 10:", "line 11:", "line 12:", "line 13:"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Writing the events out and parsing them again must give equal events, so Format and Parse
    // have to change together.
    EXPECT_EQ(InputScript::Parse(InputScript::Format(events)), events);
}

TEST(InputScriptTest, RecordedSessionPlaysBackAsTheSameEventStream) {
    // Declared outside the block because the recording must outlive the first harness, which is
    // gone before the second one is made for playback.
    std::vector<ScriptedEvent> recorded, live;
    {
        engine::HeadlessHarness harness;
        InputScript::Reset();
        InputScript::StartRecording();
        // A live session: events arrive in the frames they happen in.
        engine::Input::QueueFingerDown(0, {100.25f, 200});
        harness.Step();
        engine::Input::QueueFingerMove(0, {110, 205.5f});
        engine::Input::QueueKey(KeyCode::Back, true);
        harness.Step();
        // A step with nothing queued leaves frame 2 empty, so playback must keep gaps and not just
        // order. The seven events fall as one in frame 0, two in frame 1 and four in frame 3.
        harness.Step();
        engine::Input::QueueFingerUp(0, {120, 210});
        // One third has no exact decimal form, so Format must write enough digits for the same
        // float to come back.
        engine::Input::QueueFingerDown(1, {1.0f / 3.0f, 7});
        engine::Input::Queue({InputEvent::Kind::Scroll, 0, {0.5f, -2}, KeyCode::None});
        engine::Input::QueueKey(KeyCode::Back, false);
        harness.Step();
        recorded = InputScript::StopRecording();
        ASSERT_EQ(recorded.size(), 7u);
        live = recorded;
    }
    const std::string text = InputScript::Format(recorded);
    engine::HeadlessHarness harness;
    InputScript::Reset();
    InputScript::Play(InputScript::Parse(text));
    // Five steps cover frames 0 to 3 and one more, which would show any event played late or
    // twice.
    auto played = Observe(harness, 5);
    EXPECT_EQ(played, live);
    EXPECT_FALSE(InputScript::isPlaying());
    EXPECT_EQ(engine::Input::touchCount(), 1);  // finger 1 is still down
    InputScript::Reset();
}

TEST(InputScriptTest, LoadRefusesWhatIsNotAScriptInOneLine) {
    const auto dir = tress_test::UniqueTempPath("tress-script-load");
    std::filesystem::create_directories(dir);
    // Each case is a file's name and bytes with the log text expected when it is refused. The
    // binary case gives its length explicitly because a plain C string would end at the embedded
    // zero byte. Unlike Parse, Load takes all or nothing: typo.txt has a good first line, yet its
    // two bad lines reject the whole file.
    const struct {
        std::string name, bytes;
        const char* logged;  // nullptr: it loads
    } cases[] = {
        {"good.txt", "# a comment\n\n3 tap Comb\n5 down 0 10 20\n", nullptr},
        {"binary.bin", std::string("3 tap \0\x1b[2J", 10), "it holds binary data"},
        {"typo.txt", "3 tap Comb\n4 jump\n5 flip 1\n", "2 line(s) do not parse, the first line 2"},
        {"noise.txt", std::string(600, '\x1b') + " x\n", "line 1: bad frame '\\x1b\\x1b"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        // Starts with one stale event, so the checks can see that a refused file empties the list
        // and that a good one replaces it, giving 2 events and not 3.
        std::vector<ScriptedEvent> events{ScriptedEvent{}};
        engine::LogCapture log;
        const bool loaded = InputScript::Load((dir / c.name).string(), events);
        EXPECT_EQ(loaded, c.logged == nullptr) << c.name;
        if (!c.logged) {
            EXPECT_EQ(events.size(), 2u);
            EXPECT_TRUE(log.lines().empty());
            continue;
        }
        EXPECT_TRUE(events.empty()) << c.name;
        ASSERT_EQ(log.lines().size(), 1u) << c.name;
        EXPECT_NE(log.lines()[0].text.find(c.logged), std::string::npos) << log.lines()[0].text;
        // The noise line holds 600 escape bytes, each shown as four characters in the log; in full
        // that would be 2400 characters.
        EXPECT_LT(log.lines()[0].text.size(), 300u) << "a long line is cut short";
    }
    engine::LogCapture log;
    std::vector<ScriptedEvent> events;
    EXPECT_FALSE(InputScript::Load(dir.string(), events));
    EXPECT_TRUE(log.Contains("it is a folder"));
    std::filesystem::remove_all(dir);
}

TEST(InputScriptTest, KeyNamesRoundTrip) {
    // Starts at 1 and stops before Count, so a key added to the enum without a name that maps back
    // fails here.
    for (int k = 1; k < int(KeyCode::Count); ++k)
        EXPECT_EQ(InputScript::KeyFromName(InputScript::KeyName(KeyCode(k))), KeyCode(k));
    EXPECT_EQ(InputScript::KeyFromName("None"), KeyCode::None);
}

}  // namespace
