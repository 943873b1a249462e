#pragma once
// Hat: an accessory that knows it is a hat, so it is never placed on the face area.
#include "game/accessories/accessory.h"

namespace game {

class Hat : public Accessory {
protected:
    void Start() override {
        Accessory::Start();
        isHat = true;
    }
};

}  // namespace game
