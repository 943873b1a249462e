/*
 * Readies the promotion tile and then its web view by asking Native once a frame, and shows or
 * hides the tile. Load starts the Loading sequence, which takes State from Loading to Complete or
 * Error and raises the matching event; Clear puts it back to Unknown. Native is looked up anew for
 * each use, since it may be gone after a frame's wait.
 */
#include "game/services/promo.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/sequence/sequence.h"
#include "game/services/controller.h"
#include "game/services/native.h"

namespace game {

namespace {
Native* FindNative() {
    Controller* controller = Controller::Existing();
    return controller ? controller->Native() : nullptr;
}
}  // namespace

bool Promo::IsEnabled() {
    return engine::Prefs::GetInt(PromoPrefsKey, 1) != 0;
}

void Promo::Clear() {
    if (Native* native = FindNative()) native->HidePromoTile(true);
    // Stopped before the fields are reset, so a load still waiting for its next frame cannot write
    // State or Error afterwards.
    StopAllSequences();
    Error.reset();
    State = PromoState::Unknown;
}

void Promo::Load() {
    // Complete and Error block a new load as well; a retry needs Clear first.
    if (State != PromoState::Unknown) return;
    StartSequence(Loading(), "PromoLoading");
}

void Promo::TurnContentOn(bool) {
    if (Native* native = FindNative()) native->ShowPromoTile();
}

void Promo::TurnContentOff(bool animated) {
    if (Native* native = FindNative()) native->HidePromoTile(animated);
}

engine::Sequence Promo::Loading() {
    State = PromoState::Loading;
    // Without a controller or Native nothing can be shown: that is a failure, not a success.
    auto fail = [this](std::string why) {
        State = PromoState::Error;
        Error = std::move(why);
    };
    for (;;) {
        Native* native = FindNative();
        if (!native) {
            fail("no services controller");
            break;
        }
        native->PreLoadPromoTile();
        if (!native->PromoTileError.empty()) {
            fail(native->PromoTileError);
            break;
        }
        if (native->PromoTileReady) break;
        co_await engine::NextFrame();
    }
    // Not entered when the tile has failed, as State is then already Error.
    while (State != PromoState::Error) {
        Native* native = FindNative();
        if (!native) {
            fail("no services controller");
            break;
        }
        native->PreLoadPromoWebView();
        if (!native->PromoWebViewError.empty()) {
            fail(native->PromoWebViewError);
            break;
        }
        // Where web views are not supported, a ready tile is enough for Complete.
        if (native->PromoWebViewReady || !native->PromoWebViewSupported()) break;
        co_await engine::NextFrame();
    }
    if (State == PromoState::Error) {
        engine::Log::Debug("[services] promotion not loaded: " + Error.value_or(""));
        OnError.Invoke(this, std::nullopt);
    } else {
        State = PromoState::Complete;
        OnComplete.Invoke(this, std::nullopt);
    }
}

}  // namespace game
