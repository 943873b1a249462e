#pragma once
// OutdoorObjects: the street's spawner. It keeps up to maxNumberOfObjects cars and pedestrians
// crossing between its two ends, adding at most one per frame: never two of one template at once,
// never two of one kind (layer) heading the same way.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
}

namespace game {

class OutdoorObject;

class OutdoorObjects : public engine::Component {
public:
    static constexpr const char* kFolder = "OutdoorObjects/";

    int maxNumberOfObjects = 4;
    engine::Vector3 spawnPosition1{-8.0f, 0.0f, 0.0f};
    engine::Vector3 spawnPosition2{8.0f, 0.0f, 0.0f};
    std::vector<std::string> cars;
    std::vector<std::string> pedestrians;
    std::vector<std::vector<std::string>> layers;          // the non-empty of cars, pedestrians
    std::vector<engine::Ref<engine::GameObject>> objects;  // alive now

    // Tries once to send a new object across; false when refused.
    bool addObject();
    void addMaxNumberOfObjects();
    void removeObject(engine::GameObject* object);

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<engine::GameObject*> arrived_;  // reused each frame
    bool warnedFlatStreet_ = false;
};

}  // namespace game
