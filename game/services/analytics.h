#pragma once
// The analytics front end. The game makes no network requests: every event is accepted and
// dropped. The services layer gives it its full vocabulary later; callers already use it.
#include <map>
#include <string>

namespace game {

class Analytics {
public:
    using Properties = std::map<std::string, std::string>;
    // An in-app event from the game (the facade adds its prefix); dropped.
    static void LogInAppEvent(const std::string& name, const Properties& properties);
    static int droppedEventCount();  // how many were dropped, for tests

private:
    static inline int dropped_ = 0;
};

}  // namespace game
