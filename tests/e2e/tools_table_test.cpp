// The tools table in the whole salon, driven like a mouse: tools are picked by tapping them, the
// strip pages by flicks, a tool dragged from the table onto the hair starts working, and the
// executable draws the table and its page indicator where the session left them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/scenes/salon_scene.h"
#include "content/tools/tools_table_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture2d.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "game/salon/tool_sounds.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"
#include "tests/support/temp_path.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

game::ActiveTool Active() {
    return game::SharedGameState::Instance().activeTool();
}

struct Salon {
    engine::HeadlessHarness harness;
    game::ToolsTable* table = nullptr;
    game::CharacterHolder* holder = nullptr;

    Salon() {
        game::SharedGameState::ResetForTests();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 1.0f);
        table = GameObject::Find("ToolsTable")->GetComponent<game::ToolsTable>();
        holder = GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    }
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static Vector2 OnTool(const char* name) {
        return Screen(GameObject::Find(name)->transform()->position());
    }
    void Tap(Vector2 p) {
        Input::QueueFingerDown(0, p);
        harness.Step();
        Input::QueueFingerUp(0, p);
        harness.Step();
    }
    // A quick mouse drag along the bare strip under the tools, then time to settle.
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
        harness.StepSeconds(2.5f);
    }
};

TEST(ToolsTableE2ETest, PickPageComeBackAndDragTheScissorsOntoTheHair) {
    Salon salon;
    ASSERT_NE(salon.table, nullptr);
    ASSERT_NE(salon.holder, nullptr);
    EXPECT_EQ(salon.table->toolGroups.size(), 6u);
    EXPECT_EQ(Active(), game::kComb) << "the styling page is in view, the comb in hand";

    const struct {
        const char* tool;
        game::ActiveTool id;
    } picks[] = {{"Curler", game::kCurl},
                 {"Straightener", game::kStraighten},
                 {"FrizzTool", game::kFrizz},
                 {"Scissors", game::kCut},
                 {"Comb", game::kComb}};
    auto* sounds = GameObject::Find("Sounds")->GetComponent<game::ToolSounds>();
    const auto playing = [&](const char* clip) {
        for (const auto& source : sounds->reusableAudioSources)
            if (source && source->isPlaying() && source->clip() && source->clip()->name() == clip)
                return true;
        return false;
    };
    for (const auto& pick : picks) {
        salon.Tap(Salon::OnTool(pick.tool));
        EXPECT_EQ(Active(), pick.id) << pick.tool;
        EXPECT_TRUE(playing(game::ToolSounds::SelectSoundName(pick.id))) << pick.tool;
    }
    salon.Tap(Salon::OnTool("Scissors"));
    const int styling = salon.table->currentPage;

    salon.Flick(-160.0f);  // the strip follows the mouse: the page to the right comes in
    EXPECT_EQ(salon.table->currentPage, styling - 1);
    EXPECT_EQ(Active(), game::kGrow) << "the grow and shave page hands out the tonic first";
    EXPECT_NEAR(salon.table->cameraHolder->transform()->position().x, content::kToolsPageSpacing,
                0.02f);
    salon.Flick(160.0f);
    EXPECT_EQ(salon.table->currentPage, styling);
    EXPECT_EQ(Active(), game::kCut) << "the page gives back the scissors";

    // Down on the scissors and up onto the cheeks: the finger passes to the character, and the
    // stroke across the hanging side hair cuts it.
    std::vector<float> before;
    for (auto& h : salon.holder->hairs)
        before.push_back(h->length);
    const Vector2 start = Salon::OnTool("Scissors");
    const Vector2 from = Salon::Screen({1.5f, 0.7f, 0.0f}), to = Salon::Screen({-1.5f, 0.7f, 0.0f});
    Input::QueueFingerDown(0, start);
    salon.harness.Step();
    EXPECT_EQ(GameObject::Find("TouchHandler")->GetComponent<game::TouchHandler>()->receiver,
              game::kTouchReceiverTable);
    for (int i = 1; i <= 10; ++i) {
        Input::QueueFingerMove(0, start + (from - start) * (float(i) / 10.0f));
        salon.harness.Step();
    }
    for (int i = 1; i <= 20; ++i) {
        Input::QueueFingerMove(0, from + (to - from) * (float(i) / 20.0f));
        salon.harness.Step();
    }
    Input::QueueFingerUp(0, to);
    salon.harness.Step();
    int shorter = 0;
    for (std::size_t j = 0; j < before.size(); ++j)
        shorter += salon.holder->hairs[j]->length < before[j];
    EXPECT_GE(shorter, 4);
    EXPECT_EQ(salon.table->currentPage, styling) << "a drag upwards never pages";
}

