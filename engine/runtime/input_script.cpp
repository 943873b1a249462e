#include "engine/runtime/input_script.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/runtime/pending_screenshot.h"
#include "engine/runtime/script_target.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

using Action = ScriptedEvent::Action;

// A finger event an object line scheduled for a later frame: a tap's up, a drag's moves and up.
struct Pending {
    int frame = 0;
    InputEvent::Kind kind = InputEvent::Kind::FingerUp;
    Vector2 from{0.0f};
    Vector2 lastToward{0.0f};  // where the drag's end was last seen
    std::string toward;        // a drag's end object; empty: stay at `from`
    float fraction = 0.0f;     // how far from `from` towards the end
    int line = 0;
};

// A recorded finger that may yet turn out to be a tap on a named object.
struct RecordedTap {
    bool open = false;
    std::size_t first = 0;  // its down's index in the recording
    int frame = 0;
    Vector2 at{0.0f};
    std::string name;
};

// A tap as a child makes one: lifted within half a second, having barely moved.
constexpr int kTapFrames = 30;
constexpr float kTapPixels = 10.0f;

struct State {
    std::vector<ScriptedEvent> playing;
    std::size_t nextInput = 0;   // next raw event
    std::size_t nextObject = 0;  // next object line or check
    int playFrame = -1;          // frames begun since Play; -1 = not playing
    int currentFrame = -1;       // the script frame being run
    std::vector<Pending> pending;
    int failures = 0;
    bool recording = false;
    int recordFrame = 0;
    std::vector<ScriptedEvent> recorded;
    RecordedTap tap;
};
State gState;

// Records one applied event; a quick, still touch of finger 0 on something a script can name is
// kept as a tap by that name, so a recorded session still plays when the layout moves.
void Record(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    RecordedTap& tap = gState.tap;
    const bool first = e.finger == 0 && (e.kind == Kind::FingerDown || e.kind == Kind::FingerMove ||
                                         e.kind == Kind::FingerUp);
    if (!first) {
        tap.open = false;
    } else if (e.kind == Kind::FingerDown) {
        tap.name = ScriptTargets::NameAt(e.position);
        tap.open = !tap.name.empty();
        tap.first = gState.recorded.size();
        tap.frame = gState.recordFrame;
        tap.at = e.position;
    } else if (tap.open && glm::distance(e.position, tap.at) > kTapPixels) {
        tap.open = false;
    } else if (tap.open && e.kind == Kind::FingerUp &&
               gState.recordFrame - tap.frame <= kTapFrames) {
        tap.open = false;
        gState.recorded.resize(tap.first);
        ScriptedEvent named;
        named.frame = tap.frame;
        named.action = Action::Tap;
        named.target = std::move(tap.name);
        gState.recorded.push_back(std::move(named));
        return;
    }
    gState.recorded.push_back({gState.recordFrame, e});
}

void Fail(int line, const std::string& problem) {
    ++gState.failures;
    Log::Error("[script] line " + std::to_string(line) + ": " + problem);
}

void ApplyFinger(InputEvent::Kind kind, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.finger = 0;
    e.position = position;
    Input::Apply(e);
}

bool ResolveOrFail(const std::string& path, int line, Vector2& out) {
    ScriptTarget t = ScriptTargets::Resolve(path);
    if (t.status != ScriptTarget::Status::Ok) {
        Fail(line, t.problem);
        return false;
    }
    out = t.screenPoint;
    return true;
}

void RunPending(Pending& p) {
    Vector2 at = p.from;
    if (!p.toward.empty()) {
        ScriptTarget t = ScriptTargets::Resolve(p.toward);
        if (t.status == ScriptTarget::Status::Ok)
            p.lastToward = t.screenPoint;
        else if (p.kind == InputEvent::Kind::FingerUp)
            Fail(p.line, t.problem + " at the end of the drag");
        at = p.from + (p.lastToward - p.from) * p.fraction;
    }
    ApplyFinger(p.kind, at);
}

