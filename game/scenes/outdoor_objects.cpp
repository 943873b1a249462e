/*
 * Fills the street and drives what is on it. Start gathers the non-empty name lists into layers;
 * Update then moves each object, removes those that arrived and makes one attempt at a new one.
 * The attempt picks kind, template and direction at random and may be refused, which needs no
 * handling because the next frame picks afresh.
 */
#include "game/scenes/outdoor_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/scenes/outdoor_object.h"

namespace game {

namespace {

OutdoorObject* StreetObjectOf(const engine::Ref<engine::GameObject>& g) {
    return g ? g->GetComponent<OutdoorObject>() : nullptr;
}

}  // namespace

void OutdoorObjects::Start() {
    layers.clear();
    if (!cars.empty()) layers.push_back(cars);
    if (!pedestrians.empty()) layers.push_back(pedestrians);
    // The clamp matters: a negative maximum would turn into a huge unsigned size.
    arrived_.reserve(std::size_t(std::max(0, maxNumberOfObjects)));
    addMaxNumberOfObjects();
}

void OutdoorObjects::Update() {
    arrived_.clear();
    for (const auto& g : objects) {
        OutdoorObject* o = StreetObjectOf(g);
        if (!o) continue;
        o->Move();
        if (o->didReachDestination()) arrived_.push_back(g.Get());
    }
    // Removal waits for the loop above to end, since removeObject erases from the list being
    // walked.
    for (engine::GameObject* g : arrived_)
        removeObject(g);
    // Objects destroyed by other means leave no empty slot behind.
    std::erase_if(objects, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    addMaxNumberOfObjects();
}

void OutdoorObjects::addMaxNumberOfObjects() {
    // With both name lists filled, 2 layers times 2 headings leave room for 4 objects, even if the
    // maximum is larger.
    if (int(objects.size()) < maxNumberOfObjects) addObject();
}

bool OutdoorObjects::addObject() {
    if (layers.empty()) return false;
    if (std::abs(spawnPosition1.x - spawnPosition2.x) < 1e-3f) {
        // Both ends at one x: nothing could ever cross, every object would arrive at once.
        if (!warnedFlatStreet_)
            engine::Log::Warning("[street] both ends of the street at one x; no objects");
        warnedFlatStreet_ = true;
        return false;
    }
    const int layer = engine::Random::Range(0, int(layers.size()));
    const auto& names = layers[std::size_t(layer)];
    if (names.empty()) return false;
    const std::string& name = names[std::size_t(engine::Random::Range(0, int(names.size())))];
    const float u = engine::Random::value();
    // With the default ends, u = 0.7 starts at x = 8 and heads for -8, so newGoingLeft is false.
    // This is the same comparison Initialize makes for goingLeft.
    const bool fromSecondEnd = u > 0.5f;
    const engine::Vector3& start = fromSecondEnd ? spawnPosition2 : spawnPosition1;
    const engine::Vector3& end = fromSecondEnd ? spawnPosition1 : spawnPosition2;
    const bool newGoingLeft = start.x < end.x;
    for (const auto& g : objects) {
        const OutdoorObject* o = StreetObjectOf(g);
        if (!o) continue;
        if (o->templateName == name) return false;
        if (o->layer == layer && o->goingLeft == newGoingLeft) return false;
    }
    // Loading comes after the refusals, so an attempt turned down by them loads nothing.
    auto prefab = engine::Resources::Load<engine::Prefab>(kFolder + name);
    if (!prefab) {
        engine::Log::Warning("[street] no street object \"" + std::string(kFolder) + name + "\"");
        return false;
    }
    engine::GameObject* made = engine::Instantiate(prefab);
    OutdoorObject* o = made ? made->GetComponent<OutdoorObject>() : nullptr;
    if (!o) {
        // A prefab without an OutdoorObject could never be moved or removed by Update, so its
        // instance is destroyed here.
        if (made) engine::Destroy(made);
        return false;
    }
    o->layer = layer;
    made->transform()->SetPosition(start);
    o->targetPosition = end;
    made->transform()->SetParent(transform(), true);
    // Needs the position and target set above, as it reads both to choose the lane and the
    // mirroring.
    o->Initialize();
    o->templateName = name;
    objects.push_back(made);
    return true;
}

void OutdoorObjects::removeObject(engine::GameObject* object) {
    // The reference leaves the list before the object is destroyed, so its place is free for the
    // attempt later in the same Update.
    std::erase_if(objects,
                  [object](const engine::Ref<engine::GameObject>& g) { return g.Get() == object; });
    if (object) engine::Destroy(object);
}

}  // namespace game
