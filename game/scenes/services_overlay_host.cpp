#include "game/scenes/services_overlay_host.h"

#include "engine/sequence/sequence.h"
#include "game/scenes/auto_fade.h"
#include "game/services/controller.h"
#include "game/services/facade.h"

namespace game {

void ServicesOverlayHost::Start() {
    StartSequence(ShowLater(), "ShowServicesOverlay");
}

void ServicesOverlayHost::Update() {
    if (shown_ && AutoFade::Fading()) {
        StopSequence("ShowServicesOverlay");
        Facade::HideGUI(true);
        shown_ = false;
    }
}

void ServicesOverlayHost::OnDestroy() {
    // Only a controller that exists is told; none is made on the way out.
    if (Controller* c = Controller::Existing()) c->HideGUI(false);
}

engine::Sequence ServicesOverlayHost::ShowLater() {
    co_await engine::Seconds(delay);
    if (AutoFade::Fading()) co_return;
    Facade::ShowGUI(true);
    shown_ = true;
}

}  // namespace game
