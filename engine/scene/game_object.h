/*
 * Declares the scene node and the templates that add and look up its components. Lookups go by
 * dynamic_cast, so asking for a base type also finds derived components, and those already
 * destroyed are skipped. The child searches recurse through the Transform tree, while activation
 * and attachment go through World, a friend that may set the private state.
 */
#pragma once
// GameObject: a named node of the scene with a tag, a layer, an active flag, a Transform and
// components. Created with GameObject::Create; owned by the world until destroyed.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

inline constexpr int kIgnoreRaycastLayer = 2;

class GameObject final : public Object {
public:
    // A new active object at the root (or under parent, keeping local values at zero).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    // Searches compare the current name, so a new one counts from the next Find.
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Transform* transform() const { return transform_; }
    // The object's own flag, which can be true while activeInHierarchy is false because a parent
    // is inactive.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        static_assert(!std::is_same_v<T, Transform>, "every GameObject already has a Transform");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which leaves owned empty. The pointer does not own the component.
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        // Returns the first match in the order of components_, whether or not that component is
        // enabled.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    T* RequireComponent() {
        // T needs a default constructor, since a missing component is added without arguments.
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        // Appends without clearing out, so one vector can gather from several objects;
        // GetComponentsInChildren relies on this.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth-first, this object first; inactive objects only with includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Checked again at each level of the recursion, so an inactive child ends the search of
        // its whole branch.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // Adds this object's matches before those of its children, so parents come first in out.
        GetComponents(out);
        for (Transform* child : transform_->children())
            child->gameObject()->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        // Starts at this object itself and takes no account of active flags.
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    // The unfiltered list: unlike GetComponent, it does not leave out components whose OnDestroy
    // has run.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- finding (see World for finding by type)
    // The first active object with this name, or a '/'-separated path from a root object.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class World;
    // Private, because an object made directly would have no transform and no owner; Create hands
    // it to World at once.
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true: an object counts as active only once World
    // has taken it in.
    bool activeInHierarchy_ = false;
    bool persistent_ = false;  // DontDestroyOnLoad
    // Not owned through this pointer, and null until World::AddObject has run.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool dying_ = false;  // inside World::DestroyObjectNow
};

// --- Component helpers that need GameObject
template <typename T>
T* Component::GetComponent() const {
    // Defined here because component.h only declares GameObject, and the call needs the full
    // class.
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
