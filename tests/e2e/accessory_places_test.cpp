// Accessories from the real box land where a child aims, on the real customers: glasses over
// the eyes and as wide as the face, a flower on the lock it was let go beside, a necklace taken
// over the chin as well as the collar, a hat let go high seated on the crown, and a miss falling
// right out of the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/accessories/accessory_places.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/tools/touch_handler.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using game::Accessory;

// Slots of the box, left to right.
enum Slot { kBows, kClips, kFlowers, kGlasses, kHats, kNecklaces };

struct BoxSalon {
    engine::HeadlessHarness harness{1.0f / 60.0f, 1};
    game::Accessories* box = nullptr;
    game::CharacterHolder* holder = nullptr;

    explicit BoxSalon(const char* character) {
        game::SharedGameState::ResetForTests();
        game::SharedGameState::Instance().setCharacterName(character);
        engine::Input::Reset();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 1.0f);
        box = GameObject::Find("AccessoryBox")->GetComponent<game::Accessories>();
        holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
        for (int page = 0; page < 2; ++page)
            Flick(220.0f);  // two pages to the left: the box
    }
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Flick(float pixels) {
        const Vector2 p =
            Screen(engine::Camera::main()->transform()->position() + Vector3(0.0f, -2.45f, -9.5f));
        Input::QueueFingerDown(0, p);
        harness.Step();
        for (int i = 1; i <= 8; ++i) {
            Input::QueueFingerMove(0, p + Vector2(pixels * float(i) / 8.0f, 0.0f));
            harness.Step();
        }
        Input::QueueFingerUp(0, p + Vector2(pixels, 0.0f));
        harness.StepSeconds(2.0f);
    }
    Accessory* Waiting(Slot slot) const {
        GameObject* g = box->accessoryGroups[std::size_t(slot)]->currentObject.Get();
        return g ? g->GetComponent<Accessory>() : nullptr;
    }
    // Takes the slot's accessory, carries it lifted over the finger until its centre is over
    // `target`, holds it there a moment and lets go.
    Accessory* Place(Slot slot, Vector3 target) {
        Accessory* a = Waiting(slot);
        if (!a) return nullptr;
        const Vector2 from = Screen(a->transform()->position());
        const float lift = game::Accessories::kLiftTop / game::Accessories::kLiftPerUnit;
        const Vector2 to = Screen(target - Vector3(0.0f, lift, 0.0f));
        Input::QueueFingerDown(0, from);
        harness.Step();
        for (int i = 1; i <= 24; ++i) {
            Input::QueueFingerMove(0, from + (to - from) * (float(i) / 24.0f));
            harness.Step();
        }
        harness.StepSeconds(0.4f);
        Input::QueueFingerUp(0, to);
        harness.Step();
        harness.StepSeconds(0.3f);
        return a;
    }
    static Vector3 At(const char* name) { return GameObject::Find(name)->transform()->position(); }
    static float HeadScale() {
        return std::abs(GameObject::Find("HeadCollider")->transform()->lossyScale().y);
    }
};

float WorldWidth(const Accessory& a) {
    return a.GetComponent<engine::BoxCollider>()->size.x * std::abs(a.transform()->lossyScale().x);
}

class AccessoryPlacesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(AccessoryPlacesTest, GlassesSitOnTheEyesAsWideAsTheFace) {
    BoxSalon salon(GetParam());
    const Vector3 eyes = 0.5f * (BoxSalon::At("l_eye") + BoxSalon::At("r_eye"));
    const float eyeDistance = glm::length(Vector2(BoxSalon::At("r_eye") - BoxSalon::At("l_eye")));
    Accessory* glasses = salon.Place(kGlasses, eyes + Vector3(0.04f, 0.05f, 0.0f));
    ASSERT_NE(glasses, nullptr);
    ASSERT_TRUE(glasses->isInstalled) << "on the face, not caught by the fringe";
    EXPECT_EQ(glasses->transform()->parent()->gameObject()->name(), "face");
    // (The eyes look about a little in their sockets meanwhile.)
    EXPECT_LT(glm::length(Vector2(glasses->transform()->position() - eyes)), 0.06f);
    EXPECT_NEAR(WorldWidth(*glasses), eyeDistance * game::accessory_places::kGlassesPerEyeDistance,
                0.05f * eyeDistance);
}

