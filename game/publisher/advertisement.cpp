/*
 * Logs the hooks passed to Show and counts them in one process-wide counter, which ResetForTests
 * sets back to zero.
 */
#include "game/publisher/advertisement.h"

#include <string>

#include "engine/core/log.h"

namespace game {

namespace {
int calls = 0;
}

void Advertisement::Show(std::string_view actionName) {
    ++calls;
    engine::Log::Debug("[publisher] advertisement hook \"" + std::string(actionName) + "\"");
}

int Advertisement::callCount() {
    return calls;
}

void Advertisement::ResetForTests() {
    calls = 0;
}

}  // namespace game
