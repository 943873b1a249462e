/*
 * Checks how SetupScene assembles a salon from a character prefab, a camera rig and, if there is
 * one, a tools table. SalonWorld creates those pieces and leaves the setup component waiting; the
 * first harness step then does the assembly. Whatever a test wants to change, such as the chosen
 * model or the debug object, must therefore be changed between building the world and that step.
 * The last test goes on to drag a finger through the result, from queued input to the merged hair
 * mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/save_hair.h"
#include "game/salon_setup/setup_scene.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

using engine::GameObject;
using game::SetupScene;

struct SalonWorld {
    engine::HeadlessHarness harness;
    GameObject* rig = nullptr;
    SetupScene* setup = nullptr;

    explicit SalonWorld(bool withTable = true) {
        game::SharedGameState::ResetForTests();
        // Clearing comes before registering, so that the clear cannot take away the character
        // prefab this world needs.
        engine::Resources::Clear();
        engine::Resources::RegisterPrefab("Characters/Pako",
                                          [] { return salon_test::MakeTemplate(5, 0, 1).root; });
        rig = GameObject::Create("CameraHolder");
        salon_test::MakeCamera()->transform()->SetParent(rig->transform());
        if (withTable) GameObject::Create("ToolsTable")->AddComponent<game::ToolsTable>();
        GameObject* debug = GameObject::Create("Debug");
        // Inactive by default, so a plain world gets no save tool; the test that wants one
        // switches the object on.
        debug->SetActive(false);
        GameObject* g = GameObject::Create("SetupScene");
        setup = g->AddComponent<SetupScene>();
        // The rig is handed over after the component is added but before any step, in time for the
        // setup that runs on the first one.
        setup->cameraHolder = rig;
    }
    ~SalonWorld() { engine::Resources::Clear(); }
};

TEST(SetupSceneTest, TheChosenCharacterHangsUnderTheRigWithLiveHairAndATouchDispatcher) {
    SalonWorld w;
    w.harness.Step();
    ASSERT_TRUE(w.setup->character);
    EXPECT_EQ(w.setup->character->transform()->parent(), w.rig->transform());
    auto* holder = w.setup->gameObject()->GetComponent<game::CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->character.Get(), w.setup->character.Get());
    EXPECT_EQ(holder->hairCount, 6);
    EXPECT_NE(w.setup->gameObject()->GetComponent<engine::SkinnedMeshRenderer>(), nullptr);
    GameObject* handlerObject = GameObject::Find("TouchHandler");
    ASSERT_NE(handlerObject, nullptr);
    auto* handler = handlerObject->GetComponent<game::TouchHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->characterHolder.Get(), holder);
    EXPECT_EQ(handler->toolsTable.Get(),
              GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>());
    // Five more frames give a repeated setup the chance to show: it would hang up a second
    // character and raise the count of tagged strands.
    w.harness.Step(5);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Hair1").size(), 5u);  // no second setup
}

TEST(SetupSceneTest, ASalonWithoutATableStillGetsADispatcher) {
    SalonWorld w(false);
    w.harness.Step();
    auto* handler = GameObject::Find("TouchHandler")->GetComponent<game::TouchHandler>();
    EXPECT_EQ(handler->characterHolder.Get(),
              w.setup->gameObject()->GetComponent<game::CharacterHolder>());
    // The missing table leaves only an empty reference; the dispatcher itself is still made and
    // still knows the character holder.
    EXPECT_FALSE(handler->toolsTable);
}

TEST(SetupSceneTest, TheSaveToolComesOnlyWithAnActiveDebugObject) {
    for (bool debugActive : {false, true}) {
        // A new world for each round, because setup has to run afresh with the debug object in its
        // new state.
        SalonWorld w;
        engine::Ref<GameObject> debug;  // Find sees active objects only
        for (const auto& go : engine::World::Get().objects())
            if (go->name() == "Debug") debug = go.get();
        ASSERT_TRUE(debug);
        // Must come before the step, since setup looks at the object's state only while it runs
        // there.
        debug->SetActive(debugActive);
        w.harness.Step();
        EXPECT_EQ(engine::FindObjectsOfType<game::SaveHair>(true).size(), debugActive ? 1u : 0u);
        if (debugActive) {
            EXPECT_NE(debug->GetComponent<game::SaveHair>(), nullptr);
        }
    }
}

TEST(SetupSceneTest, AMissingCharacterTemplateLeavesTheSalonEmpty) {
    SalonWorld w;
    // Set after the world is built, because the constructor resets the shared state and would put
    // the default model back.
    game::SharedGameState::Instance().currentModel = "Nobody";
    engine::LogCapture log;
    w.harness.Step();
    EXPECT_TRUE(log.Contains("[salon] no character template \"Characters/Nobody\""));
    EXPECT_FALSE(w.setup->character);
    // With no template the setup stops early: neither the character holder nor the touch
    // dispatcher is made, so nothing is left pointing at a character that does not exist.
    EXPECT_EQ(w.setup->gameObject()->GetComponent<game::CharacterHolder>(), nullptr);
    EXPECT_EQ(GameObject::Find("TouchHandler"), nullptr);
}

TEST(SetupSceneTest, TheCombInHandPullsTheStrandUnderTheFinger) {
    SalonWorld w;
    // The dispatcher listens for fingers only after its subscribe delay; a finger queued sooner
    // would go unheard.
    w.harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 0.05f);
    auto* holder = w.setup->gameObject()->GetComponent<game::CharacterHolder>();
    // A tool area behind everything, so the finger belongs to the character.
    GameObject* area = GameObject::Create("Area");
    area->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f),
                                            engine::Vector3(10.0f, 10.0f, 0.1f));
    game::Hair& strand = *holder->hairs[0];
    // The strand's points are flat and local to it. The point gets a z of 0 and goes through the
    // transform to the world, so that it can be projected to the screen.
    const engine::Vector3 tip =
        strand.transform()->TransformPoint(engine::Vector3(strand.p[3], 0.0f));
    // A copy and not a reference, as the mesh vertices are about to change.
    const engine::Vector3 before = holder->vertices()[35];
    engine::Input::QueueFingerDown(0, salon_test::ScreenPointOf(tip));
    w.harness.Step();
    // The finger moves 0.05 units further on each frame, from 0.05 to 0.25 in all. The checks ask
    // for little more than 0.1, which leaves room for a strand that lags behind the finger.
    for (int i = 1; i <= 5; ++i) {
        engine::Input::QueueFingerMove(
            0, salon_test::ScreenPointOf(tip + engine::Vector3(0.05f * float(i), 0, 0)));
        w.harness.Step();
    }
    EXPECT_GT(strand.p[3].x, 0.1f);
    EXPECT_GT(holder->vertices()[35].x, before.x + 0.1f);  // the merged mesh saw it
    EXPECT_EQ(holder->hairUpdates, game::CharacterHolder::kSettleFrames);
}

}  // namespace
