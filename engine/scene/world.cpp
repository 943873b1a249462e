/*
 * Owns the game objects, drives the frame and fires the component hooks. objects_ holds ownership,
 * while behaviours_ is a flat list of raw pointers that the Update, LateUpdate and OnGUI passes
 * walk by index. A new component is awakened on attach if its owner is active, queued for Start
 * when it becomes enabled, and updated only once started. Destruction blanks its slot in
 * behaviours_, and CompactBehaviours closes the gaps at the end of the frame, when none of those
 * passes is running. Scene changes and deferred destruction are likewise stored as requests and
 * carried out at fixed points of the frame.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {

World& World::Get() {
    static World world;
    return world;
}

void World::Reset() {
    World& w = Get();
    w.sequences_.StopEverything();
    // Roots first; DestroyObjectNow takes each sub-tree with it.
    while (!w.objects_.empty()) {
        // The last object may be a child, so climb to its root; the loop goes on until no tree is
        // left.
        GameObject* root = w.objects_.back()->transform()->root()->gameObject();
        w.DestroyObjectNow(root);
    }
    // Cleared after the objects are gone, because OnDisable and OnDestroy hooks may have queued
    // destroys, sequences or a scene request on the way out.
    w.behaviours_.clear();
    w.pendingStart_.clear();
    w.destroyQueue_.clear();
    w.delayedDestroys_.clear();
    w.sequences_.StopEverything();
    w.activeScene_.clear();
    w.pendingScene_.clear();
    w.sceneLoaded.Clear();
    Time::Reset();
}

// ---------------------------------------------------------------------------------------------
// Frame

void World::RunFrame(float dt) {
    Time::BeginFrame(dt);
    ++frameTick_;
    sequences_.BeginFrame();
    RunSystems(FramePhase::PlatformEvents);
    ApplySceneChange();
    RunStarts();
    RunSystems(FramePhase::Input);

    // The count is fixed up front, so components attached during the pass are not visited in it.
    // Indexing survives a reallocation of the vector, and a component destroyed midway leaves a
    // null that is skipped.
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enabledState_) c->Update();
    }
    sequences_.ResumeAfterUpdate();
    RunSystems(FramePhase::Animation);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enabledState_) c->LateUpdate();
    }
    RunSystems(FramePhase::Simulation);
    RunSystems(FramePhase::Render);
    RunSystems(FramePhase::GuiBegin);
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enabledState_) c->OnGUI();
    }
    RunSystems(FramePhase::GuiEnd);
    sequences_.ResumeEndOfFrame();
    RunSystems(FramePhase::Present);
    ProcessDestroys();
    // Has to follow the destroys and stay outside the passes above, since it shifts indices.
    CompactBehaviours();
    Time::EndFrame();
}

int World::AddSystem(FramePhase phase, std::string name, std::function<void()> run) {
    // Ids start at 1, so 0 is never handed out.
    int id = ++nextSystemId_;
    systems_.push_back({id, phase, std::move(name), std::move(run)});
    return id;
}

void World::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RemoveAllSystems() {
    systems_.clear();
}

void World::RunSystems(FramePhase phase) {
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase) systems_[i].run();
}

void World::RunStarts() {
    // Starts may add components that want Start in this same pass; a bounded loop keeps a
    // component that adds a component in Start from spinning forever.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        // Swapping leaves pendingStart_ empty to collect what the Start calls add, which the next
        // round takes. Whatever remains after eight rounds waits for the next frame.
        startBatch_.swap(pendingStart_);
        for (auto& ref : startBatch_) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enabledState_) continue;  // re-queued on its next OnEnable
            // Set before the call, so disabling and re-enabling the component inside its own Start
            // does not queue a second one.
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

void World::ApplySceneChange() {
    if (pendingScene_.empty() || frameTick_ < pendingSceneTick_) return;
    std::string name = std::move(pendingScene_);
    // A moved-from string has no guaranteed content. Emptying it ends the pending state and leaves
    // the slot free for a request made by the builder.
    pendingScene_.clear();
    auto builder = SceneManager::FindBuilder(name);
    // Checked before anything is destroyed, so an unknown name leaves the current scene and the
    // load count as they were.
    if (!builder) {
        Log::Error("[scene] no scene registered as '" + name + "'");
        return;
    }
    // Destroy every non-persistent root, newest first.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        // One call can remove a whole sub-tree, and its hooks may destroy more, so the list may
        // have shrunk below i.
        if (i >= objects_.size()) continue;
        GameObject* go = objects_[i].get();
        if (!go->transform()->parent() && !go->persistent_) DestroyObjectNow(go);
    }
    // Set before the builder runs, so Awake hooks fired by it already see the new name. The load
    // is counted before sceneLoaded, so listeners find their AsyncOperation done.
    activeScene_ = name;
    builder();
    SceneManager::NoteLoaded();
    Log::Info("scene " + activeScene_);
    sceneLoaded.Invoke(activeScene_);
}

// There is one slot, so a later request replaces an earlier one. Asked for during frame 5, a
// distance of 1 gives tick 6 and a distance of 2 gives tick 7; the minimum of 1 rules out a switch
// within the same frame.
void World::RequestScene(std::string name, int framesFromNow) {
    pendingScene_ = std::move(name);
    pendingSceneTick_ = frameTick_ + std::max(framesFromNow, 1);
}

// ---------------------------------------------------------------------------------------------
// Lifetime

GameObject* World::AddObject(std::unique_ptr<GameObject> object) {
    GameObject* go = object.get();
    objects_.push_back(std::move(object));
    // The transform always takes slot 0 of components_, which is why the hook loops start at 1. It
    // is marked awake and enabled by hand and stays out of behaviours_, so it gets no hooks from
    // the frame.
    auto transform = std::unique_ptr<Transform>(new Transform());
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    transform->awoken_ = true;
    transform->enabledState_ = true;
    go->components_.push_back(std::move(transform));
    go->activeInHierarchy_ = go->activeSelf_;
    return go;
}

void World::AttachComponent(GameObject* owner, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = owner;
    owner->components_.push_back(std::move(component));
    c->worldIndex_ = behaviours_.size();
    behaviours_.push_back(c);
    // Under an inactive owner, Awake waits until RefreshActive first turns the object on. A
    // disabled component on an active owner still gets Awake, but not OnEnable.
    if (owner->activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        RefreshEnabled(c);
    }
}

// Compares the wanted state with enabledState_, so OnEnable and OnDisable fire only on a real
// change. The state is stored before the hook runs, so a hook that toggles the component again
// sees the current value. startQueued_ keeps an off-and-on toggle before Start from queuing it
// twice.
void World::RefreshEnabled(Component* c) {
    GameObject* go = c->gameObject_;
    bool live = c->enabled_ && go->activeInHierarchy_ && !c->destroyed_;
    if (live && c->awoken_ && !c->enabledState_) {
        c->enabledState_ = true;
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.push_back(Ref<Component>(c));
        }
        c->OnEnable();
    } else if (!live && c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
}

void World::RefreshActive(GameObject* go, bool parentActive) {
    // An object with activeSelf_ true under an inactive parent is inactive here, and comes back
    // when the parent does.
    bool now = parentActive && go->activeSelf_;
    if (now != go->activeInHierarchy_) {
        go->activeInHierarchy_ = now;
        // Index loops: hooks may add components or children while we walk.
        for (std::size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            // Awake has to come first, because RefreshEnabled does not enable a component that is
            // not awake.
            if (now && !c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            RefreshEnabled(c);
            if (!now) sequences_.StopAll(c);  // deactivation ends the object's sequences
        }
    }
    const auto& children = go->transform_->children();
    for (std::size_t i = 0; i < children.size(); ++i)
        RefreshActive(children[i]->gameObject(), go->activeInHierarchy_);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        // destroyPending_ stays false until the delay is over: asked at time 10 with a delay of 2,
        // the entry comes due at 12 and then enters Destroy again without a delay.
        delayedDestroys_.push_back({Ref<Object>(object), Time::time() + delaySeconds});
        return;
    }
    if (object->destroyPending_) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("[scene] a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.push_back(Ref<Object>(object));
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("[scene] a Transform cannot be destroyed; destroy its GameObject instead");
            return;
        }
        DestroyComponentNow(c);
    }
}

void World::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        const float now = Time::time();
        for (std::size_t i = 0; i < delayedDestroys_.size();) {
            if (delayedDestroys_[i].time <= now + 1e-6f) {
                Destroy(delayedDestroys_[i].target.Get());
                // The last entry fills the hole, so i stays put to check it next. Order among
                // delayed entries is not kept.
                delayedDestroys_[i] = delayedDestroys_.back();
                delayedDestroys_.pop_back();
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; those land in this same pass.
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        for (auto& ref : destroyBatch_)
            DestroyImmediate(ref.Get());
        destroyBatch_.clear();
    }
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    out.push_back(go);
    for (Transform* child : go->transform_->children())
        CollectSubtree(child->gameObject(), out);
}

// Works in passes over the whole sub-tree: mark, disable, OnDestroy, then free. Objects in the
// tree therefore still exist while its hooks run, and a hook may look at its parent or children.
// Components that were never awakened get no OnDestroy.
void World::DestroyObjectNow(GameObject* root) {
    if (!root || root->dying_) return;
    std::vector<GameObject*> doomed;
    CollectSubtree(root, doomed);
    for (GameObject* go : doomed)
        go->dying_ = true;  // hooks below may ask to destroy it again
    for (GameObject* go : doomed) {
        go->destroyPending_ = true;
        for (std::size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            sequences_.StopAll(c);
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* go : doomed) {
        for (std::size_t i = 1; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyed_ = true;
            sequences_.StopAll(c);  // in case OnDestroy started one
        }
    }
    // Only the root has a parent outside the doomed set; unlinking it keeps that parent from
    // holding a dangling child pointer.
    root->transform_->Detach();
    // CollectSubtree lists parents before children, so the reverse order frees children first.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = *it;
        for (auto& c : go->components_) {
            if (c.get() != go->transform_ && c->worldIndex_ < behaviours_.size() &&
                behaviours_[c->worldIndex_] == c.get()) {
                behaviours_[c->worldIndex_] = nullptr;
                behavioursDirty_ = true;
            }
        }
        auto pos =
            std::find_if(objects_.begin(), objects_.end(),
                         [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
        if (pos != objects_.end()) {
            // Moved out before the erase, so the object's destructor runs only once objects_ is
            // consistent again.
            std::unique_ptr<GameObject> dying = std::move(*pos);
            objects_.erase(pos);
            dying->transform_->children_.clear();
            dying->transform_->parent_ = nullptr;
        }
    }
}

// The single-component form of DestroyObjectNow, with the same hook order. destroyed_ is set
// before OnDestroy, so a repeated request from that hook returns at the guard. The component is
// freed at the end, so callers must not use c afterwards.
void World::DestroyComponentNow(Component* c) {
    if (!c || c->destroyed_) return;
    GameObject* go = c->gameObject_;
    sequences_.StopAll(c);
    if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
    }
    if (c->awoken_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->destroyed_ = true;
    sequences_.StopAll(c);
    if (c->worldIndex_ < behaviours_.size() && behaviours_[c->worldIndex_] == c) {
        behaviours_[c->worldIndex_] = nullptr;
        behavioursDirty_ = true;
    }
    auto& list = go->components_;
    auto pos = std::find_if(list.begin(), list.end(),
                            [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (pos != list.end()) {
        std::unique_ptr<Component> dying = std::move(*pos);
        list.erase(pos);
    }
}

// Keeps the relative order, and so the update order: [A, null, B] becomes [A, B] and B's
// worldIndex_ goes from 2 to 1. That index must match the slot, or a later destroy would not blank
// its entry.
void World::CompactBehaviours() {
    if (!behavioursDirty_) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (!behaviours_[i]) continue;
        behaviours_[i]->worldIndex_ = out;
        behaviours_[out++] = behaviours_[i];
    }
    behaviours_.resize(out);
    behavioursDirty_ = false;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The flag goes on the root because a scene change looks only at roots; marking a child
    // therefore keeps its whole tree.
    object->transform()->root()->gameObject()->persistent_ = true;
}

bool World::IsPersistent(const GameObject* object) const {
    return object && object->transform()->root()->gameObject()->persistent_;
}

}  // namespace engine
