#pragma once
// Settings: the grown-up (settings) entry of the services overlay.
#include "engine/scene/component.h"

namespace game {

class Settings final : public engine::Component {
public:
    void TurnContentOn(bool animated);
    void TurnContentOff(bool animated);
};

}  // namespace game
