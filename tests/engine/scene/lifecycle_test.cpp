/*
 * Pins down the order in which the engine calls components and when objects come and go. Recorder
 * components append their id and the callback's name to one shared list, and the tests step a
 * headless harness and compare that list. Creation and activation call back at once, Start and the
 * updates wait for a frame, and Destroy waits for the end of one. Further tests cover lookup,
 * scene switches and transform arithmetic, using the same harness to hold the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::GameObject;

// Shared by all Recorders so that calls on different objects land in one sequence. SetUp must
// clear it, or entries from an earlier test would stay in front.
std::vector<std::string> gCalls;

// Logs each callback as id.Callback, for example a.Start. The id comes through AddComponent's
// arguments, so tests can tell several Recorders apart.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}

protected:
    void Awake() override { gCalls.push_back(id_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id_ + ".OnEnable"); }
    void Start() override { gCalls.push_back(id_ + ".Start"); }
    void Update() override { gCalls.push_back(id_ + ".Update"); }
    void LateUpdate() override { gCalls.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

// Spawns a child object carrying a Recorder during its first Update.
class Spawner : public engine::Component {
protected:
    void Update() override {
        // Without this flag a new child would appear in each frame and the expected list would
        // keep growing.
        if (spawned_) return;
        spawned_ = true;
        GameObject::Create("late")->AddComponent<Recorder>("late");
    }

private:
    bool spawned_ = false;
};

// The harness is a member, so each test gets a new one, built before SetUp and alive until after
// the test body.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    engine::HeadlessHarness harness;
};

TEST_F(LifecycleTest, ObjectMadeBeforeTheFrameRunsTheWholeOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // These two have already run inside AddComponent, before any frame.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    harness.Step(2);
    // Destroy only marks the object: the third frame still runs Update and LateUpdate, and
    // OnDisable and OnDestroy come after them. Start appears once in the three frames.
    engine::Destroy(go);
    harness.Step(1);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                        "a.LateUpdate", "a.Update", "a.LateUpdate", "a.Update",
                                        "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectMadeMidFrameStartsOnTheNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>();
    harness.Step(1);
    // Awake and OnEnable at creation; no Update in the frame it was made.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    harness.Step(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto* go = GameObject::Create("sleeper");
    // The object is switched off before the component is added, which is what holds back Awake;
    // added to an active object, it would have woken at once.
    go->SetActive(false);
    go->AddComponent<Recorder>("s");
    harness.Step(2);
    EXPECT_TRUE(gCalls.empty());
    go->SetActive(true);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    harness.Step(1);
    EXPECT_EQ(gCalls.back(), "s.LateUpdate");
    // Awake and OnEnable hold places 0 and 1, so place 2 shows that Start waited for the first
    // frame after activation.
    EXPECT_EQ(gCalls[2], "s.Start");
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Awake and OnEnable ran during AddComponent, so disabling adds just OnDisable. The two frames
    // that follow leave Start pending, and it runs once when the component is enabled again.
    r->SetEnabled(false);
    harness.Step(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    gCalls.clear();
    r->SetEnabled(true);
    harness.Step(1);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildComponents) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    auto* grandchild = GameObject::Create("grandchild", child->transform());
    auto* rc = child->AddComponent<Recorder>("c");
    auto* rg = grandchild->AddComponent<Recorder>("g");
    // One frame gets Start out of the way, so the list below holds nothing but the effect of
    // deactivation.
    harness.Step(1);
    gCalls.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true; it is inactive because of its parent. That is why moving it
    // elsewhere is enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(rc->isActiveAndEnabled());
    EXPECT_FALSE(rg->isActiveAndEnabled());
    // Callbacks run from the outer object inwards, and OnEnable below keeps the same order.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "g.OnDisable"}));
    harness.Step(1);
    EXPECT_EQ(gCalls.size(), 2u) << "no Update while inactive";

    // Re-parenting under an active object brings it back.
    gCalls.clear();
    // With no parent, the child depends on its own flag alone. It gets OnEnable but no second
    // Awake, and its grandchild comes back with it.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnEnable", "g.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyLandsAtTheEndOfTheFrameAndEmptiesRefs) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>("c");
    // A Ref tests false once its target is destroyed, where a raw pointer would be left dangling.
    // The three refs show that destroying the parent also takes the child and the child's
    // component.
    engine::Ref<GameObject> parentRef = parent;
    engine::Ref<GameObject> childRef = child;
    engine::Ref<Recorder> recorderRef = child->GetComponent<Recorder>();
    engine::Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(recorderRef);
    harness.Step(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(gCalls.back(), "c.OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateAndDestroyingOneComponent) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    engine::Ref<Recorder> ref = r;
    // Given a component, this removes that component alone; the object stays and can still be
    // found. Given the object, the last call removes it without waiting for a frame.
    engine::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    engine::Ref<GameObject> goRef = go;
    engine::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
    engine::Ref<GameObject> ref = GameObject::Create("piece");
    engine::Destroy(ref.Get(), 0.5f);
    // At 0.45 s the 0.5 s delay has not run out; the next 0.1 s brings the total to 0.55 s and
    // passes it.
    harness.StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindingByNameTagTypeAndPath) {
    auto* root = GameObject::Create("Salon");
    auto* head = GameObject::Create("head", root->transform());
    auto* hidden = GameObject::Create("hidden", root->transform());
    // This object separates the lookups: global Find skips it, the type searches count it when
    // passed true, and Find on a transform returns it either way.
    hidden->SetActive(false);
    head->SetTag("Hair1");
    auto* r = head->AddComponent<Recorder>("h");
    hidden->AddComponent<Recorder>("x");

    EXPECT_EQ(GameObject::Find("head"), head);
    EXPECT_EQ(GameObject::Find("Salon/head"), head);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(GameObject::FindWithTag("Hair1"), head);
    // Both objects carry a Recorder, but the default search passes over the one on the inactive
    // object.
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), r);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->transform()->Find("hidden"), hidden->transform());
}

TEST_F(LifecycleTest, SceneSwitchKeepsOnlyPersistentObjects) {
    int built = 0;
    engine::SceneManager::Register("TestA", [&] {
        ++built;
        GameObject::Create("fromA");
    });
    engine::SceneManager::Register("TestB", [&] { GameObject::Create("fromB"); });
    engine::SceneManager::LoadScene("TestA");
    EXPECT_EQ(built, 0) << "switches at the start of the next frame";
    // The builder runs inside this step and not in LoadScene, which is why the count was still 0
    // above.
    harness.Step(1);
    EXPECT_EQ(built, 1);
    auto* keeper = GameObject::Create("keeper");
    GameObject::Create("keeperChild", keeper->transform());
    // Marking the root is enough: its child is not marked itself, yet it survives the switch along
    // with it.
    engine::DontDestroyOnLoad(keeper);
    engine::Ref<GameObject> fromA = GameObject::Find("fromA");

    auto op = engine::SceneManager::LoadSceneAsync("TestB");
    // A plain LoadScene would have switched in this step; the asynchronous one needs the second.
    harness.Step(1);
    EXPECT_FALSE(op.isDone()) << "an asynchronous load takes at least one frame more";
    harness.Step(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "TestB");
    // The object built by TestA was not marked as persistent, so the switch destroyed it and
    // emptied the ref.
    EXPECT_FALSE(fromA);
    EXPECT_NE(GameObject::Find("keeper/keeperChild"), nullptr);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
}

TEST(TransformTest, WorldAndLocalRoundTrip) {
    engine::HeadlessHarness harness;
    auto* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({1, 2, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees
    // about z to (0, 2, 0) and shifts by (1, 2, 0) to (1, 4, 0). The inverse below undoes this in
    // the opposite order and returns to (1, 0, 0).
    engine::Vector3 world = child->transform()->position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    engine::Vector3 back = parent->transform()->InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);

    // Moving the parent moves the cached world position of the child.
    parent->transform()->SetLocalPosition({0, 0, 0});
    // With the parent at the origin only its scale and rotation remain, which puts the child at
    // (0, 2, 0).
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-5f);

    // Passing true keeps the world placement, so the parent's factor of 2 moves into the child's
    // own local scale.
    child->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localScale().x, 2.0f, 1e-5f);
    // A cycle is refused.
    parent->transform()->SetParent(child->transform());
    {
        engine::LogCapture log;
        // The former parent now sits under the child, so this call would close a loop. It logs an
        // error and leaves the child without a parent.
        child->transform()->SetParent(parent->transform());
        EXPECT_TRUE(log.Contains("own ancestor"));
    }
    EXPECT_EQ(child->transform()->parent(), nullptr);
}

}  // namespace
