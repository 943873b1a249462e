/*
 * Turns lines of text into timed input events and back, and exchanges those events with Input
 * frame by frame. Parse and Format are the two directions of the text form; Load and Save add the
 * file access. Play and StartRecording just set up the shared gState, and FrameTick does the work:
 * it applies the events that are due, then copies the frame's events into the recording. Playback
 * walks its list with one index, so the list must be in ascending frame order, which Parse
 * ensures.
 */
#include "engine/platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

struct State {
    std::vector<ScriptedEvent> playing;
    std::size_t next = 0;
    int playFrame = -1;  // frames since Play; -1 = not playing
    bool recording = false;
    int recordFrame = 0;
    std::vector<ScriptedEvent> recorded;
};
State gState;

// Indexed by the KeyCode value, so the order here must follow the enum; the assert below compares
// the counts, not the order. The spellings are part of the script format: after a rename, saved
// lines with the old name are skipped as unknown keys.
constexpr const char* kKeyNames[] = {
    "None",   "Back",   "Return", "Space",   "Tab",      "Backspace", "F11",         "Left",
    "Right",  "Up",     "Down",   "LeftAlt", "RightAlt", "LeftShift", "LeftControl", "A",
    "B",      "C",      "D",      "E",       "F",        "G",         "H",           "I",
    "J",      "K",      "L",      "M",       "N",        "O",         "P",           "Q",
    "R",      "S",      "T",      "U",       "V",        "W",         "X",           "Y",
    "Z",      "Alpha0", "Alpha1", "Alpha2",  "Alpha3",   "Alpha4",    "Alpha5",      "Alpha6",
    "Alpha7", "Alpha8", "Alpha9"};
static_assert(std::size(kKeyNames) == std::size_t(KeyCode::Count), "a name for every key");

// strtof needs a terminated string, hence the copy. The whole word must be used up, so "12px"
// fails, and the empty check is needed because "" leaves end on the terminator as a full match
// does. "nan", "inf" and magnitudes of 1e7 or more are refused too. out is written even on
// failure.
bool ParseFloat(std::string_view s, float& out) {
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end && *end == '\0' && !copy.empty() && std::isfinite(out) && std::fabs(out) < 1e7f;
}

// The whole word must be a number within lo..hi, both ends included: "12a" leaves p short of the
// end and fails, and from_chars takes no leading '+'.
bool ParseInt(std::string_view s, int lo, int hi, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

// The views point into line's text and are valid only as long as it is. Runs of blanks yield no
// empty words, and '\r' counts as a blank, so files with CRLF line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// One line to an event; an empty string on success, else what is wrong.
std::string ParseLine(const std::vector<std::string_view>& w, ScriptedEvent& out) {
    if (w.size() < 2) return "too few fields";
    if (!ParseInt(w[0], 0, 100000000, out.frame)) return "bad frame '" + std::string(w[0]) + "'";
    const std::string_view verb = w[1];
    InputEvent& e = out.event;
    if (verb == "down" || verb == "move" || verb == "up") {
        // The exact counts refuse trailing words, so a '#' remark after an event makes the line a
        // bad one.
        if (w.size() != 5) return "a finger event needs: frame verb finger x y";
        e.kind = verb == "down"   ? InputEvent::Kind::FingerDown
                 : verb == "move" ? InputEvent::Kind::FingerMove
                                  : InputEvent::Kind::FingerUp;
        if (!ParseInt(w[2], 0, Input::kMaxFingers - 1, e.finger)) return "bad finger";
        if (!ParseFloat(w[3], e.position.x) || !ParseFloat(w[4], e.position.y))
            return "bad position";
        return {};
    }
    if (verb == "key") {
        if (w.size() != 4 || (w[2] != "down" && w[2] != "up"))
            return "a key event needs: frame key down|up name";
        e.kind = w[2] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = InputScript::KeyFromName(w[3]);
        if (e.key == KeyCode::None) return "unknown key '" + std::string(w[3]) + "'";
        return {};
    }
    if (verb == "rdown" || verb == "rup") {
        if (w.size() != 4) return "a right-button event needs: frame rdown|rup x y";
        e.kind =
            verb == "rdown" ? InputEvent::Kind::RightButtonDown : InputEvent::Kind::RightButtonUp;
        if (!ParseFloat(w[2], e.position.x) || !ParseFloat(w[3], e.position.y))
            return "bad position";
        return {};
    }
    if (verb == "scroll") {
        if (w.size() != 4) return "a scroll event needs: frame scroll dx dy";
        e.kind = InputEvent::Kind::Scroll;
        // The delta travels in position, and Format reads it back from there.
        if (!ParseFloat(w[2], e.position.x) || !ParseFloat(w[3], e.position.y))
            return "bad scroll delta";
        return {};
    }
    return "unknown event '" + std::string(verb) + "'";
}

std::string Number(float v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : "0";
}

}  // namespace

