// The tool in the hand, in the whole salon on the null backends: while a finger works on the
// hair the chosen tool's copy sits under it in front of the hair and the table's model hides;
// the stroke tilts it; on lift it flies home and the table shows its model again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool.h"
#include "game/tools/tool_in_hand.h"
#include "tests/e2e/salon_world.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using game::ToolInHand;

struct HandSalon : salon_world::SalonWorld {
    ToolInHand* hand = GameObject::Find("ToolInHand")->GetComponent<ToolInHand>();
    Vector3 head = GameObject::Find("HeadCollider")->transform()->position();

    static Vector2 Screen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static game::Tool* TableTool(game::ActiveTool id) {
        for (game::Tool* t : engine::FindObjectsOfType<game::Tool>())
            if (t->toolId == id) return t;
        return nullptr;
    }
    static bool TableModelShows(game::ActiveTool id) {
        return TableTool(id)->mainModel->GetComponent<engine::MeshRenderer>()->isVisible();
    }
    // Where the copy's grip point lies in the world now.
    Vector3 GripInWorld() const {
        const ToolInHand::Grip* grip = ToolInHand::GripFor(hand->carried());
        return hand->transform()->TransformPoint(Vector3(grip->point, 0.0f));
    }
    // Down at `from`, then `steps` moves to `to`, one a frame; the finger stays down.
    void StrokeTo(Vector3 from, Vector3 to, int steps) {
        Input::QueueFingerDown(0, Screen(from));
        harness.Step();
        for (int i = 1; i <= steps; ++i) {
            Input::QueueFingerMove(0, Screen(from + (to - from) * (float(i) / float(steps))));
            harness.Step();
        }
    }
    void Lift(Vector3 at) {
        Input::QueueFingerUp(0, Screen(at));
        harness.Step();
    }
};

TEST(ToolInHandTest, TheChosenToolFollowsTheFingerOverTheHairAndGoesHomeOnLift) {
    HandSalon salon;
    for (game::ActiveTool tool : {game::kComb, game::kCut, game::kShave, game::kTowel}) {
        SCOPED_TRACE(int(tool));
        game::SharedGameState::Instance().setActiveTool(tool);
        ASSERT_NE(HandSalon::TableTool(tool), nullptr);
        EXPECT_FALSE(salon.hand->isShown());

        const Vector3 from = salon.head + Vector3(-0.6f, 0.5f, 0.0f);
        const Vector3 to = salon.head + Vector3(0.4f, 0.5f, 0.0f);
        salon.StrokeTo(from, to, 12);
        ASSERT_TRUE(salon.hand->isInHand());
        EXPECT_EQ(salon.hand->carried(), tool);
        EXPECT_FALSE(HandSalon::TableModelShows(tool)) << "one tool: the table's hides";
        const Vector3 grip = salon.GripInWorld();
        EXPECT_LT(glm::length(Vector2(grip) - Vector2(to)), 0.02f)
            << "the tool sits under the finger";
        EXPECT_GT(grip.z, 0.3f) << "in front of the strands";

        salon.Lift(to);
        EXPECT_TRUE(salon.hand->isShown()) << "it flies back rather than vanishing";
        salon.harness.StepSeconds(ToolInHand::kReturnSeconds + 0.1f);
        EXPECT_FALSE(salon.hand->isShown());
        EXPECT_TRUE(HandSalon::TableModelShows(tool));
    }
}

TEST(ToolInHandTest, TheStrokeTiltsTheToolAndTheDryerPointsAtTheHead) {
    HandSalon salon;
    game::SharedGameState::Instance().setActiveTool(game::kComb);
    const float rest = ToolInHand::GripFor(game::kComb)->restDegrees;
    const Vector3 left = salon.head + Vector3(-0.7f, 0.5f, 0.0f);
    const Vector3 right = salon.head + Vector3(0.7f, 0.5f, 0.0f);
    salon.StrokeTo(left, right, 10);
    const float goingRight = salon.hand->angle() - rest;
    salon.StrokeTo(right, left, 10);  // no lift: the same finger turns back
    const float goingLeft = salon.hand->angle() - rest;
    EXPECT_LT(goingRight, -5.0f);
    EXPECT_GT(goingLeft, 5.0f);
    salon.Lift(left);
    salon.harness.StepSeconds(0.5f);

    game::SharedGameState::Instance().setActiveTool(game::kBlowDry);
    for (Vector3 side :
         {Vector3(-1.0f, 0.2f, 0.0f), Vector3(1.0f, 0.2f, 0.0f), Vector3(0.0f, 1.1f, 0.0f)}) {
        salon.StrokeTo(salon.head + side, salon.head + side * 1.05f, 3);
        ASSERT_TRUE(salon.hand->isInHand());
        // The nozzle is the model's +x, its axis through the finger; TransformPoint, unlike
        // TransformDirection, shows a mirrored copy as mirrored.
        engine::Transform* t = salon.hand->transform();
        const Vector3 nozzle = t->TransformPoint(Vector3(1, 0, 0)) - t->TransformPoint(Vector3(0));
        const Vector3 toHead = salon.head - salon.GripInWorld();
        EXPECT_GT(glm::dot(glm::normalize(Vector2(nozzle)), glm::normalize(Vector2(toHead))), 0.98f)
            << side.x << ' ' << side.y;
        // Never upside down: the model's up stays on the upper side.
        const Vector3 up = t->TransformPoint(Vector3(0, 1, 0)) - t->TransformPoint(Vector3(0));
        EXPECT_GE(up.y, -0.05f) << side.x << ' ' << side.y;
        salon.Lift(salon.head + side * 1.05f);
        salon.harness.StepSeconds(0.5f);
    }
}

TEST(ToolInHandTest, TheShowerHeadAndTheSprayAreNotCarried) {
    HandSalon salon;
    for (game::ActiveTool tool : {game::kShower, game::kColor}) {
        game::SharedGameState::Instance().setActiveTool(tool);
        salon.StrokeTo(salon.head + Vector3(-0.5f, 0.4f, 0.0f), salon.head, 6);
        EXPECT_FALSE(salon.hand->isShown());
        salon.Lift(salon.head);
        salon.harness.StepSeconds(0.3f);
    }
}

}  // namespace
