#pragma once
// World: everything alive in the game, and the frame that drives it. One world per process; tests
// reset it. Frame order (one thread):
//   platform events -> scene change requested earlier -> Start of new components -> input
//   gestures -> Update -> sequences waiting on a frame, seconds or a condition -> animation and
//   tweens -> LateUpdate -> particles, audio -> cameras render -> OnGUI -> end-of-frame sequences
//   -> present -> deferred destruction -> frame count + 1.
// Engine modules hook into that order as systems, one function per phase.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/sequence_runner.h"

namespace engine {

enum class FramePhase {
    PlatformEvents,  // the platform pumps its events into Input
    Input,           // the gesture recognizer raises finger events
    Animation,       // clip players and tweens
    Simulation,      // particles, audio state
    Render,          // cameras by depth
    GuiBegin,        // before OnGUI
    GuiEnd,          // after OnGUI
    Present,         // after end-of-frame sequences: the frame is shown
    Count
};

class World {
public:
    static World& Get();
    // Destroys every object (persistent ones too), stops every sequence, clears the pending scene
    // change and resets game time. Systems stay registered.
    static void Reset();

    void RunFrame(float dt);

    // Systems run at their phase in the order they were added. Returns an id for RemoveSystem.
    int AddSystem(FramePhase phase, std::string name, std::function<void()> run);
    void RemoveSystem(int id);
    void RemoveAllSystems();

    SequenceRunner& sequences() { return sequences_; }

    // --- destruction
    void Destroy(Object* object, float delaySeconds = 0.0f);  // carried out at the end of a frame
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    bool IsPersistent(const GameObject* object) const;

    // --- finding
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : behaviours_) {
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : behaviours_) {
            if (!c || c->destroyed_) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }

    // --- scenes (see SceneManager)
    void RequestScene(std::string name, int framesFromNow);
    const std::string& activeSceneName() const { return activeScene_; }
    bool isSceneChangePending() const { return !pendingScene_.empty(); }
    Event<const std::string&> sceneLoaded;  // after a scene's builder ran

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    World() = default;

    // Object lifetime
    GameObject* AddObject(std::unique_ptr<GameObject> object);
    void AttachComponent(GameObject* owner, std::unique_ptr<Component> component);
    void RefreshActive(GameObject* object, bool parentActive);
    void RefreshEnabled(Component* component);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) const;

    // Frame steps
    void RunSystems(FramePhase phase);
    void ApplySceneChange();
    void RunStarts();
    void ProcessDestroys();
    void CompactBehaviours();

    struct System {
        int id;
        FramePhase phase;
        std::string name;
        std::function<void()> run;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        float time;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // every component but transforms; null once destroyed
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Ref<Object>> destroyBatch_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<System> systems_;
    SequenceRunner sequences_;
    int nextSystemId_ = 0;
    bool behavioursDirty_ = false;

    std::string activeScene_;
    std::string pendingScene_;
    int pendingSceneTick_ = 0;
    int frameTick_ = 0;  // frames begun; a request made during or after frame N counts from N
};

// Game-code spellings of the world's operations.
inline void Destroy(Object* object, float delaySeconds = 0.0f) {
    World::Get().Destroy(object, delaySeconds);
}
inline void DestroyImmediate(Object* object) {
    World::Get().DestroyImmediate(object);
}
inline void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
