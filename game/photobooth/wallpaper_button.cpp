/*
 * Turns presses on the booth's backdrop buttons into calls on a WallpaperManager, and decides at
 * start which buttons are hidden. A button whose manager reference is empty ignores the press. The
 * manager stages the change itself, so nothing here waits for it.
 */
#include "game/photobooth/wallpaper_button.h"

#include "engine/platform/device_camera.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/game_object.h"
#include "game/photobooth/wallpaper_manager.h"

namespace game {

void WallpaperButton::Start() {
    manager = gameObject()->GetComponent<WallpaperManager>();
}

void WallpaperButton::DidSelectButton() {
    if (IgnoresTouch) return;
    if (WallpaperManager* m = manager.Get(); m && m->canCancel) m->AnimateNormalTextureChange();
}

void WebcamButton::Start() {
    // Hidden until the manager knows a camera is there to open (WallpaperManager::OfferWebcam).
    if (!engine::DeviceCamera::present() ||
        engine::Prefs::GetInt(PhotoRollButton::kSetting, 1) == 0)
        gameObject()->SetActive(false);
}

void WebcamButton::DidSelectButton() {
    if (WallpaperManager* m = manager.Get()) m->startWebcam();
}

void PhotoRollButton::Start() {
    // The designer's flag and the family's setting must both allow the button; the setting counts
    // as 1 when nothing is stored.
    if (!dontHideButton || engine::Prefs::GetInt(kSetting, 1) == 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::GameObject* holder = wallpaperManagerHolder.Get())
        manager = holder->GetComponent<WallpaperManager>();
}

void PhotoRollButton::DidSelectButton() {
    if (WallpaperManager* m = manager.Get()) m->showPhotoRoll();
}

}  // namespace game
