#pragma once
// ColliderButton: a ButtonListener that does nothing by itself; scenes use it to make an object
// take fingers (and keep them from what lies behind it).
#include <string>

#include "game/common/button_listener.h"

namespace game {

class ColliderButton : public ButtonListener {
public:
    std::string sceneToLoad;  // set by a scene; not read
};

}  // namespace game
