#pragma once
// ScissorsDevKey: development only, until the tools table can hand out the scissors. Pressing S
// makes the scissors the active tool (and S again puts them away).
#include "engine/scene/component.h"

namespace game {

class ScissorsDevKey : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game
