#pragma once
// LoadStartScene: the bare first scene's behaviour: when it starts it loads "StartScreen".
#include "engine/scene/component.h"

namespace game {

class LoadStartScene : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