void RunObjectLine(const ScriptedEvent& s) {
    const int now = gState.currentFrame;
    switch (s.action) {
        case Action::Tap: {
            Vector2 p;
            if (!ResolveOrFail(s.target, s.line, p)) return;
            ApplyFinger(InputEvent::Kind::FingerDown, p);
            gState.pending.push_back({now + 1, InputEvent::Kind::FingerUp, p, p, {}, 0.0f, s.line});
            return;
        }
        case Action::Drag: {
            Vector2 a, b;
            if (!ResolveOrFail(s.target, s.line, a) || !ResolveOrFail(s.target2, s.line, b)) return;
            ApplyFinger(InputEvent::Kind::FingerDown, a);
            for (int k = 1; k <= s.frames; ++k)
                gState.pending.push_back({now + k, InputEvent::Kind::FingerMove, a, b, s.target2,
                                          float(k) / float(s.frames), s.line});
            gState.pending.push_back(
                {now + s.frames + 1, InputEvent::Kind::FingerUp, a, b, s.target2, 1.0f, s.line});
            return;
        }
        case Action::Screenshot:
            PendingScreenshot::Request(s.target, [line = s.line, path = s.target](bool written) {
                if (!written) Fail(line, "could not write the screenshot " + path);
            });
            return;
        case Action::ExpectScene: {
            const std::string& showing = SceneManager::GetActiveSceneName();
            if (showing != s.target)
                Fail(s.line, "expected scene " + s.target + ", but " +
                                 (showing.empty() ? std::string("none") : showing) + " is showing");
            return;
        }
        case Action::Input:
            return;
    }
}

int EndFrame(const ScriptedEvent& s) {
    if (s.action == Action::Tap) return s.frame + 1;
    if (s.action == Action::Drag) return s.frame + s.frames + 1;
    return s.frame;
}

}  // namespace

void InputScript::Play(std::vector<ScriptedEvent> events) {
    gState.playing = std::move(events);
    gState.nextInput = gState.nextObject = 0;
    gState.playFrame = 0;
    gState.currentFrame = -1;
    gState.pending.clear();
    gState.failures = 0;
}

bool InputScript::isPlaying() {
    const std::size_t n = gState.playing.size();
    return gState.playFrame >= 0 &&
           (gState.nextInput < n || gState.nextObject < n || !gState.pending.empty());
}

int InputScript::lastScriptedFrame() {
    int last = -1;
    for (const ScriptedEvent& s : gState.playing)
        last = std::max(last, EndFrame(s));
    return last;
}

int InputScript::failures() {
    return gState.failures;
}

void InputScript::StartRecording() {
    gState.recording = true;
    gState.recordFrame = 0;
    gState.recorded.clear();
    gState.tap = {};
}

std::vector<ScriptedEvent> InputScript::StopRecording() {
    gState.recording = false;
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
        gState.currentFrame = gState.playFrame;
        auto& events = gState.playing;
        while (gState.nextInput < events.size() &&
               events[gState.nextInput].frame <= gState.currentFrame) {
            const ScriptedEvent& s = events[gState.nextInput++];
            if (s.action == Action::Input) Input::Apply(s.event);
        }
        ++gState.playFrame;
    }
    if (gState.recording) {
        // Everything applied this frame so far: queued events, the pump's and the script's.
        for (const InputEvent& e : Input::frameEvents())
            Record(e);
        ++gState.recordFrame;
    }
}

void InputScript::ObjectTick() {
    if (gState.currentFrame < 0) return;
    const int now = gState.currentFrame;
    // Earlier lines' ups and moves first: a tap on the next frame lifts the previous one.
    auto due = [now](const Pending& p) { return p.frame <= now; };
    for (Pending& p : gState.pending)
        if (due(p)) RunPending(p);
    std::erase_if(gState.pending, due);
    auto& events = gState.playing;
    while (gState.nextObject < events.size() && events[gState.nextObject].frame <= now) {
        const ScriptedEvent& s = events[gState.nextObject++];
        if (s.action != Action::Input) RunObjectLine(s);
    }
}

}  // namespace engine