bool ScriptedEvent::operator==(const ScriptedEvent& o) const {
    return frame == o.frame && event.kind == o.event.kind && event.finger == o.event.finger &&
           event.position == o.event.position && event.key == o.event.key;
}

std::vector<ScriptedEvent> InputScript::Parse(std::string_view text) {
    std::vector<ScriptedEvent> out;
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNo;
        auto words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        ScriptedEvent ev;
        std::string error = ParseLine(words, ev);
        if (!error.empty()) {
            Log::Warning("[script] line " + std::to_string(lineNo) + ": " + error + " (skipped)");
            continue;
        }
        out.push_back(ev);
    }
    // Playback walks forward; keep frames in order, events of a frame as written.
    std::stable_sort(out.begin(), out.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.frame < b.frame;
    });
    return out;
}

std::string InputScript::Format(const std::vector<ScriptedEvent>& events) {
    std::string out = "# tress input script: frame event ...\n";
    for (const ScriptedEvent& s : events) {
        const InputEvent& e = s.event;
        out += std::to_string(s.frame) + " ";
        switch (e.kind) {
            case InputEvent::Kind::FingerDown:
            case InputEvent::Kind::FingerMove:
            case InputEvent::Kind::FingerUp:
                out += e.kind == InputEvent::Kind::FingerDown   ? "down "
                       : e.kind == InputEvent::Kind::FingerMove ? "move "
                                                                : "up ";
                out += std::to_string(e.finger) + " " + Number(e.position.x) + " " +
                       Number(e.position.y);
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                out += std::string("key ") +
                       (e.kind == InputEvent::Kind::KeyDown ? "down " : "up ") + KeyName(e.key);
                break;
            case InputEvent::Kind::Scroll:
                out += "scroll " + Number(e.position.x) + " " + Number(e.position.y);
                break;
            case InputEvent::Kind::RightButtonDown:
            case InputEvent::Kind::RightButtonUp:
                out += e.kind == InputEvent::Kind::RightButtonDown ? "rdown " : "rup ";
                out += Number(e.position.x) + " " + Number(e.position.y);
                break;
        }
        out += "\n";
    }
    return out;
}

// Bad lines do not make this fail: true means the file could be opened, even if out ends up empty.
// On false, out keeps what it had.
bool InputScript::Load(const std::string& path, std::vector<ScriptedEvent>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[script] cannot read '" + path + "'");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = Parse(buffer.str());
    return true;
}

bool InputScript::Save(const std::string& path, const std::vector<ScriptedEvent>& events) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Format(events);
    // Closing first flushes the buffer, so a late write failure such as a full disk shows up in
    // the check below.
    out.close();
    if (!out) {
        Log::Error("[script] cannot write '" + path + "'");
        return false;
    }
    return true;
}

// Replaces a script that is still running. The list is taken as given, not sorted: an event with a
// later frame placed early would hold back those behind it.
void InputScript::Play(std::vector<ScriptedEvent> events) {
    gState.playing = std::move(events);
    gState.next = 0;
    gState.playFrame = 0;
}

bool InputScript::isPlaying() {
    return gState.playFrame >= 0 && gState.next < gState.playing.size();
}

int InputScript::lastScriptedFrame() {
    return gState.playing.empty() ? -1 : gState.playing.back().frame;
}

void InputScript::StartRecording() {
    gState.recording = true;
    gState.recordFrame = 0;
    gState.recorded.clear();
}

std::vector<ScriptedEvent> InputScript::StopRecording() {
    gState.recording = false;
    // The move hands the list over without a copy; StartRecording clears whatever is left before
    // recording again.
    return std::move(gState.recorded);
}

bool InputScript::isRecording() {
    return gState.recording;
}

void InputScript::Reset() {
    gState = State();
}

void InputScript::FrameTick() {
    if (gState.playFrame >= 0) {
        // With events at frames 0, 0 and 2, the first tick after Play applies two, the second none
        // and the third one.
        while (gState.next < gState.playing.size() &&
               gState.playing[gState.next].frame <= gState.playFrame)
            Input::Apply(gState.playing[gState.next++].event);
        ++gState.playFrame;
    }
    if (gState.recording) {
        // Everything applied this frame so far: queued events, the pump's and the script's.
        for (const InputEvent& e : Input::frameEvents())
            gState.recorded.push_back({gState.recordFrame, e});
        // Recording counts from 0 at its first tick, just as playback does, so a recording replays
        // with the same spacing.
        ++gState.recordFrame;
    }
}

const char* InputScript::KeyName(KeyCode key) {
    auto i = std::size_t(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

// Matching is exact, case included. ParseLine refuses a None result, so a key event that Format
// wrote as "None" does not read back.
KeyCode InputScript::KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return KeyCode(i);
    return KeyCode::None;
}

}  // namespace engine