// Sum of how far every strand's tip lies from where it was.
float TipTravel(const game::CharacterHolder& holder, const std::vector<Vector2>& before) {
    float sum = 0.0f;
    for (std::size_t j = 0; j < before.size(); ++j)
        sum += engine::Distance(holder.hairs[j]->p[3], before[j]);
    return sum;
}

TEST(ToolsTableE2ETest, TheCombDraggedFromTheTablePullsTheHairAndThePickedCurlerCurlsIt) {
    Salon salon;
    ASSERT_EQ(Active(), game::kComb);
    std::vector<Vector2> tips;
    for (auto& h : salon.holder->hairs)
        tips.push_back(h->p[3]);

    // From the comb on the table up through the side hair and across.
    const Vector2 start = Salon::OnTool("Comb");
    const Vector2 side = Salon::Screen({-0.75f, 0.3f, 0.0f}),
                  across = Salon::Screen({0.1f, 0.3f, 0.0f});
    Input::QueueFingerDown(0, start);
    salon.harness.Step();
    for (int i = 1; i <= 12; ++i) {
        Input::QueueFingerMove(0, start + (side - start) * (float(i) / 12.0f));
        salon.harness.Step();
    }
    for (int i = 1; i <= 12; ++i) {
        Input::QueueFingerMove(0, side + (across - side) * (float(i) / 12.0f));
        salon.harness.Step();
    }
    EXPECT_GT(TipTravel(*salon.holder, tips), 0.3f) << "the comb pulled strands along";
    Input::QueueFingerUp(0, across);
    salon.harness.Step();

    salon.Tap(Salon::OnTool("Curler"));
    ASSERT_EQ(Active(), game::kCurl);
    const Vector2 a = Salon::Screen({-0.9f, 0.5f, 0.0f}), b = Salon::Screen({0.9f, 0.5f, 0.0f});
    Input::QueueFingerDown(0, a);
    salon.harness.Step();
    for (int i = 1; i <= 40; ++i) {
        Input::QueueFingerMove(0, a + (b - a) * float(i % 20) / 20.0f);
        salon.harness.Step();
    }
    Input::QueueFingerUp(0, b);
    salon.harness.Step();
    float curl = 0.0f;
    for (auto& h : salon.holder->hairs)
        curl = std::max(curl, h->curlFactor);
    EXPECT_GT(curl, 0.1f);
}

TEST(ToolsTableE2ETest, AMouseSessionPagesTheDrawnTable) {
    namespace fs = std::filesystem;
    const std::string dir = tress_test::UniqueTempPath("tress-table").string() + "-";
    const fs::path script = dir + "tress-table.txt", png = dir + "tress-table.png";
    fs::remove(png);
    {
        // Tap the curler (second tool from the left), then flick the mouse to the left: the
        // strip follows it and the grow-and-shave page to the right comes into view.
        std::ofstream out(script);
        out << "30 down 0 428 184\n"
               "31 up 0 428 184\n"
               "40 down 0 700 40\n";
        for (int i = 1; i <= 8; ++i)
            out << 40 + i << " move 0 " << 700 - 20 * i << " 40\n";
        out << "49 up 0 540 40\n";
    }
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 " +
                                std::string(TRESS_BINARY) + " --scene Salon --script " +
                                script.string() + " --screenshot " + png.string() +
                                " --frames 160 --data-dir " + dir +
                                "tress-table-data > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(png, std::ios::binary);
    ASSERT_TRUE(in) << "no screenshot written";
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto picture = engine::Texture2D::Decode(bytes);
    ASSERT_NE(picture, nullptr);
    // The page indicator (pink) now sits over that page's dot, right of the styling page's,
    // whose dot shows plain again.
    const float unit = picture->height() / 5.2f;
    const int dotY = int((2.6f - 2.38f) * unit);
    const auto dotAt = [&](int page) {
        return int(picture->width() * 0.5f + (0.55f - 0.22f * float(page)) * unit);
    };
    const engine::Color32 grow = picture->GetPixel(dotAt(1), dotY);
    const engine::Color32 styling = picture->GetPixel(dotAt(2), dotY);
    EXPECT_GT(grow.r, grow.g + 60) << "pink indicator";
    EXPECT_LT(std::abs(int(styling.r) - int(styling.b)), 30) << "plain grey-blue dot";
    // Its middle shows the shaver's blue body.
    const engine::Color32 shaver =
        picture->GetPixel(picture->width() / 2, int((2.6f - 1.6f) * unit));
    EXPECT_GT(int(shaver.b), int(shaver.r) + 40) << "the shaver lies in the middle";
}

}  // namespace
