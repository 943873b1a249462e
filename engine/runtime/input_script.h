#pragma once
// Scripted input: a small text format of timed input, for replays, demos and tests.
// One line each, frames counted from the start of playback or recording:
//   <frame> down|move|up <finger> <x> <y>     finger events, pixels, bottom-left origin
//   <frame> key down|up <KeyName>             e.g. "12 key down Back"
//   <frame> scroll <dx> <dy>                  touchpad scrolling
//   <frame> rdown|rup <x> <y>                 the mouse's right button
// and lines that address scene objects by name or '/'-path from a root object (quote a name
// with spaces: "Main Camera"), resolved when they play through the camera that draws the
// object, or its canvas element's rect (see ScriptTargets):
//   <frame> tap <object>                      finger 0 down on the object's centre, up a frame on
//   <frame> drag <object> <object> <frames>   finger 0 down on the first, moving over <frames>
//                                             frames onto the second, up a frame later
//   <frame> screenshot <file>                 that frame, as it is shown, written as PNG
//   <frame> expect scene <name>               that scene must be showing
// Blank lines and lines starting with '#' are skipped; a line that does not parse is logged and
// skipped. An object that is missing or hidden, or another scene showing, is an error line that
// names the script line; failures() counts them, and tress exits non-zero when it is not 0.
// Raw events apply during the platform phase, as the event pump's would; object lines and
// checks at the start of the input phase, once the frame's scene change has happened.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
    enum class Action : std::uint8_t { Input, Tap, Drag, Screenshot, ExpectScene };
    int frame = 0;
    InputEvent event;  // Input
    Action action = Action::Input;
    std::string target;   // Tap and Drag: the object; Screenshot: the file; ExpectScene: the name
    std::string target2;  // Drag: the object it ends on
    int frames = 0;       // Drag: frames the move takes (>= 1)
    int line = 0;         // line in the script text, for error lines; not compared
    bool operator==(const ScriptedEvent& o) const;
};

class InputScript {
public:
    // Parses script text; bad lines are skipped, and logged with their number unless `problems`
    // collects them ("line 3: unknown event 'jump'").
    static std::vector<ScriptedEvent> Parse(std::string_view text,
                                            std::vector<std::string>* problems = nullptr);
    static std::string Format(const std::vector<ScriptedEvent>& events);
    // Reads a script file; false, with one log line, for a file that cannot be read, holds
    // binary data or has a line that does not parse.
    static bool Load(const std::string& path, std::vector<ScriptedEvent>& out);
    static bool Save(const std::string& path, const std::vector<ScriptedEvent>& events);

    // Plays events from the next frame on (frame 0 = the next frame run). Clears failures().
    static void Play(std::vector<ScriptedEvent> events);
    static bool isPlaying();
    // The last frame the script acts on (a tap's up, a drag's end); -1 without a script.
    static int lastScriptedFrame();
    // Object lines and checks that failed since Play.
    static int failures();
    // Records every input event applied from the next frame on; a quick, still touch of the
    // first finger on something a script can name (ScriptTargets::NameAt) is kept as a tap by
    // that name instead.
    static void StartRecording();
    static std::vector<ScriptedEvent> StopRecording();
    static bool isRecording();
    static void Reset();

    // Engine systems: raw events in the platform phase, object lines at the start of input.
    static void FrameTick();
    static void ObjectTick();

    static const char* KeyName(KeyCode key);
    static KeyCode KeyFromName(std::string_view name);  // None when unknown
};

}  // namespace engine
