#pragma once
// Hat: an accessory that knows it is a hat, so it is never placed on the face area.
#include "game/accessories/accessory.h"

namespace game {

class Hat : public Accessory {
protected:
    // Known from the moment it exists, so a hat dropped in its first frame still keeps off the
    // face.
    void Awake() override { isHat = true; }
    void Start() override {
        Accessory::Start();
        isHat = true;
    }
};

}  // namespace game
