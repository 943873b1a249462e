#pragma once
// Component: a behaviour attached to a game object. Lifecycle, in the order the engine calls it:
// Awake (when added to an active object, or when the object first becomes active), OnEnable (each
// time it becomes enabled and active), Start (once, before its first Update), Update, LateUpdate,
// OnGUI, OnDisable, OnDestroy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    // Only enabled components of active objects get their per-frame calls.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledState_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Timed sequences; see engine/sequence/sequence.h.
    SequenceHandle StartSequence(Sequence sequence, std::string name = {});
    void StopSequence(SequenceHandle handle);
    void StopSequence(std::string_view name);
    void StopAllSequences();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;        // the flag the owner sets
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not since
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    std::size_t worldIndex_ = 0;
};

}  // namespace engine
