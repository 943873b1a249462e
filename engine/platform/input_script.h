#pragma once
// Scripted input: a small text format of timed input events, for replays, demos and tests.
// One event a line, frames counted from the start of playback or recording:
//   <frame> down|move|up <finger> <x> <y>     finger events, pixels, bottom-left origin
//   <frame> key down|up <KeyName>             e.g. "12 key down Back"
//   <frame> scroll <dx> <dy>                  touchpad scrolling
//   <frame> rdown|rup <x> <y>                 the mouse's right button
// Blank lines and lines starting with '#' are skipped; a bad line is logged and skipped.
// Playing applies each frame's events during the platform phase, as the event pump would.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine {

struct ScriptedEvent {
    int frame = 0;
    InputEvent event;
    bool operator==(const ScriptedEvent& o) const;
};

class InputScript {
public:
    // Parses script text; bad lines are logged with their number and skipped.
    static std::vector<ScriptedEvent> Parse(std::string_view text);
    static std::string Format(const std::vector<ScriptedEvent>& events);
    static bool Load(const std::string& path, std::vector<ScriptedEvent>& out);
    static bool Save(const std::string& path, const std::vector<ScriptedEvent>& events);

    // Plays events from the next frame on (frame 0 = the next frame run).
    static void Play(std::vector<ScriptedEvent> events);
    static bool isPlaying();
    static int lastScriptedFrame();  // -1 without a script
    // Records every input event applied from the next frame on.
    static void StartRecording();
    static std::vector<ScriptedEvent> StopRecording();
    static bool isRecording();
    static void Reset();

    // The platform phase of each frame (engine systems).
    static void FrameTick();

    static const char* KeyName(KeyCode key);
    static KeyCode KeyFromName(std::string_view name);  // None when unknown
};

}  // namespace engine
