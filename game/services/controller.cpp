/*
 * Builds the services root and drives its overlay entries through one State value. Start-up counts
 * the launch, subscribes to the loaders and starts the service load; a finished service load
 * starts the promo load, and a finished promo load may show the promo entry. ShowGUI and HideGUI
 * set State before they touch the entries, because the switching methods read it. Taps on grown-up
 * entries go through ParentalLock, whose callback looks the controller up again. Page events set
 * flags, notify subscribers and then start a sound fade.
 */
#include "game/services/controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/sequence/sequence.h"
#include "game/common/analytics.h"
#include "game/services/android_settings.h"
#include "game/services/native.h"
#include "game/services/parental_gate/parental_lock.h"
#include "game/services/parents.h"
#include "game/services/platform_settings_multiplexer.h"
#include "game/services/promo.h"
#include "game/services/service.h"
#include "game/services/services_overlay.h"
#include "game/services/settings.h"
#include "game/services/url_check.h"

namespace game {

namespace {

engine::Ref<Controller> gInstance;

constexpr const char* kSoundKey = "sound_enabled";
constexpr const char* kFadeOutName = "AudioFadeOut";
constexpr const char* kFadeInName = "AudioFadeIn";

// A missing key counts as on, so a fresh install has sound.
bool SoundEnabled() {
    return engine::Prefs::GetInt(kSoundKey, 1) != 0;
}

}  // namespace

// The child names are the keys that the accessors below pass to Child, so a rename here must be
// made there too. "Lock" carries no component from here.
Controller* Controller::Instance() {
    if (Controller* existing = gInstance.Get()) return existing;
    auto* root = engine::GameObject::Create(kObjectName);
    auto* controller = root->AddComponent<Controller>();
    root->AddComponent<ServicesOverlay>();
    auto child = [root](const char* name) {
        return engine::GameObject::Create(name, root->transform());
    };
    child("Analytics")->AddComponent<game::Analytics>();
    child("Lock");
    child("Parents")->AddComponent<game::Parents>();
    child("Promo")->AddComponent<game::Promo>();
    child("Native")->AddComponent<game::Native>();
    child("Service")->AddComponent<game::Service>();
    child("Settings")->AddComponent<game::Settings>();
    engine::DontDestroyOnLoad(root);
    gInstance = controller;
    return controller;
}

Controller* Controller::Existing() {
    return gInstance.Get();
}

// Looks at direct children only, and both name and component type must match. A miss is not
// cached, so the next call searches again.
template <typename T>
T* Controller::Child(engine::Ref<T>& cache, const char* name) {
    if (T* cached = cache.Get()) return cached;
    for (engine::Transform* t : transform()->children()) {
        if (t->gameObject()->name() != name) continue;
        if (T* found = t->gameObject()->template GetComponent<T>()) {
            cache = found;
            return found;
        }
    }
    return nullptr;
}

Analytics* Controller::Analytics() {
    return Child(analytics_, "Analytics");
}
Native* Controller::Native() {
    return Child(native_, "Native");
}
Settings* Controller::Settings() {
    return Child(settings_, "Settings");
}
Parents* Controller::Parents() {
    return Child(parents_, "Parents");
}
Promo* Controller::Promo() {
    return Child(promo_, "Promo");
}
Service* Controller::Service() {
    return Child(service_, "Service");
}

// The flag records the attempt rather than the result, so a null answer is remembered too and the
// lookup is not repeated.
std::shared_ptr<ProductInfo> Controller::ProductInfo() {
    if (!productInfoLooked_) {
        productInfoLooked_ = true;
        productInfo_ = PlatformUtil::GetActiveProductInfo(Native::BundleId());
    }
    return productInfo_;
}

// The cast is needed because Service() fills its cache. With a Timestamp of 100, data is still
// fresh at 220 s and expired just after; without a service, the age is counted from start-up.
bool Controller::IsExpired() const {
    auto* self = const_cast<Controller*>(this);
    const float stamp = self->Service() ? self->Service()->Timestamp : 0.0f;
    return engine::Time::realtimeSinceStartup() - stamp > kExpirySeconds;
}

// Only the Unknown state gets past the first line, so repeated calls, including the one in
// ShowGUI, do not count another launch.
void Controller::OnApplicationStart() {
    if (State != ControllerState::Unknown) return;
    State = ControllerState::Starting;

    if (!engine::Prefs::HasKey(NumberOfLaunchesKey)) engine::Prefs::SetInt(NumberOfLaunchesKey, 0);
    engine::Prefs::SetInt(NumberOfLaunchesKey, engine::Prefs::GetInt(NumberOfLaunchesKey) + 1);
    engine::Prefs::Save();
    // A launch after the sound was switched off starts silent.
    engine::AudioListener::SetVolume(SoundEnabled() ? engine::AudioListener::volume() : 0.0f);

    // State is still Starting, so this cannot show the settings entry; it only switches it off
    // where the platform has no overlay.
    TurnSettingsContentOn(true);
    if (game::Promo* promo = Promo()) {
        promo->Clear();
        // Guards against double handlers should State be put back to Unknown and this method run
        // again.
        if (!subscribed_) {
            promo->OnComplete.Subscribe([this](game::Promo*, auto&) { OnPromoComplete(); });
            promo->OnError.Subscribe([this](game::Promo*, auto&) { OnPromoError(); });
        }
    }
    if (game::Service* service = Service()) {
        service->Clear();
        if (!subscribed_) {
            service->OnComplete.Subscribe([this](game::Service*) {
                if (game::Promo* promo = Promo()) promo->Load();
            });
            service->OnError.Subscribe([](game::Service*) {});
        }
    }
    subscribed_ = true;
    // Loading comes after the subscriptions, so even a load that completes at once is heard. If
    // the promo is ready before the overlay is visible, nothing shows yet; ShowGUI picks it up
    // later.
    if (Promo::IsEnabled() && Service()) Service()->Load();
    State = ControllerState::Started;
}

// State must be Visible before the reloads, since each of them switches its entry off in any other
// state.
void Controller::ShowGUI(bool) {
    OnApplicationStart();
    State = ControllerState::Visible;
    ReloadSettingsContent();
    ReloadParentsContent(false);
    ReloadPromoContent(false);
}

// State changes first, so a promo load that finishes later cannot bring its entry back.
void Controller::HideGUI(bool animated) {
    State = ControllerState::Hidden;
    TurnSettingsContentOff(animated);
    TurnParentsContentOff(animated);
    TurnPromoContentOff(animated);
}

void Controller::OpenWebViewForGrownUp(const std::string& url, bool native) {
    if (!UrlCheck::IsSafeWebUrl(url)) return;
    // The address is copied into the callback because the gate may answer after this call has
    // returned. The controller is looked up afresh for the same reason, as it may be gone by then.
    ParentalLock::Show([url, native](bool success) {
        Controller* controller = Existing();
        if (!success || !controller || !controller->Native()) return;
        if (native)
            controller->Native()->OpenNativeWebView(url);
        else
            controller->Native()->OpenWebView(url);
    });
}

void Controller::OnSettingsTap() {
    // Tracked before the gate, so taps that do not pass it are counted as well.
    if (Analytics()) Analytics()->TrackEvent(MixpanelConstants::EventSettingsClicksHomeScreenIcon);
    ParentalLock::Show([](bool success) {
        Controller* controller = Existing();
        if (!success || !controller || !controller->Native()) return;
        // The list is built after the gate is passed, so it holds the settings registered at that
        // moment.
        controller->Native()->ShowSettings(AndroidSettings::GetSettingsString());
    });
}

void Controller::OnParentsTap() {
    if (Analytics())
        Analytics()->TrackEvent(MixpanelConstants::EventForParentsClicksHomeScreenIcon);
    ParentalLock::Show([](bool success) {
        Controller* controller = Existing();
        if (!success || !controller || !controller->Native()) return;
        auto product = controller->ProductInfo();
        // Without product information the page has no address, and nothing opens.
        if (product && !product->ParentsUrl.empty())
            controller->Native()->OpenParentsWebView(product->ParentsUrl, false);
    });
}

void Controller::OnPromoTap(const std::string&) {
    if (Analytics()) Analytics()->TrackEvent(MixpanelConstants::EventXPromoClicksHomeScreenIcon);
    // A promotion page is a web page from outside: it opens only for a grown-up.
    if (Service() && Service()->PromoData)
        OpenWebViewForGrownUp(Service()->PromoData->PageUrl, false);
}

// The argument is ignored; the address comes from the product entry. The in-game parents page
// skips the web check, since it is matched exactly against a constant.
void Controller::OnParentsDeferred(const std::string&) {
    if (DeferOpenWebView.SubscriberCount() == 0) return;
    auto product = ProductInfo();
    if (!product) return;
    const std::string& url = product->ParentsUrl;
    if (url != Native::kInGameParentsPage && !UrlCheck::IsSafeWebUrl(url)) return;
    DeferOpenWebView.Invoke(url);
}

void Controller::OnWebViewCustomLink(const std::string& url) {
    // Subscribers may open it: hand on only what could be opened safely.
    if (!UrlCheck::IsSafeWebUrl(url)) return;
    OnWebNavigation.Invoke(url);
}

// Raises OnWebViewDidAppear, despite this method's name, and subscribers run before the fade
// starts.
void Controller::InvokeOnWebViewWillAppear(const std::string&) {
    OnWebViewDidAppear.Invoke();
    StartAudioFadeOut();
}

void Controller::InvokeOnWebViewDidDisappear(const std::string&) {
    OnWebViewDidDisappear.Invoke();
    StartAudioFadeIn();
}

// The flag is set before the events, so handlers already see the page as visible.
void Controller::InvokeOnPromoWebViewWillAppear(const std::string& data) {
    if (Native()) Native()->isPromoWebViewVisible = true;
    OnPromoWebViewWillAppear.Invoke();
    InvokeOnWebViewWillAppear(data);
}

// Data equal to "error" forces a reload just as the flag does. The flag is cleared first, so one
// request gives one reload.
void Controller::InvokeOnPromoWebViewDidDisappear(const std::string& data) {
    if (ShouldReloadPromoAfterWebViewClose || data == "error") {
        ShouldReloadPromoAfterWebViewClose = false;
        ReloadPromoContent(true);
    }
    if (Native()) Native()->isPromoWebViewVisible = false;
    OnPromoWebViewDidDisappear.Invoke();
    InvokeOnWebViewDidDisappear(data);
}

void Controller::InvokeOnParentsWebViewWillAppear(const std::string& data) {
    if (Native()) Native()->isParentsWebViewVisible = true;
    OnParentsWebViewWillAppear.Invoke();
    InvokeOnWebViewWillAppear(data);
}

// Same order as for the promo page, but the forced reload clears only Parents and does not load
// the service again.
void Controller::InvokeOnParentsWebViewDidDisappear(const std::string& data) {
    if (ShouldReloadParentsAfterWebViewClose || data == "error") {
        ShouldReloadParentsAfterWebViewClose = false;
        ReloadParentsContent(true);
    }
    if (Native()) Native()->isParentsWebViewVisible = false;
    OnParentsWebViewDidDisappear.Invoke();
    InvokeOnWebViewDidDisappear(data);
}

void Controller::TurnSettingsContentOn(bool animated) {
    if (!Settings()) return;
    if (!Native::HasServicesOverlay()) {
        Settings()->TurnContentOff(false);
        return;
    }
    if (State == ControllerState::Visible) Settings()->TurnContentOn(animated);
}

void Controller::TurnSettingsContentOff(bool animated) {
    // Without a services overlay the switch-off is immediate, whatever the caller asked for.
    if (Settings()) Settings()->TurnContentOff(animated && Native::HasServicesOverlay());
}

void Controller::ReloadSettingsContent() {
    if (State == ControllerState::Visible)
        TurnSettingsContentOn(false);
    else
        TurnSettingsContentOff(false);
}

void Controller::TurnParentsContentOn(bool animated) {
    // The entry shows only while the overlay does, the product wants it and the grown-up has
    // not switched it off.
    auto product = ProductInfo();
    // Outside Visible this leaves the entry as it is; ReloadParentsContent does the switching off
    // in that case.
    if (!Parents() || State != ControllerState::Visible) return;
    if (product && product->ParentsEnabled && Parents::IsEnabled())
        Parents()->TurnContentOn(animated);
    else
        Parents()->TurnContentOff(animated);
}

void Controller::TurnParentsContentOff(bool animated) {
    if (Parents()) Parents()->TurnContentOff(animated);
}

void Controller::ReloadParentsContent(bool force) {
    if (State != ControllerState::Visible) {
        TurnParentsContentOff(false);
        return;
    }
    if (force && Parents()) Parents()->Clear();
    TurnParentsContentOn(false);
}

void Controller::TurnPromoContentOn(bool animated) {
    if (!Promo()) return;
    if (!Promo::IsEnabled()) {
        Promo()->TurnContentOff(false);
        return;
    }
    // Needs both a visible overlay and a complete promo. Whichever comes last shows the entry,
    // through ShowGUI or OnPromoComplete.
    if (State == ControllerState::Visible && Promo()->State == PromoState::Complete)
        Promo()->TurnContentOn(animated);
}

void Controller::TurnPromoContentOff(bool animated) {
    if (Promo()) Promo()->TurnContentOff(animated);
}

void Controller::ReloadPromoContent(bool force) {
    if (!Promo::IsEnabled()) {
        TurnPromoContentOff(false);
        return;
    }
    if (State != ControllerState::Visible) {
        TurnPromoContentOff(false);
        return;
    }
    // A reload shows nothing here: the entry returns through OnPromoComplete once the service and
    // then the promo have loaded. Fresh data takes the other branch and is shown without a load.
    if (IsExpired() || force) {
        if (Promo()) Promo()->Clear();
        if (Service()) {
            Service()->Clear();
            Service()->Load();
        }
    } else {
        TurnPromoContentOn(true);
    }
}

void Controller::OnPromoComplete() {
    TurnPromoContentOn(true);
}

void Controller::OnPromoError() {
    TurnPromoContentOff(false);
}

// Stopping the fade's own name too means a repeated call restarts it instead of running two that
// would lower the volume twice as fast.
void Controller::StartAudioFadeOut() {
    StopSequence(kFadeInName);
    StopSequence(kFadeOutName);
    StartSequence(AudioFadeOut(), kFadeOutName);
}

void Controller::StartAudioFadeIn() {
    StopSequence(kFadeOutName);
    StopSequence(kFadeInName);
    StartSequence(AudioFadeIn(), kFadeInName);
}

engine::Sequence Controller::AudioFadeOut() {
    co_await engine::NextFrame();
    // From wherever the volume is now, so a fade-out that cuts a fade-in short does not jump.
    float v = engine::Clamp01(engine::AudioListener::volume());
    // From full volume this takes about 20 steps, roughly one second. The clamp makes the last
    // step land on exactly 0, which ends the loop; a volume already at 0 skips it.
    while (v > 0.0f) {
        v = engine::Clamp01(v - kFadeStep);
        engine::AudioListener::SetVolume(v);
        co_await engine::Seconds(0.05f);
    }
}

engine::Sequence Controller::AudioFadeIn() {
    co_await engine::NextFrame();
    // With sound switched off the fade must not raise the volume, so it is pinned to 0 when a page
    // closes.
    if (!SoundEnabled()) {
        engine::AudioListener::SetVolume(0.0f);
        co_return;
    }
    // Starts from the current volume: a fade-out cut short at 0.4 needs about 12 steps, or 0.6 s,
    // to get back to 1.
    float v = engine::Clamp01(engine::AudioListener::volume());
    while (v < 1.0f) {
        v = engine::Clamp01(v + kFadeStep);
        engine::AudioListener::SetVolume(v);
        co_await engine::Seconds(0.05f);
    }
}

}  // namespace game
