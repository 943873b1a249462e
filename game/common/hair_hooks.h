#pragma once
// HairHooks: what a strand asks of the salon modules built on top of game/salon (accessories,
// shampoo foam, the sound manager), which the strand cannot include. The salon set-up installs
// the salon's own table once (SharedGameState::hairHooks = HairHooks::Salon()); a fresh game state
// starts empty, and an empty entry makes the strand skip that step. What game/salon can do itself
// (falling cut pieces) the strand calls directly.
#include <string>

namespace engine {
class Transform;
}

namespace game {

class Accessory;
class ShampooParticle;

struct HairHooks {
    // The table the salon runs with: every entry filled.
    static HairHooks Salon();

    // Detaches and throws away `accessory` if it follows a drawn point beyond `index`; returns
    // whether it did.
    bool (*dropAccessoryAbove)(Accessory& accessory, int index) = nullptr;
    // The scene object whose position a foam bubble's effect starts from (none once it is gone).
    engine::Transform* (*shampooEffectOf)(ShampooParticle& particle) = nullptr;
    // Tells a foam bubble to go.
    void (*killShampoo)(ShampooParticle& particle) = nullptr;
    // Plays a one-shot sound by resource path.
    void (*playSound)(const std::string& path) = nullptr;
};

}  // namespace game
