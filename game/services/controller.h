#pragma once
// Controller: the single root of the services layer, the scene object "KefaHubKit" that lives for
// the whole run. Owns one child per service, counts launches, switches the overlay's entries on
// and off as the game shows and hides it, puts the parental gate in front of everything meant
// for grown-ups (settings, the parents page, any web address), and fades the game's sound out
// and back in while a page covers the game. Game code reaches it through Facade; the platform
// side calls the On…/Invoke… entry points by name.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

class Analytics;
class Native;
class Settings;
class Parents;
class Promo;
class Service;
class ProductInfo;

enum class ControllerState { Unknown = 0, Starting = 1, Started = 2, Visible = 3, Hidden = 4 };

class Controller final : public engine::Component {
public:
    static constexpr const char* NumberOfLaunchesKey = "numberOfLaunches";
    static constexpr const char* kObjectName = "KefaHubKit";
    static constexpr float kExpirySeconds = 120.0f;
    static constexpr float kFadeStep = 0.05f;  // volume per step; one step each 0.05 s

    // The controller, made on first use with its children; it survives scene changes.
    static Controller* Instance();
    // The controller if one exists; never makes one.
    static Controller* Existing();

    // --- children, found on first use and cached
    game::Analytics* Analytics();
    game::Native* Native();
    game::Settings* Settings();
    game::Parents* Parents();
    game::Promo* Promo();
    game::Service* Service();
    // The product entry for Native's bundle id; null when none matches.
    std::shared_ptr<game::ProductInfo> ProductInfo();

    ControllerState State = ControllerState::Unknown;
    bool ShouldReloadPromoAfterWebViewClose = false;
    bool ShouldReloadParentsAfterWebViewClose = false;
    bool IsExpired() const;

    engine::Event<> OnPromoWebViewWillAppear, OnPromoWebViewDidDisappear;
    engine::Event<> OnParentsWebViewWillAppear, OnParentsWebViewDidDisappear;
    engine::Event<> OnWebViewDidAppear, OnWebViewDidDisappear;
    engine::Event<const std::string&> OnWebNavigation;   // url
    engine::Event<const std::string&> DeferOpenWebView;  // url

    // --- from Facade
    void OnApplicationStart();
    void ShowGUI(bool animated);
    void HideGUI(bool animated);
    // Opens a web address for a grown-up: behind the gate, and only if UrlCheck passes.
    void OpenWebViewForGrownUp(const std::string& url, bool native);

    // --- from the platform side (the overlay's entries, the pages)
    void OnSettingsTap();
    void OnParentsTap();
    void OnPromoTap(const std::string& data);
    void OnParentsDeferred(const std::string& url);
    void OnWebViewCustomLink(const std::string& url);
    void InvokeOnWebViewWillAppear(const std::string& data);
    void InvokeOnWebViewDidDisappear(const std::string& data);
    void InvokeOnPromoWebViewWillAppear(const std::string& data);
    void InvokeOnPromoWebViewDidDisappear(const std::string& data);
    void InvokeOnParentsWebViewWillAppear(const std::string& data);
    void InvokeOnParentsWebViewDidDisappear(const std::string& data);

    // --- content switching (also used by the settings screen when a switch changes)
    void TurnSettingsContentOn(bool animated);
    void TurnSettingsContentOff(bool animated);
    void ReloadSettingsContent();
    void TurnParentsContentOn(bool animated);
    void TurnParentsContentOff(bool animated);
    void ReloadParentsContent(bool force);
    void TurnPromoContentOn(bool animated);
    void TurnPromoContentOff(bool animated);
    void ReloadPromoContent(bool force);

    // --- sound: each fade stops the other, so they never fight over the volume
    void StartAudioFadeOut();
    void StartAudioFadeIn();

private:
    engine::Sequence AudioFadeOut();
    engine::Sequence AudioFadeIn();
    void OnPromoComplete();
    void OnPromoError();

    template <typename T>
    T* Child(engine::Ref<T>& cache, const char* name);

    engine::Ref<game::Analytics> analytics_;
    engine::Ref<game::Native> native_;
    engine::Ref<game::Settings> settings_;
    engine::Ref<game::Parents> parents_;
    engine::Ref<game::Promo> promo_;
    engine::Ref<game::Service> service_;
    std::shared_ptr<game::ProductInfo> productInfo_;
    bool productInfoLooked_ = false;
    bool subscribed_ = false;
};

}  // namespace game
