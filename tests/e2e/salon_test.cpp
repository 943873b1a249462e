// Whole-salon sessions: the scene as the game builds it, driven headlessly by fingers, and the
// real executable's screenshot of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/scenes/salon_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/touch_handler.h"
#include "tests/support/temp_path.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct Salon {
    engine::HeadlessHarness harness;
    game::CharacterHolder* holder = nullptr;

    Salon() {
        game::SharedGameState::ResetForTests();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 0.1f);
        if (GameObject* setup = GameObject::Find("SetupScene"))
            holder = setup->GetComponent<game::CharacterHolder>();
    }

    Vector2 Screen(Vector3 world) const {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST(SalonE2ETest, PakoSitsInTheSalonWithOneMergedHeadOfHairThatFollowsTheHead) {
    Salon salon;
    ASSERT_NE(salon.holder, nullptr);
    GameObject* rig = GameObject::Find("CameraHolder");
    ASSERT_NE(rig, nullptr);
    GameObject* pako = salon.holder->character.Get();
    ASSERT_NE(pako, nullptr);
    EXPECT_TRUE(pako->transform()->IsChildOf(rig->transform()));  // rides with the rig
    for (const char* name :
         {"UseToolCollider", "HeadCollider", "FaceCollider", "HatsCollider", "NeckCollider", "face",
          "Sounds", "BubbleParticlesHolder", "ToolsTable", "AccessoryBox", "TouchHandler"})
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameObject::Find("Debug"), nullptr);  // there, but inactive
    EXPECT_EQ(GameObject::Find("UseToolCollider")->layer(), 10);
    auto* sounds = GameObject::Find("Sounds")->GetComponent<game::ToolSounds>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(salon.holder->toolSounds.Get(), sounds);
    for (auto* loop : {&sounds->razor, &sounds->shower, &sounds->showerHitsHead}) {
        ASSERT_TRUE(*loop);
        EXPECT_TRUE((*loop)->loop());
        EXPECT_NE((*loop)->clip(), nullptr);
    }

    // 25 to 60 strands, every one a bone of the single skinned mesh.
    const int strands = salon.holder->hairCount;
    EXPECT_GE(strands, 25);
    EXPECT_LE(strands, 60);
    auto skinned = engine::FindObjectsOfType<engine::SkinnedMeshRenderer>();
    ASSERT_EQ(skinned.size(), 1u);
    EXPECT_EQ(skinned[0]->bones.size(), std::size_t(strands));
    EXPECT_EQ(skinned[0]->sharedMesh->vertexCount(), strands * 36);
    ASSERT_NE(skinned[0]->material, nullptr);
    EXPECT_EQ(pako->transform()->FindDeep("HeadHairGroup")->gameObject()->activeSelf(), false);

    // Every strand's vertices are skinned to its own object under the head, whatever the clips
    // do to the head; and moving the character carries the whole head of hair.
    auto checkSkinning = [&] {
        const auto& rest = skinned[0]->sharedMesh->vertices;
        const auto& drawn = skinned[0]->skinnedMesh().vertices;
        ASSERT_EQ(drawn.size(), rest.size());
        for (int j = 0; j < strands; j += 7) {
            engine::Transform* bone = salon.holder->hairs[std::size_t(j)]->transform();
            EXPECT_TRUE(bone->IsChildOf(pako->transform()->FindDeep("head")));
            for (int k : {0, 17, 35}) {
                const std::size_t v = std::size_t(j * 36 + k);
                EXPECT_NEAR(engine::Distance(drawn[v], bone->TransformPoint(rest[v])), 0.0f, 1e-4f);
            }
        }
    };
    checkSkinning();
    const Vector3 tipBefore = skinned[0]->skinnedMesh().vertices[35];
    pako->transform()->SetLocalPosition(pako->transform()->localPosition() +
                                        Vector3(0.4f, 0.0f, 0.0f));
    salon.harness.Step();
    checkSkinning();
    const Vector3 tipAfter = skinned[0]->skinnedMesh().vertices[35];
    EXPECT_GT(tipAfter.x - tipBefore.x, 0.3f);
}

TEST(SalonE2ETest, TheCombInHandPullsAStrandAndItSettlesAfterwards) {
    Salon salon;
    ASSERT_NE(salon.holder, nullptr);
    // The front strand whose tip is lowest on screen, clear of the others.
    game::Hair* strand = nullptr;
    for (auto& ref : salon.holder->hairs)
        if (!ref->isBackHair &&
            (!strand || ref->transform()->TransformPoint(Vector3(ref->p[3], 0)).y <
                            strand->transform()->TransformPoint(Vector3(strand->p[3], 0)).y))
            strand = ref.Get();
    ASSERT_NE(strand, nullptr);
    const Vector3 tip = strand->transform()->TransformPoint(Vector3(strand->p[3], 0.0f));
    const Vector2 tipLocalBefore = strand->p[3];
    engine::Input::QueueFingerDown(0, salon.Screen(tip));
    salon.harness.Step();
    for (int i = 1; i <= 6; ++i) {
        engine::Input::QueueFingerMove(0, salon.Screen(tip + Vector3(0.06f * float(i), 0, 0)));
        salon.harness.Step();
    }
    EXPECT_GT(engine::Distance(strand->p[3], tipLocalBefore), 0.05f);
    engine::Input::QueueFingerUp(0, salon.Screen(tip + Vector3(0.36f, 0, 0)));
    salon.harness.Step(15);
    EXPECT_EQ(salon.holder->hairUpdates, 0);  // settled while no finger was down
}

TEST(SalonE2ETest, TheSalonOpenedDirectlyDrawsPakosHair) {
    namespace fs = std::filesystem;
    const fs::path png = tress_test::UniqueTempPath("tress-salon-e2e").replace_extension(".png");
    fs::remove(png);
    // The GL driver loaded at run time leaks a few bytes at exit, outside the game's code, so the
    // child runs without leak checks; the in-process tests keep them.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " +
                                std::string(TRESS_BINARY) + " --scene Salon --screenshot " +
                                png.string() + " --frames 30 --fixed-dt 0.0166667 > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(png, std::ios::binary);
    ASSERT_TRUE(in) << "no screenshot written";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto picture = engine::Texture2D::Decode(bytes);
    ASSERT_NE(picture, nullptr);
    // Chestnut-brown pixels in the upper half: the hair. The salon wall shows at the top corners.
    int hair = 0;
    const int w = picture->width(), h = picture->height();
    for (int y = h / 2; y < h; y += 2)
        for (int x = w / 4; x < 3 * w / 4; x += 2) {
            engine::Color32 c = picture->GetPixel(x, y);
            if (c.r > c.g + 30 && c.g > c.b && c.r < 200) ++hair;
        }
    EXPECT_GT(hair, 500);
    engine::Color32 corner = picture->GetPixel(5, h - 5);
    EXPECT_NEAR(corner.r, 0xF6, 6);
    EXPECT_NEAR(corner.g, 0xD6, 6);
    fs::remove(png);
}

}  // namespace
