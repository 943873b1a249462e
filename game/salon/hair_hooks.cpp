/*
 * Fills a HairHooks with the salon's own functions, which drop accessories beyond a drawn point
 * and play sounds through the shared SoundManager.
 */
#include "game/salon/hair_hooks.h"

#include "game/accessories/accessory.h"
#include "game/common/sound_manager.h"

namespace game {

namespace {

bool DropIfAbove(Accessory& accessory, int index) {
    // With index 5, an accessory at point 5 stays and one at 6 drops.
    if (accessory.pointIndex <= index) return false;
    accessory.didSnap = false;
    accessory.isInstalled = false;
    accessory.hairObjectToFollow = nullptr;
    accessory.DestroyAccessory();
    return true;
}

void PlayThroughSoundManager(const std::string& path) {
    SoundManager::SharedInstance().PlaySoundClip(path);
}

}  // namespace

HairHooks HairHooks::Salon() {
    HairHooks hooks;
    hooks.dropAccessoryAbove = &DropIfAbove;
    hooks.playSound = &PlayThroughSoundManager;
    return hooks;
}

}  // namespace game
