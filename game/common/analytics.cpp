#include "game/common/analytics.h"

#include "engine/core/log.h"

namespace game {

void Analytics::LogInAppEvent(const std::string& name, const Properties& properties) {
    Record(InAppPrefix + name, &properties);
}

void Analytics::Record(std::string_view eventName, const Properties* eventInfo) {
    ++dropped_;
    lastName_ = std::string(eventName);
    // Stays on the device: one log line, properties by name only (their values may name the
    // child's chosen character, which is nobody's business).
    std::string line = "[analytics] event '" + lastName_ + "'";
    if (eventInfo && !eventInfo->empty()) {
        line += " with";
        for (const auto& [key, value] : *eventInfo)
            line += " " + key;
    }
    engine::Log::Info(line + " (kept on this device)");
}

}  // namespace game