TEST_P(AccessoryPlacesTest, AFlowerLetGoJustOverTheHairSitsOnItNotInTheAir) {
    BoxSalon salon(GetParam());
    // The top of the hair: its highest drawn point, and a spot in the air just over it (within
    // the distance at which a strand still takes a drop).
    Vector3 top(0.0f, -1e9f, 0.0f);
    float scale = 1.0f;
    for (auto& ref : salon.holder->hairs)
        if (game::Hair* h = ref.Get())
            for (const auto& point : h->customLineRenderer->m_Points)
                if (const Vector3 w = h->transform()->TransformPoint(point.position); w.y > top.y) {
                    top = w;
                    scale = std::abs(h->transform()->lossyScale().y);
                }
    Accessory* flower = salon.Place(kFlowers, top + Vector3(0.0f, 0.065f * scale, 0.0f));
    ASSERT_NE(flower, nullptr);
    ASSERT_TRUE(flower->didSnap || flower->isInstalled) << "taken by the hair or the head";
    EXPECT_LE(flower->transform()->position().y,
              top.y + (game::accessory_places::kMaxHairOffset + 0.015f) * scale)
        << "on the hair, not floating over it";
}

TEST_P(AccessoryPlacesTest, ANecklaceIsTakenOverTheChinAndTheCollarAndHangsAtTheCollar) {
    BoxSalon salon(GetParam());
    const Vector3 head = BoxSalon::At("HeadCollider");
    const float s = BoxSalon::HeadScale();
    float collarY = 0.0f;
    for (float below : {0.55f, 0.9f}) {  // the chin, the collar (head units under the centre)
        SCOPED_TRACE(below);
        Accessory* necklace = salon.Place(kNecklaces, head - Vector3(0.0f, below * s, 0.0f));
        ASSERT_NE(necklace, nullptr);
        ASSERT_TRUE(necklace->isInstalled) << "taken, not thrown away";
        EXPECT_EQ(necklace->transform()->parent()->gameObject()->name(), "NeckCollider");
        if (below < 0.6f)
            collarY = necklace->transform()->position().y;
        else
            EXPECT_NEAR(necklace->transform()->position().y, collarY, 0.02f)
                << "both hang round the neck at the same height";
    }
}

TEST_P(AccessoryPlacesTest, AHatLetGoHighIsSeatedOnTheCrown) {
    BoxSalon salon(GetParam());
    const engine::Bounds hats =
        GameObject::Find("HatsCollider")->GetComponent<engine::Collider>()->bounds();
    const float crown = hats.min().y + game::accessory_places::kCrownShare * hats.size().y;
    for (float high : {0.85f, 0.45f}) {  // near the area's top; low, over the forehead line
        SCOPED_TRACE(high);
        Accessory* hat =
            salon.Place(kHats, Vector3(hats.center.x, hats.min().y + high * hats.size().y, 0.0f));
        ASSERT_NE(hat, nullptr);
        ASSERT_TRUE(hat->isInstalled);
        const float brim = hat->GetComponent<engine::Collider>()->bounds().min().y;
        EXPECT_NEAR(brim, crown, 0.03f) << "the brim on the crown";
    }
}

TEST_P(AccessoryPlacesTest, AMissFallsRightOutOfTheView) {
    BoxSalon salon(GetParam());
    engine::Camera* camera = engine::Camera::main();
    const Vector3 c = camera->transform()->position();
    // High in the air at the left, far from hair and head.
    Accessory* bow = salon.Place(kBows, Vector3(c.x - 3.2f, c.y + 2.0f, 0.0f));
    ASSERT_NE(bow, nullptr);
    ASSERT_FALSE(bow->didSnap || bow->isInstalled);
    engine::Ref<Accessory> falling = bow;
    float lowestTop = 1e9f;
    for (int frame = 0; frame < 120 && falling; ++frame) {
        const engine::Bounds b = falling->GetComponent<engine::Collider>()->bounds();
        lowestTop = std::min(lowestTop, b.max().y);
        salon.harness.Step();
    }
    EXPECT_FALSE(falling) << "it is gone";
    EXPECT_LT(lowestTop, c.y - camera->orthographicSize) << "and it fell out of the view first";
}

INSTANTIATE_TEST_SUITE_P(Customers, AccessoryPlacesTest, ::testing::Values("Pako", "Lumi", "Zara"));

}  // namespace
