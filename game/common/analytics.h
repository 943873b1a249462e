#pragma once
// The analytics front end. The game makes no network requests: every event is accepted, written
// as one log line on the device, and dropped; no identifier or super-property is registered.
// Callers keep the usual interface and event names, so a real back end could slot in later.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

struct MixpanelConstants {
    static constexpr const char* EventAppStarted = "App Started";
    static constexpr const char* EventAppClosed = "App Closed";
    static constexpr const char* EventForParentsClicksHomeScreenIcon =
        "For Parents - Clicks Home Screen Icon";
    static constexpr const char* EventSettingsClicksHomeScreenIcon =
        "Settings - Clicks Home Screen Icon";
    static constexpr const char* EventXPromoClicksHomeScreenIcon =
        "X-Promo - Clicks Home Screen Icon";
    static constexpr const char* EventXPromoImpressionIconOnHomeScreen =
        "X-Promo - Impression Icon on Home Screen";
};

class Analytics final : public engine::Component {
public:
    using Properties = std::map<std::string, std::string>;
    static constexpr const char* InAppPrefix = "[In App]-";

    // Project tokens are settings, empty: nothing reads them because nothing is sent.
    static inline std::string TokenDebug;
    static inline std::string TokenRelease;

    void TrackEvent(std::string_view eventName) { Record(eventName, nullptr); }
    void TrackEvent(std::string_view eventName, const Properties& eventInfo) {
        Record(eventName, &eventInfo);
    }
    void TimeEvent(std::string_view) {}
    void ConfigureMixpanel() {}

    // An in-app event from the game, with the in-app prefix (no controller needed).
    static void LogInAppEvent(const std::string& name, const Properties& properties);

    // What was recorded, for tests: every event is counted and dropped.
    static int droppedEventCount() { return dropped_; }
    static const std::string& lastEventName() { return lastName_; }

private:
    static void Record(std::string_view eventName, const Properties* eventInfo);
    static inline int dropped_ = 0;
    static inline std::string lastName_;
};

// A designer's choice of analytics project; nothing reads it.
class AnalyticsOptions final : public engine::Component {
public:
    int Mode = 1;  // AnalyticsMode::Debug
};

}  // namespace game
