// The script text: parsing and writing lines (InputScript's Parse, Format, Load, Save).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/runtime/input_script.h"

namespace engine {

namespace {

// Indexed by KeyCode's value, so the order must follow the enum: KeyName reads the entry at the
// key's number and KeyFromName turns an index back into a key. The check below compares counts and
// would not notice two names swapped.
constexpr const char* kKeyNames[] = {
    "None",   "Back",   "Return", "Space",   "Tab",      "Backspace", "F11",         "Left",
    "Right",  "Up",     "Down",   "LeftAlt", "RightAlt", "LeftShift", "LeftControl", "A",
    "B",      "C",      "D",      "E",       "F",        "G",         "H",           "I",
    "J",      "K",      "L",      "M",       "N",        "O",         "P",           "Q",
    "R",      "S",      "T",      "U",       "V",        "W",         "X",           "Y",
    "Z",      "Alpha0", "Alpha1", "Alpha2",  "Alpha3",   "Alpha4",    "Alpha5",      "Alpha6",
    "Alpha7", "Alpha8", "Alpha9"};
static_assert(std::size(kKeyNames) == std::size_t(KeyCode::Count), "a name for every key");

// Playback queues one pending move for each frame of a drag, all when the drag starts, so this
// also limits how far one line can grow that queue.
constexpr int kMaxDragFrames = 100000;
constexpr std::size_t kMaxScriptBytes = std::size_t(16) << 20;
// Words quoted in problems are cut short: a line of a binary file can be long.
constexpr std::size_t kMaxQuoted = 32;

std::string Quoted(const std::string& word) {
    return "'" + (word.size() > kMaxQuoted ? word.substr(0, kMaxQuoted) + "..." : word) + "'";
}

// strtof needs a terminated string, which a view does not promise, hence the copy. The whole word
// has to be used up, so "12px" fails at the p; infinities, NaN and sizes of ten million or more
// are refused. `out` may be overwritten even when the answer is false.
bool ParseFloat(std::string_view s, float& out) {
    std::string copy(s);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end && *end == '\0' && !copy.empty() && std::isfinite(out) && std::fabs(out) < 1e7f;
}

// Both bounds are inclusive. from_chars takes no leading blank or plus sign and reports overflow
// through `ec`; comparing `p` with the end refuses "12a", where it stops after the 2.
bool ParseInt(std::string_view s, int lo, int hi, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}

// The carriage return counts as a blank so that a line ending in CR LF splits into the same words
// as one ending in LF.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Words split at blanks; a word in double quotes keeps its blanks. False on an open quote.
bool Words(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        if (i >= line.size()) break;
        // A quote opens a quoted word where a word would start; inside a word, as in a"b, it is an
        // ordinary character. Two quotes with nothing between them give an empty word, which is
        // why ParseLine tests its names for being empty.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return true;
}

std::string ParseFingerLine(const std::vector<std::string>& w, InputEvent& e) {
    if (w.size() != 5) return "a finger event needs: frame verb finger x y";
    // ParseLine has already matched the verb, so whatever is neither down nor move here must be
    // up.
    e.kind = w[1] == "down"   ? InputEvent::Kind::FingerDown
             : w[1] == "move" ? InputEvent::Kind::FingerMove
                              : InputEvent::Kind::FingerUp;
    if (!ParseInt(w[2], 0, Input::kMaxFingers - 1, e.finger)) return "bad finger";
    if (!ParseFloat(w[3], e.position.x) || !ParseFloat(w[4], e.position.y)) return "bad position";
    return {};
}

// One line to an event; an empty string on success, else what is wrong.
std::string ParseLine(const std::vector<std::string>& w, ScriptedEvent& out) {
    using Action = ScriptedEvent::Action;
    if (w.size() < 2) return "too few fields";
    if (!ParseInt(w[0], 0, 100000000, out.frame)) return "bad frame " + Quoted(w[0]);
    const std::string& verb = w[1];
    InputEvent& e = out.event;
    if (verb == "down" || verb == "move" || verb == "up") return ParseFingerLine(w, e);
    if (verb == "key") {
        if (w.size() != 4 || (w[2] != "down" && w[2] != "up"))
            return "a key event needs: frame key down|up name";
        e.kind = w[2] == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = InputScript::KeyFromName(w[3]);
        // KeyFromName answers None for a name it does not know and for the word None itself, so
        // neither can be scripted as a key.
        if (e.key == KeyCode::None) return "unknown key " + Quoted(w[3]);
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
        if (!ParseFloat(w[2], e.position.x) || !ParseFloat(w[3], e.position.y))
            return "bad scroll delta";
        return {};
    }
    if (verb == "tap") {
        if (w.size() != 3 || w[2].empty()) return "a tap needs: frame tap object";
        out.action = Action::Tap;
        out.target = w[2];
        return {};
    }
    if (verb == "drag") {
        if (w.size() != 5 || w[2].empty() || w[3].empty())
            return "a drag needs: frame drag object object frames";
        // At least 1, because playback divides by this number: a drag over 4 frames moves to 1/4,
        // 2/4, 3/4 and 4/4 of the way, then lifts a frame later.
        if (!ParseInt(w[4], 1, kMaxDragFrames, out.frames))
            return "bad drag frames " + Quoted(w[4]);
        out.action = Action::Drag;
        out.target = w[2];
        out.target2 = w[3];
        return {};
    }
    if (verb == "screenshot") {
        if (w.size() != 3 || w[2].empty()) return "a screenshot needs: frame screenshot file";
        out.action = Action::Screenshot;
        out.target = w[2];
        return {};
    }
    if (verb == "expect") {
        if (w.size() != 4 || w[2] != "scene" || w[3].empty())
            return "an expectation needs: frame expect scene name";
        out.action = Action::ExpectScene;
        out.target = w[3];
        return {};
    }
    return "unknown event " + Quoted(verb);
}

// to_chars writes the shortest digits that read back as the same float, so 0.1f becomes 0.1 and a
// saved position can compare equal after loading.
std::string Number(float v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : "0";
}

// Quotes go on where Words would otherwise split: Main Camera is written with them, Ball without.
std::string Word(const std::string& s) {
    return s.find_first_of(" \t\r") == std::string::npos
               ? s
               : "\"" + s + "\"";  // the blanks Words splits at
}

std::string FormatInput(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::FingerDown:
        case InputEvent::Kind::FingerMove:
        case InputEvent::Kind::FingerUp:
            return std::string(e.kind == InputEvent::Kind::FingerDown   ? "down "
                               : e.kind == InputEvent::Kind::FingerMove ? "move "
                                                                        : "up ") +
                   std::to_string(e.finger) + " " + Number(e.position.x) + " " +
                   Number(e.position.y);
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            return std::string("key ") + (e.kind == InputEvent::Kind::KeyDown ? "down " : "up ") +
                   InputScript::KeyName(e.key);
        case InputEvent::Kind::Scroll:
            return "scroll " + Number(e.position.x) + " " + Number(e.position.y);
        case InputEvent::Kind::RightButtonDown:
        case InputEvent::Kind::RightButtonUp:
            return std::string(e.kind == InputEvent::Kind::RightButtonDown ? "rdown " : "rup ") +
                   Number(e.position.x) + " " + Number(e.position.y);
    }
    return {};
}

}  // namespace

