/*
 * Supplies the functions through which strands reach accessories, foam and sound; SetupScene
 * stores the filled table in SharedGameState before it builds any hair.
 */
#include "game/common/hair_hooks.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/accessories/accessory.h"
#include "game/common/sound_manager.h"
#include "game/tools/shampoo_particle.h"

namespace game {

namespace {

// The comparison is strict: with index 5 an accessory at point 6 is dropped and one at point 5
// stays. False means nothing was changed.
bool DropIfAbove(Accessory& accessory, int index) {
    if (accessory.pointIndex <= index) return false;
    accessory.didSnap = false;
    accessory.isInstalled = false;
    accessory.hairObjectToFollow = nullptr;
    accessory.DestroyAccessory();
    return true;
}

// Null when the particle has no plane.
engine::Transform* BubblePlaneOf(ShampooParticle& particle) {
    engine::GameObject* plane = particle.plane();
    return plane ? plane->transform() : nullptr;
}

void KillBubble(ShampooParticle& particle) {
    particle.Kill();
}

void PlayThroughSoundManager(const std::string& path) {
    SoundManager::SharedInstance().PlaySoundClip(path);
}

}  // namespace

HairHooks HairHooks::Salon() {
    HairHooks hooks;
    hooks.dropAccessoryAbove = &DropIfAbove;
    hooks.shampooEffectOf = &BubblePlaneOf;
    hooks.killShampoo = &KillBubble;
    hooks.playSound = &PlayThroughSoundManager;
    return hooks;
}

}  // namespace game
