/*
 * Creates game objects, changes their state and finds them, with World owning the objects and
 * carrying out activation and attachment. The searches walk World's object list in its order, so
 * their cost grows with the scene and the first match depends on that order.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // The constructor leaves transform_ null, so AddObject has to set it before the next line uses
    // it.
    GameObject* go = World::Get().AddObject(std::move(owned));
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("[scene] layer " + std::to_string(layer) + " for '" + name_ +
                   "' is outside 0..31; ignored");
        return;
    }
    layer_ = layer;
}

// A layer out of range is refused, and logged, once for each object in the tree.
void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_->children())
        child->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root has no parent to hold it inactive, so it passes true.
    World::Get().RefreshActive(this, parent ? parent->gameObject()->activeInHierarchy() : true);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    World::Get().AttachComponent(this, std::move(component));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& world = World::Get();
    std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // "A/B/C" looks for roots named "A" and asks each for "B/C". If one lacks an active match,
        // the next root of that name is tried.
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& go : world.objects()) {
            if (go->transform()->parent() || go->name() != rootName) continue;
            Transform* t = go->transform()->Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    // Unlike a path, a plain name matches at any depth, and objects waiting to be destroyed are
    // skipped.
    for (const auto& go : world.objects())
        if (go->activeInHierarchy_ && !go->IsDestroyPending() && go->name_ == nameOrPath)
            return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : World::Get().objects())
        if (go->activeInHierarchy_ && !go->IsDestroyPending() && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& go : World::Get().objects())
        if (go->activeInHierarchy_ && !go->IsDestroyPending() && go->tag_ == tag)
            out.push_back(go.get());
    return out;
}

}  // namespace engine
