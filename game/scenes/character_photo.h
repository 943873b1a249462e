#pragma once
// CharacterPhoto: what one portrait frame of the start screen shows — which character, with which
// haircut, what it says when chosen — and the object whose material shows the rendered picture.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterPhoto : public engine::Component {
public:
    engine::Ref<engine::GameObject> photo;  // its material's main texture becomes the portrait
    std::string model;                      // "Characters/" + model; stored when chosen
    std::string haircut;                    // "HairCuts/" + haircut; stored when chosen
    std::string haircutLow;                 // for the low-detail model
    std::string selectSoundName;            // full clip path, may be empty
    float characterOffsetY = 0.0f;          // under the render node
};

}  // namespace game
