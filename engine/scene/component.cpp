/*
 * Forwards a component's calls to its game object and to the World singleton. The accessors read
 * gameObject_ unchecked, so they need a component already attached to an object.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}

// Changes only the owner's flag; World works out the effective state. An unchanged value returns
// early, so it causes no refresh.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().RefreshEnabled(this);
}

SequenceHandle Component::StartSequence(Sequence sequence, std::string name) {
    return World::Get().sequences().Start(this, std::move(sequence), std::move(name));
}

void Component::StopSequence(SequenceHandle handle) {
    World::Get().sequences().Stop(handle);
}

void Component::StopSequence(std::string_view name) {
    World::Get().sequences().Stop(this, name);
}

void Component::StopAllSequences() {
    World::Get().sequences().StopAll(this);
}

}  // namespace engine
