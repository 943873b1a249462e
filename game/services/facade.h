#pragma once
// Facade: the game's front door to the services layer. Showing and hiding the services overlay,
// analytics events, the device-information table, product information, web pages (behind the
// parental gate, checked addresses only) and subscription to the controller's page events.
// Everything goes to the one Controller, made on first use.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/event.h"
#include "game/common/analytics.h"
#include "game/services/device_info.h"

namespace game {

class ProductInfo;

class Facade {
public:
    static constexpr const char* InAppPrefix = "[In App]-";

    // Starts the services layer (launch counting, the overlay) once the game is up.
    static void OnApplicationStart();
    // Shows the overlay's entries, never animated; hides them.
    static void ShowGUI(bool animated);
    static void HideGUI(bool animated);

    static void TrackEvent(const std::string& eventName, bool addInAppPrefix);
    static void TrackEvent(const std::string& eventName, const Analytics::Properties& eventInfo,
                           bool addInAppPrefix);

    static const game::DeviceInfo::Table& DeviceInfo() { return game::DeviceInfo::Get(); }
    static std::shared_ptr<game::ProductInfo> ProductInfo();

    // Web pages leave the game: only for a grown-up who passed the gate, and only http(s)
    // addresses that pass UrlCheck.
    static void OpenWebView(const std::string& url);
    static void OpenNativeWebView(const std::string& url);
    static void CloseWebView();
    // Plays the intro movie where the platform has one; returns at once.
    static void PlayIntroMovie(const std::string& filename);
    static void PlayMovie(const std::string&) {}

    // Page events of the controller. Returns 0 when there is no controller.
    enum class PageEvent {
        OnPromoWebViewWillAppear,
        OnPromoWebViewDidDisappear,
        OnParentsWebViewWillAppear,
        OnParentsWebViewDidDisappear,
        OnWebViewWillAppear,  // the controller's OnWebViewDidAppear
        OnWebViewDidDisappear
    };
    static engine::SubscriptionId Add(PageEvent event, std::function<void()> handler);
    static void Remove(PageEvent event, engine::SubscriptionId id);
    static engine::SubscriptionId AddOnWebNavigation(std::function<void(const std::string&)> h);
    static void RemoveOnWebNavigation(engine::SubscriptionId id);
    static engine::SubscriptionId AddDeferOpenWebView(std::function<void(const std::string&)> h);
    static void RemoveDeferOpenWebView(engine::SubscriptionId id);

    static int applicationStarts();  // how many times OnApplicationStart ran (tests)

private:
    static inline int applicationStarts_ = 0;
    static inline std::mutex Lock;  // guards event subscription
};

}  // namespace game
