// Decorating in the whole salon, as a child does it: the strip is flicked to the accessory box, a
// bow is dragged onto a strand, sunglasses onto the face and a party hat onto the head, which two
// fingers then shrink and turn; back on the styling page the scissors cut the strand under the
// bow and the bow falls away. The session plays headless with its state checked along the way,
// then the same script runs in the real executable, whose frames are compared with the salon
// before it was decorated.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/salon_scene.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/headless_harness.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessories.h"
#include "game/accessories/accessory.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon_setup/setup_scene.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"
#include "tests/e2e/run_tress.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kLift = game::Accessories::kLiftTop / game::Accessories::kLiftPerUnit;

Vector2 Screen(Vector3 world) {
    const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// Where the session's fingers go, read off the settled salon (the character rides with the
// camera, so these screen points hold on every page).
struct Targets {
    int strand = -1;
    Vector2 bow, glasses, hat, cutFrom, cutTo;
};

Targets Scout() {
    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    harness.StepSeconds(2.5f);
    auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    Targets t;
    // The front strand reaching furthest out to the left: a bow near its tip, a cut near its
    // root, both clear of the head.
    float leftmost = 0.0f;
    for (int j = 0; j < holder->hairCount; ++j) {
        const game::Hair& h = *holder->hairs[std::size_t(j)];
        if (h.isBackHair) continue;
        const float x =
            h.transform()->TransformPoint(h.customLineRenderer->m_Points[13].position).x;
        if (t.strand < 0 || x < leftmost) t.strand = j, leftmost = x;
    }
    const game::Hair& h = *holder->hairs[std::size_t(t.strand)];
    auto point = [&](int i) {
        return h.transform()->TransformPoint(
            h.customLineRenderer->m_Points[std::size_t(i)].position);
    };
    t.bow = Screen(point(13) - Vector3(0.0f, kLift, 0.0f));
    // Across the strand at point 4, from outside the head inwards, starting well clear of the
    // bow whatever idle pose the head has taken by then (putting a tool away re-picks it).
    const Vector3 along = engine::Normalized(point(5) - point(3));
    const Vector3 across{along.y, -along.x, 0.0f};
    const Vector3 p4 = point(4);
    const Vector3 out = across.x < 0.0f ? across : -across;
    t.cutFrom = Screen(p4 + 0.6f * out);
    t.cutTo = Screen(p4 - 0.3f * out);
    const Vector3 face = GameObject::Find("face")->transform()->position();
    t.glasses = Screen(face + Vector3(0.0f, 0.12f - kLift, 0.0f));
    const Vector3 hats = GameObject::Find("HatsCollider")->transform()->position();
    t.hat = Screen(hats + Vector3(0.0f, 0.1f - kLift, 0.0f));
    return t;
}

// The session as an input script: raw finger lines where a child aims at a spot, object names
// where a child aims at a thing.
class Session {
public:
    Session& Line(int frame, const std::string& rest) {
        out_ << frame << ' ' << rest << '\n';
        return *this;
    }
    int Drag(int frame, int finger, Vector2 a, Vector2 b, int steps) {
        Finger(frame, "down", finger, a);
        for (int i = 1; i <= steps; ++i)
            Finger(frame + i, "move", finger, a + (b - a) * (float(i) / float(steps)));
        Finger(frame + steps + 1, "up", finger, b);
        return frame + steps + 2;
    }
    // A quick drag along the bare strip: positive pixels bring the page on the left.
    int Flick(int frame, float pixels) { return Drag(frame, 0, {640, 40}, {640 + pixels, 40}, 6); }
    void Finger(int frame, const char* what, int finger, Vector2 p) {
        out_ << frame << ' ' << what << ' ' << finger << ' ' << int(std::lround(p.x)) << ' '
             << int(std::lround(p.y)) << '\n';
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Frames of the session's steps, all from the start of the salon.
struct Plan {
    int bowDropped, glassesDropped, hatDropped, hatResized, backOnStyling, cutDone, end;
};

Plan Write(Session& s, const Targets& t) {
    Plan p{};
    int f = s.Flick(150, 160.0f);
    f = s.Flick(f + 50, 160.0f);  // two pages to the left: the accessory box
    f += 80;
    f = s.Drag(f, 0, {209, 160}, t.bow, 30) + 20;  // the box's first slot, onto the strand
    p.bowDropped = f - 20;
    f = s.Drag(f, 0, {726, 160}, t.glasses, 30) + 20;  // the fourth: sunglasses, onto the eyes
    p.glassesDropped = f - 20;
    // The party hat onto the head; a second finger shrinks it by a fifth and turns it a little.
    const Vector2 hatFrom{898, 160};
    s.Finger(f, "down", 0, hatFrom);
    for (int i = 1; i <= 30; ++i)
        s.Finger(f + i, "move", 0, hatFrom + (t.hat - hatFrom) * (float(i) / 30.0f));
    const int hold = f + 31;  // the first finger holds on
    const Vector2 second = t.hat + Vector2(120.0f, 0.0f);
    s.Finger(hold + 20, "down", 1, second);
    const float a = engine::Radians(6.0f);
    for (int i = 1; i <= 10; ++i) {
        const float k = float(i) / 10.0f;
        const float r = 120.0f * (1.0f - 0.2f * k);
        s.Finger(hold + 20 + i, "move", 1, t.hat + r * Vector2(std::cos(a * k), std::sin(a * k)));
    }
    s.Finger(hold + 32, "up", 1, t.hat + 96.0f * Vector2(std::cos(a), std::sin(a)));
    p.hatResized = hold + 33;
    f = hold + 60;
    s.Finger(f, "up", 0, t.hat);
    p.hatDropped = f;
    f = s.Flick(f, -160.0f);
    f = s.Flick(f + 50, -160.0f);
    p.backOnStyling = f + 80;
    s.Line(p.backOnStyling, "tap ToolsTable/StylingPage/Scissors");
    p.cutDone = s.Drag(p.backOnStyling + 10, 0, t.cutFrom, t.cutTo, 16);
    p.end = p.cutDone + 90;
    return p;
}

}  // namespace

TEST(AccessoryBoxE2ETest, ABowGlassesAndAHatFromTheBoxThenTheCutStrandDropsTheBow) {
    const Targets t = Scout();
    ASSERT_GE(t.strand, 0);
    Session s;
    const Plan plan = Write(s, t);

    engine::HeadlessHarness harness;
    game::SharedGameState::ResetForTests();
    content::RegisterSalonScene();
    engine::SceneManager::LoadScene(content::kSalonSceneName);
    engine::InputScript::Play(engine::InputScript::Parse(s.text()));
    int frame = 0;
    auto stepTo = [&](int f) {
        harness.Step(f - frame);
        frame = f;
    };
    stepTo(plan.bowDropped - 25);
    auto* box = GameObject::Find("AccessoryBox")->GetComponent<game::Accessories>();
    auto* table = GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>();
    auto* touch = GameObject::Find("TouchHandler")->GetComponent<game::TouchHandler>();
    auto* holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    ASSERT_TRUE(box && table && touch && holder);
    const int boxPage = table->currentPage;
    EXPECT_EQ(boxPage, 4) << "two pages left of the styling page";
    EXPECT_TRUE(box->isDraggingAccessory) << "the bow is in hand";
    EXPECT_EQ(touch->receiver, game::kTouchReceiverNone) << "the dispatcher stays out";
    // Which one-shots the pooled sources hold, by the start of their clip names.
    auto played = [](const std::string& prefix) {
        for (const auto& source : game::SoundManager::SharedInstance().reusableAudioSources())
            if (source && source->clip() && source->clip()->name().rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(played("deco_take_")) << "a sparkle as the bow comes out of the box";

    stepTo(plan.bowDropped);
    ASSERT_EQ(box->spawnedAccessories.size(), 1u);
    engine::Ref<GameObject> bow = box->spawnedAccessories[0];
    auto* placedBow = bow->GetComponent<game::Accessory>();
    EXPECT_TRUE(placedBow->didSnap) << "the bow sticks to a strand";
    EXPECT_EQ(placedBow->hairObjectToFollow.Get(), holder->hairs[std::size_t(t.strand)].Get());
    EXPECT_EQ(table->currentPage, boxPage) << "a drag over the strip pages nothing";
    EXPECT_TRUE(played("deco_drop_")) << "a soft plop as it lands";

    stepTo(plan.glassesDropped);
    ASSERT_EQ(box->spawnedAccessories.size(), 2u);
    GameObject* glasses = box->spawnedAccessories[1].Get();
    EXPECT_EQ(glasses->name(), "Sunglasses");
    ASSERT_NE(glasses->transform()->parent(), nullptr);
    EXPECT_EQ(glasses->transform()->parent()->gameObject()->name(), "face");
    auto* setup = GameObject::Find("SetupScene")->GetComponent<game::SetupScene>();
    engine::Transform* head = setup->character->transform()->FindDeep("head");
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(glasses->transform()->IsChildOf(head)) << "on the character's own face";

    stepTo(plan.hatResized);
    GameObject* hat = box->activeAccessory.Get();
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->name(), "PartyHat");
    EXPECT_LT(hat->transform()->localScale().x, 1.9f * 0.85f) << "shrunk by the pinch";
    const float turned = hat->transform()->eulerAngles().z;
    EXPECT_NEAR(turned, 15.0f, 2.0f) << "2.5 times the fingers' 6 degrees";
    stepTo(plan.hatDropped + 2);
    ASSERT_EQ(box->spawnedAccessories.size(), 3u);
    EXPECT_TRUE(hat->GetComponent<game::Accessory>()->isInstalled);
    EXPECT_EQ(hat->transform()->parent()->gameObject()->name(), "HatsCollider");
    EXPECT_TRUE(hat->transform()->IsChildOf(head)) << "the hat area rides on the head";

    stepTo(plan.backOnStyling + 2);
    EXPECT_EQ(game::SharedGameState::Instance().activeTool(), game::kCut);
    ASSERT_TRUE(bow);
    stepTo(plan.cutDone);
    EXPECT_FALSE(placedBow->didSnap) << "the cut below it let the bow go";
    EXPECT_EQ(box->spawnedAccessories.size(), 2u);
    stepTo(plan.end);
    EXPECT_FALSE(bow) << "and it fell away";
    EXPECT_TRUE(hat->GetComponent<game::Accessory>()->isInstalled);
    EXPECT_EQ(engine::InputScript::failures(), 0);

    // The same session through the real game, drawn.
    const auto dir = tress_e2e::TestFolder();
    auto shot = [&](const char* name, int at) {
        s.Line(at, "screenshot " + (dir / name).string());
    };
    shot("untouched.png", 140);
    shot("bow.png", plan.bowDropped + 5);
    shot("decorated.png", plan.hatDropped + 40);
    shot("cut.png", plan.end);
    const std::string script = tress_e2e::WriteScript(dir, s.text());
    auto run = tress_e2e::RunTress("--character Pako --script " + script + " --frames " +
                                   std::to_string(plan.end + 2) + " --data-dir " +
                                   (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto read = [&](const char* name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        return engine::Texture2D::Decode(bytes);
    };
    auto untouched = read("untouched.png"), decorated = read("decorated.png"),
         cut = read("cut.png");
    ASSERT_TRUE(untouched && decorated && cut) << run.log;
    // Pixels clearly changed around a screen point (a 40-pixel square).
    auto changed = [](const engine::Texture2D& a, const engine::Texture2D& b, Vector2 c) {
        int n = 0;
        for (int y = int(c.y) - 20; y < int(c.y) + 20; y += 2)
            for (int x = int(c.x) - 20; x < int(c.x) + 20; x += 2) {
                const engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 80;
            }
        return n;
    };
    const Vector2 up{0.0f, kLift * 800.0f / 5.2f};  // the lift between finger and accessory
    EXPECT_GT(changed(*untouched, *decorated, t.bow + up), 60) << "the bow shows on the hair";
    EXPECT_GT(changed(*untouched, *decorated, t.glasses + up), 60) << "the sunglasses show";
    EXPECT_GT(changed(*untouched, *decorated, t.hat + up), 60) << "the hat shows";
    EXPECT_GT(changed(*decorated, *cut, t.bow + up), 60) << "the bow is gone after the cut";
    EXPECT_GT(changed(*untouched, *cut, t.glasses + up), 60) << "the glasses stay";
}
