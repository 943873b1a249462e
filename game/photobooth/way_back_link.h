#pragma once
// WayBackLink: ties a way back that lives elsewhere (the salon's home button, on its canvas) to
// the booth's way-back holder. The link is a child of the holder, which the booth hides from the
// shutter until the print has gone; the linked object is shown exactly while the link is.
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class WayBackLink : public engine::Component {
public:
    engine::Ref<engine::GameObject> wayBack;  // shown and hidden with this link

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
