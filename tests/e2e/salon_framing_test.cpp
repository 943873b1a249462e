// The salon framed on the screens it meets, from a 4:3 tablet to a 19.5:9 phone, with every
// customer: head and hair fill a big part of the screen and stay on it, the touch areas lie over
// what is drawn, and every tool of every page fits across the screen when its page is in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "content/characters/register_characters.h"
#include "content/photobooth/salon_framing.h"
#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/device_tilt.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/tools/tool.h"
#include "game/tools/tool_group.h"
#include "tests/e2e/screen_box.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using tress_e2e::ScreenBox;
using tress_e2e::ScreenSize;

// The head's drawn parts and its hair, on screen.
ScreenBox HeadAndHair(game::CharacterHolder& holder) {
    ScreenBox box;
    engine::Transform* head = holder.character->transform()->FindDeep("head");
    for (auto* r : head->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
        box.AddBounds(r->bounds());
    // The hair as drawn: the merged ribbons, skinned into the world, by their middle lines (the
    // ribbons' edges run wider than the painted strands).
    for (auto* skinned : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>()) {
        const auto& v = skinned->skinnedMesh().vertices;
        for (std::size_t i = 0; i + 1 < v.size(); i += 2)
            box.Add(0.5f * (v[i] + v[i + 1]));
    }
    return box;
}

class SalonFramingTest : public ::testing::TestWithParam<std::tuple<ScreenSize, std::string_view>> {
protected:
    void TearDown() override { engine::Screen::SetSize(1280, 800); }
};

TEST_P(SalonFramingTest, HairIsBigAndOnScreenAndEveryToolFits) {
    const auto [size, name] = GetParam();
    engine::Screen::SetSize(size.width, size.height);
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    game::SharedGameState::Instance().setCharacterName(std::string(name));
    std::string haircut(name);  // the customer arrives with its first look: "pako1", ...
    for (char& c : haircut)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    game::SharedGameState::Instance().currentHaircut = haircut + "1";
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(3.0f);  // entered and settled
    auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    ASSERT_NE(holder, nullptr);
    const ScreenBox screen{{0.0f, 0.0f}, {float(size.width), float(size.height)}};

    ScreenBox area, strip;
    strip.AddBounds(GameObject::Find("TableStrip")->GetComponent<engine::BoxCollider>()->bounds());
    // The hero: head and hair above the table over 40 % of the screen's height, all on screen.
    ScreenBox hair = HeadAndHair(*holder);
    hair.lo.y = std::max(hair.lo.y, strip.hi.y);  // long hair falls on behind the table
    const float fraction = (hair.hi.y - hair.lo.y) / float(size.height);
    EXPECT_GE(fraction, 0.40f) << name;
    EXPECT_LE(fraction, 0.75f) << name;
    EXPECT_TRUE(hair.Inside(screen)) << name << ": hair from (" << hair.lo.x << ", " << hair.lo.y
                                     << ") to (" << hair.hi.x << ", " << hair.hi.y << ")";

    // The tool area covers the head and hair and stops above the table strip.
    area.AddBounds(
        GameObject::Find("UseToolCollider")->GetComponent<engine::BoxCollider>()->bounds());
    ScreenBox headOnly;
    headOnly.AddBounds(
        GameObject::Find("HeadCollider")->GetComponent<engine::BoxCollider>()->bounds());
    EXPECT_TRUE(headOnly.Inside(area)) << name;
    EXPECT_GE(area.lo.y, strip.hi.y - 0.5f) << name;
    // (A thin gap over the table's edge is left to the table, whose rim a finger pages on.)
    EXPECT_LE(area.lo.y, hair.lo.y + 0.025f * float(size.height)) << name;
    // The head's own collider lies over the drawn face.
    const Vector2 headCentre = 0.5f * (headOnly.lo + headOnly.hi);
    EXPECT_TRUE(headCentre.x > hair.lo.x && headCentre.x < hair.hi.x && headCentre.y > hair.lo.y &&
                headCentre.y < hair.hi.y)
        << name;

    // Each page in view in turn: all its tools' targets on screen, in the table strip.
    GameObject* rig = GameObject::Find("CameraHolder");
    const Vector3 rest = rig->transform()->position();
    int tools = 0;
    for (auto* group :
         GameObject::Find("ToolsTable")->GetComponentsInChildren<game::ToolGroup>(true)) {
        rig->transform()->SetPosition({group->cameraPosition, rest.y, rest.z});
        for (auto* tool : group->gameObject()->GetComponentsInChildren<game::Tool>(true)) {
            ScreenBox target;
            target.AddBounds(tool->GetComponent<engine::BoxCollider>()->bounds());
            EXPECT_TRUE(target.Inside(screen)) << name << " " << tool->gameObject()->name();
            EXPECT_LE(target.hi.y, strip.hi.y + 0.5f) << tool->gameObject()->name();
            ++tools;
        }
    }
    EXPECT_GE(tools, 9);
}

INSTANTIATE_TEST_SUITE_P(ScreensAndCast, SalonFramingTest,
                         ::testing::Combine(::testing::ValuesIn(tress_e2e::kScreenShapes),
                                            ::testing::ValuesIn(content::CharacterNames())),
                         [](const auto& p) {
                             const ScreenSize s = std::get<0>(p.param);
                             return std::to_string(s.width) + "x" + std::to_string(s.height) + "_" +
                                    std::string(std::get<1>(p.param));
                         });

// In the salon, a lean moves the wall most, the mirror less and the customer least, the table
// not at all; with a finger down nothing moves under it.
TEST(SalonParallaxE2ETest, LayersShiftByTheirDepthAndHoldUnderAFinger) {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(1.0f);
    const char* layers[] = {"Wall", "Mirror", "CharacterStage", "ToolsTable"};
    std::vector<Vector3> rest;
    for (const char* name : layers)
        rest.push_back(GameObject::Find(name)->transform()->position());
    engine::DeviceTilt::SetOverride(Vector2(1.0f, 0.0f));
    harness.StepSeconds(3.0f);
    std::vector<float> moved;
    for (std::size_t i = 0; i < std::size(layers); ++i)
        moved.push_back(GameObject::Find(layers[i])->transform()->position().x - rest[i].x);
    EXPECT_GT(moved[0], moved[1]);
    EXPECT_GT(moved[1], moved[2]);
    EXPECT_GT(moved[2], 0.0f);
    EXPECT_EQ(moved[3], 0.0f);
    EXPECT_LE(moved[0], 0.03f * 2.0f * engine::Camera::main()->orthographicSize);

    // A finger goes down on the hair and the device swings the other way: the customer stays.
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(
        GameObject::Find("HeadCollider")->transform()->position());
    engine::Input::QueueFingerDown(0, Vector2(s));
    harness.Step(1);
    const Vector3 held = GameObject::Find("CharacterStage")->transform()->position();
    engine::DeviceTilt::SetOverride(Vector2(-1.0f, 0.0f));
    harness.StepSeconds(1.0f);
    EXPECT_EQ(GameObject::Find("CharacterStage")->transform()->position(), held);
    engine::Input::QueueFingerUp(0, Vector2(s));
    harness.StepSeconds(1.0f);
    EXPECT_LT(GameObject::Find("CharacterStage")->transform()->position().x, held.x);
    engine::DeviceTilt::SetOverride(std::nullopt);
}

// The window's street wears the light the shop-front clock last gave the street; the room's own
// things (frame, curtains, lamp, plant) keep their colours.
TEST(SalonRoomTest, TheWindowsStreetWearsTheClocksLight) {
    const auto leftSide = [](engine::Color light) {
        engine::HeadlessHarness harness;
        game::SharedGameState::ResetForTests();
        game::SharedGameState::Instance().outdoorColor = light;
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.Step(1);
        return GameObject::Find("RoomLeft")->GetComponent<engine::MeshFilter>()->mesh->colors32;
    };
    const auto day = leftSide(engine::Color(0, 0, 0, 0));  // the clock never ran: a sunny day
    const auto night = leftSide(engine::Color(0.3f, 0.35f, 0.6f, 1.0f));
    ASSERT_EQ(day.size(), night.size());
    int darker = 0, same = 0;
    for (std::size_t i = 0; i < day.size(); ++i) {
        if (night[i] == day[i])
            ++same;
        else if (night[i].r < day[i].r && night[i].g < day[i].g)
            ++darker;
    }
    EXPECT_GT(darker, 40);
    EXPECT_GT(same, 200);
    EXPECT_EQ(darker + same, int(day.size()));
}

// The rule itself on shapes the test screens do not cover: tall ones widen the view so the
// tools fit, and even absurd sizes give a finite frame.
TEST(SalonFramingRuleTest, NarrowScreensWidenTheViewAndBrokenSizesStayFinite) {
    for (float aspect : {1.0f, 0.75f, 1.25f}) {
        const content::SalonFraming f = content::FrameSalon(aspect);
        EXPECT_GE(f.viewHalfWidth, 3.5f) << aspect;
        EXPECT_NEAR(f.cameraY - f.viewHalfHeight, content::kSalonViewBottom, 1e-4f) << aspect;
        EXPECT_LT(f.customerAt.y + f.customerScale, f.cameraY + f.viewHalfHeight) << aspect;
    }
    for (float aspect : {0.0f, -1.0f, 1e9f, std::numeric_limits<float>::quiet_NaN()}) {
        const content::SalonFraming f = content::FrameSalon(aspect);
        EXPECT_TRUE(std::isfinite(f.viewHalfHeight) && f.viewHalfHeight > 0.0f) << aspect;
        EXPECT_TRUE(std::isfinite(f.sideX) && std::isfinite(f.customerScale)) << aspect;
    }
}

}  // namespace