// Raw input is compared by its event and the other actions by their targets and frame count, so an
// event left over in an object line makes no difference. Positions must match exactly.
bool ScriptedEvent::operator==(const ScriptedEvent& o) const {
    if (frame != o.frame || action != o.action) return false;
    if (action != Action::Input)
        return target == o.target && target2 == o.target2 && frames == o.frames;
    return event.kind == o.event.kind && event.finger == o.event.finger &&
           event.position == o.event.position && event.key == o.event.key;
}

std::vector<ScriptedEvent> InputScript::Parse(std::string_view text,
                                              std::vector<std::string>* problems) {
    std::vector<ScriptedEvent> out;
    std::vector<std::string> words;
    int lineNo = 0;
    while (!text.empty()) {
        // Without a final newline `nl` is npos: substr then takes the rest of the text as the
        // line, and `text` is emptied to end the loop.
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNo;
        const bool closed = Words(line, words);
        // Leading blanks are already dropped, so an indented '#' starts a comment too. lineNo was
        // raised before this point, so skipped lines still count in reported numbers.
        if (closed && (words.empty() || words[0].front() == '#')) continue;
        ScriptedEvent ev;
        ev.line = lineNo;
        std::string error = closed ? ParseLine(words, ev) : "a quote is not closed";
        if (!error.empty()) {
            std::string problem = "line " + std::to_string(lineNo) + ": " + error;
            if (problems)
                problems->push_back(std::move(problem));
            else
                Log::Warning("[script] " + problem + " (skipped)");
            continue;
        }
        out.push_back(std::move(ev));
    }
    // Playback walks forward; keep frames in order, events of a frame as written.
    std::stable_sort(out.begin(), out.end(), [](const ScriptedEvent& a, const ScriptedEvent& b) {
        return a.frame < b.frame;
    });
    return out;
}

