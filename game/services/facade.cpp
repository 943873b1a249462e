/*
 * Passes the game's calls on to the services controller and its children. Calls that need the
 * controller fetch it with Controller::Instance, which makes it on first use; when that yields
 * null they do nothing, or return 0 or null. Page events are subscribed to through an enum that is
 * mapped onto the controller's event members, while the two events that carry an address have
 * their own pairs of methods. One static lock is held around each subscribe and unsubscribe.
 */
#include "game/services/facade.h"

#include "engine/core/log.h"
#include "game/services/controller.h"
#include "game/services/native.h"

namespace game {

namespace {

// Add and Remove both find their event here, so an id is always given back to the event that
// issued it. Both use the result without a null check, so a new PageEvent value needs its own
// case.
engine::Event<>* EventFor(Controller& c, Facade::PageEvent event) {
    using E = Facade::PageEvent;
    switch (event) {
        case E::OnPromoWebViewWillAppear:
            return &c.OnPromoWebViewWillAppear;
        case E::OnPromoWebViewDidDisappear:
            return &c.OnPromoWebViewDidDisappear;
        case E::OnParentsWebViewWillAppear:
            return &c.OnParentsWebViewWillAppear;
        case E::OnParentsWebViewDidDisappear:
            return &c.OnParentsWebViewDidDisappear;
        // The controller has no "will appear" event for general pages, so these handlers are
        // called when its OnWebViewDidAppear is raised.
        case E::OnWebViewWillAppear:
            return &c.OnWebViewDidAppear;
        case E::OnWebViewDidDisappear:
            return &c.OnWebViewDidDisappear;
    }
    return nullptr;
}

}  // namespace

void Facade::OnApplicationStart() {
    // Counted before the controller is looked up, so the number grows even when there is none to
    // start.
    ++applicationStarts_;
    if (Controller* c = Controller::Instance()) c->OnApplicationStart();
}

void Facade::ShowGUI(bool) {
    if (Controller* c = Controller::Instance()) c->ShowGUI(false);
}

void Facade::HideGUI(bool animated) {
    if (Controller* c = Controller::Instance()) c->HideGUI(animated);
}

void Facade::TrackEvent(const std::string& eventName, bool addInAppPrefix) {
    // With the prefix on, "level_done" is sent as "[In App]-level_done"; with it off, the name
    // goes out unchanged.
    const std::string name = addInAppPrefix ? InAppPrefix + eventName : eventName;
    Controller* c = Controller::Instance();
    if (c && c->Analytics()) c->Analytics()->TrackEvent(name);
}

void Facade::TrackEvent(const std::string& eventName, const Analytics::Properties& eventInfo,
                        bool addInAppPrefix) {
    // The prefix touches only the event's name; the properties are handed on as they came.
    const std::string name = addInAppPrefix ? InAppPrefix + eventName : eventName;
    Controller* c = Controller::Instance();
    if (c && c->Analytics()) c->Analytics()->TrackEvent(name, eventInfo);
}

std::shared_ptr<ProductInfo> Facade::ProductInfo() {
    Controller* c = Controller::Instance();
    // Null has two meanings for the caller: no controller, or no product entry for the bundle id.
    return c ? c->ProductInfo() : nullptr;
}

void Facade::OpenWebView(const std::string& url) {
    // Differs from OpenNativeWebView only in the flag; both take the controller's route for
    // grown-ups rather than calling Native directly.
    if (Controller* c = Controller::Instance()) c->OpenWebViewForGrownUp(url, false);
}

void Facade::OpenNativeWebView(const std::string& url) {
    if (Controller* c = Controller::Instance()) c->OpenWebViewForGrownUp(url, true);
}

void Facade::CloseWebView() {
    Controller* c = Controller::Instance();
    if (c && c->Native()) c->Native()->CloseWebView();
}

void Facade::PlayIntroMovie(const std::string& filename) {
    // Only logs the name, so a caller must go on by itself and not wait for a movie to end.
    engine::Log::Debug("[services] no movie player here; skipping " + filename);
}

engine::SubscriptionId Facade::Add(PageEvent event, std::function<void()> handler) {
    Controller* c = Controller::Instance();
    // 0 stands for "not subscribed", and the handler is dropped.
    if (!c) return 0;
    std::lock_guard guard(Lock);
    return EventFor(*c, event)->Subscribe(std::move(handler));
}

void Facade::Remove(PageEvent event, engine::SubscriptionId id) {
    Controller* c = Controller::Instance();
    if (!c) return;
    std::lock_guard guard(Lock);
    // The id is looked up only in this event, so pass the same PageEvent that was given to Add.
    EventFor(*c, event)->Unsubscribe(id);
}

engine::SubscriptionId Facade::AddOnWebNavigation(std::function<void(const std::string&)> h) {
    Controller* c = Controller::Instance();
    if (!c) return 0;
    std::lock_guard guard(Lock);
    // This event passes the address to its handlers, so it cannot go through EventFor, which
    // returns events without arguments.
    return c->OnWebNavigation.Subscribe(std::move(h));
}

void Facade::RemoveOnWebNavigation(engine::SubscriptionId id) {
    Controller* c = Controller::Instance();
    if (!c) return;
    std::lock_guard guard(Lock);
    c->OnWebNavigation.Unsubscribe(id);
}

engine::SubscriptionId Facade::AddDeferOpenWebView(std::function<void(const std::string&)> h) {
    Controller* c = Controller::Instance();
    if (!c) return 0;
    std::lock_guard guard(Lock);
    return c->DeferOpenWebView.Subscribe(std::move(h));
}

void Facade::RemoveDeferOpenWebView(engine::SubscriptionId id) {
    Controller* c = Controller::Instance();
    if (!c) return;
    std::lock_guard guard(Lock);
    c->DeferOpenWebView.Unsubscribe(id);
}

int Facade::applicationStarts() {
    return applicationStarts_;
}

}  // namespace game
