#pragma once
// BoothFront: the booth stands further back than some of the salon's own things: the radio on
// its shelf rides with the camera in front of the wall, so the booth's curtains would pass
// behind it. While the curtains lie behind such a thing on screen, the thing is hidden and can
// not be tapped, so nothing of the room shows in front of the curtains; off the booth's page
// it is back.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class Collider;
class GameObject;
class Renderer;
}  // namespace engine

namespace game {

class BoothFront : public engine::Component {
public:
    // A room thing to keep out of the booth's way, with everything drawn under it.
    void Add(engine::GameObject& roomPart);
    // True while the part added `index`-th is hidden.
    bool isHidden(int index) const;

    engine::Ref<engine::Renderer> curtains;  // the booth's curtain frame

protected:
    void LateUpdate() override;

private:
    struct Part {
        std::vector<engine::Ref<engine::Renderer>> renderers;
        std::vector<engine::Ref<engine::Collider>> colliders;
        bool hidden = false;
    };
    void Show(Part& part, bool shown);

    std::vector<Part> parts_;
};

}  // namespace game
