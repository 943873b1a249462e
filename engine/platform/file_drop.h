#pragma once
// FileDrop: files dropped on the game's window (SDL's drop event on desktop). The display says
// whether its window takes drops (a visible desktop window does; offscreen runs do not) and
// raises OnFileDropped with each path during the platform phase of the frame.
#include <string>

#include "engine/core/event.h"

namespace engine {

class FileDrop {
public:
    // Whether a dropped file can arrive at all (what a "pick a picture" button depends on).
    static bool accepting() { return accepting_; }
    static void SetAccepting(bool accepting) { accepting_ = accepting; }
    // The platform (or a test) hands over a dropped path; subscribers hear it at once.
    static void Deliver(const std::string& path) { OnFileDropped.Invoke(path); }

    static inline Event<std::string> OnFileDropped;

private:
    static inline bool accepting_ = false;
};

}  // namespace engine