std::string InputScript::Format(const std::vector<ScriptedEvent>& events) {
    using Action = ScriptedEvent::Action;
    std::string out = "# tress input script: frame event ...\n";
    for (const ScriptedEvent& s : events) {
        out += std::to_string(s.frame) + " ";
        switch (s.action) {
            case Action::Input:
                out += FormatInput(s.event);
                break;
            case Action::Tap:
                out += "tap " + Word(s.target);
                break;
            case Action::Drag:
                out += "drag " + Word(s.target) + " " + Word(s.target2) + " " +
                       std::to_string(s.frames);
                break;
            case Action::Screenshot:
                out += "screenshot " + Word(s.target);
                break;
            case Action::ExpectScene:
                out += "expect scene " + Word(s.target);
                break;
        }
        out += "\n";
    }
    return out;
}

bool InputScript::Load(const std::string& path, std::vector<ScriptedEvent>& out) {
    // Cleared first, so a file that cannot be read or holds binary data leaves no events from an
    // earlier load.
    out.clear();
    const FileRead file = WholeFile::Read(path, "[script]", {.limit = kMaxScriptBytes});
    if (!file.ok()) return false;
    const std::string_view text = file.text();
    if (text.find('\0') != std::string_view::npos) {
        Log::Error("[script] '" + path + "' is not a script: it holds binary data");
        return false;
    }
    // A replay that skipped a line would play something else: refuse it, in one line.
    std::vector<std::string> problems;
    // Handing over the list keeps Parse from logging each bad line; the one error below gives
    // their number and the first of them.
    out = Parse(text, &problems);
    if (!problems.empty()) {
        Log::Error("[script] '" + path + "' is not a script: " + std::to_string(problems.size()) +
                   " line(s) do not parse, the first " + problems.front());
        // The lines that did parse are already in `out`; without this a caller that ignored the
        // result could play part of a script.
        out.clear();
        return false;
    }
    return true;
}

bool InputScript::Save(const std::string& path, const std::vector<ScriptedEvent>& events) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Format(events);
    // Closing flushes the buffer, so a write that fails then, as on a full disk, is caught by the
    // test below. A file that could not be opened ends there too, since writing to a failed stream
    // does nothing.
    out.close();
    if (!out) {
        Log::Error("[script] cannot write '" + path + "'");
        return false;
    }
    return true;
}

const char* InputScript::KeyName(KeyCode key) {
    // A negative value turns into a huge index in this cast, so the one upper-bound test covers
    // both ends of the range.
    auto i = std::size_t(key);
    return i < std::size(kKeyNames) ? kKeyNames[i] : "None";
}

KeyCode InputScript::KeyFromName(std::string_view name) {
    // Starts at 1 because index 0 is None, the answer for a failed search. Case matters: "back"
    // does not find "Back".
    for (std::size_t i = 1; i < std::size(kKeyNames); ++i)
        if (name == kKeyNames[i]) return KeyCode(i);
    return KeyCode::None;
}

}  // namespace engine
