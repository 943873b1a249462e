/*
 * Counts each in-app event and drops it, name and properties unread.
 */
#include "game/services/analytics.h"

namespace game {

void Analytics::LogInAppEvent(const std::string&, const Properties&) {
    ++dropped_;
}

int Analytics::droppedEventCount() {
    return dropped_;
}

}  // namespace game
