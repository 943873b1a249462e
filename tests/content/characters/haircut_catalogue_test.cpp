#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/characters/haircut_author.h"
#include "content/characters/haircut_catalogue.h"
#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "content/scenes/scissors_objects.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_save_data.h"
#include "game/salon/save_hair.h"
#include "game/salon/tool_cut.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

std::vector<std::uint8_t> StoredBytes(const std::string& name) {
    const auto path =
        std::filesystem::path(TRESS_SOURCE_DIR) / "content/data/HairCuts" / (name + ".txt");
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class HaircutCatalogueTest : public ::testing::Test {
protected:
    HaircutCatalogueTest() {
        game::SharedGameState::ResetForTests();
        content::HairMaterial::Register();
        content::RegisterCharacters();
        content::RegisterScissorsResources();  // the stored haircuts' folder
    }
    engine::HeadlessHarness harness;
};

// A designer changes a design and forgets to run haircut_author, or edits a file by hand: the
// game would show something no design describes.
TEST_F(HaircutCatalogueTest, StoredHaircutsAreTheirDesignsRebuilt) {
    engine::LogCapture log;
    int arrivals = 0;
    for (const content::HaircutDesign& design : content::HaircutCatalogue()) {
        SCOPED_TRACE(design.name);
        const std::vector<std::uint8_t> built = content::HaircutAuthor::Build(design);
        const std::vector<std::uint8_t> stored = StoredBytes(design.name);
        ASSERT_FALSE(built.empty());
        if (built != stored) {
            const auto a = game::HaircutFile::Parse(built), b = game::HaircutFile::Parse(stored);
            std::size_t i = 0;
            while (i < a.records.size() && i < b.records.size() &&
                   a.records[i].name == b.records[i].name && a.records[i].p == b.records[i].p &&
                   a.records[i].length == b.records[i].length)
                ++i;
            ADD_FAILURE() << "content/data/HairCuts/" << design.name
                          << ".txt is not what its design builds (first difference in record " << i
                          << "); run haircut_author";
        }
        arrivals += design.name.back() == '1';
    }
    EXPECT_EQ(arrivals, int(content::CharacterNames().size())) << "one arrival cut each";
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

class ArrivalHaircutTest : public HaircutCatalogueTest,
                           public ::testing::WithParamInterface<std::string_view> {
protected:
    // The character with its arrival haircut, as the salon sets it up.
    game::CharacterHolder* Seat() {
        character = engine::Instantiate(
            engine::Resources::Load<engine::Prefab>("Characters/" + std::string(GetParam())));
        auto* holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        holder->ignoreAll = true;
        holder->character = character;
        holder->SetupHair();
        applied = game::SaveHair::LoadHaircutIntoCharacterHolder(
            *holder, Lower(std::string(GetParam())) + "1");
        return holder;
    }
    GameObject* character = nullptr;
    int applied = 0;
};

TEST_P(ArrivalHaircutTest, LoadsWholeWithoutALogLine) {
    engine::LogCapture log;
    game::CharacterHolder* holder = Seat();
    EXPECT_EQ(applied, holder->hairCount) << "every strand has its record";
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// The hair frames the face: no front strand, drawn at its width, lies over an eye.
TEST_P(ArrivalHaircutTest, FrontHairLeavesTheEyesFree) {
    game::CharacterHolder* holder = Seat();
    Transform* head = character->transform()->FindDeep("head");
    for (const char* eyeName : {"l_eye", "r_eye"}) {
        Transform* eye = character->transform()->FindDeep(eyeName);
        const Vector2 c(head->InverseTransformPoint(eye->position()));
        const Vector2 r(0.12f, 0.14f);  // the white of the eye, a little inside its rim
        for (auto& ref : holder->hairs) {
            game::Hair* h = ref.Get();
            if (h->isBackHair) continue;
            // The atlas draws a strand about 0.78 of its ribbon wide, tapering from halfway to
            // 0.4 of that at the tip.
            const auto& points = h->customLineRenderer->m_Points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const float s = float(i) / float(points.size() - 1);
                const float taper = 1.0f - 0.6f * glm::smoothstep(0.45f, 1.0f, s);
                const float half = 0.78f * taper * h->customLineRenderer->width;
                const Vector2 q(head->InverseTransformPoint(
                    h->transform()->TransformPoint(points[i].position)));
                const Vector2 e = (q - c) / (r + Vector2(half));
                ASSERT_GT(glm::dot(e, e), 1.0f) << h->gameObject()->name() << " over " << eyeName;
            }
        }
    }
}

// A child snips side to side wherever the hair is, and something should fall every time. Strands
// lying along the stroke (sideways spikes, tufts sticking straight out) are never crossed, so a
// style made of them leaves snips that cut nothing. Snips at heights spread over the hair.
TEST_P(ArrivalHaircutTest, EverySideToSideSnipThroughTheHairCuts) {
    std::vector<float> heights;
    {
        game::CharacterHolder* holder = Seat();
        for (auto& ref : holder->hairs)
            for (const auto& point : ref->customLineRenderer->m_Points)
                heights.push_back(ref->transform()->TransformPoint(point.position).y);
        engine::DestroyImmediate(holder->gameObject());
        engine::DestroyImmediate(character);
    }
    std::sort(heights.begin(), heights.end());
    for (float at : {0.15f, 0.3f, 0.5f, 0.7f, 0.85f}) {
        const float y = heights[std::size_t(at * float(heights.size() - 1))];
        game::CharacterHolder* holder = Seat();
        game::ToolCut scissors;
        int cut = 0;
        for (auto& ref : holder->hairs) {
            game::Hair* h = ref.Get();
            const float before = h->length;
            for (float x = -1.4f; x < 1.4f && h->length == before; x += 0.05f)
                scissors.Cut({x + 0.05f, y, 0}, {x, y, 0}, *h, false);
            cut += h->length < before;
        }
        EXPECT_GE(cut, 3) << "a snip at height " << y << " cut " << cut << " strands";
        engine::DestroyImmediate(holder->gameObject());
        engine::DestroyImmediate(character);
    }
}

INSTANTIATE_TEST_SUITE_P(Cast, ArrivalHaircutTest,
                         ::testing::Values("Pako", "Lumi", "Bo", "Zara", "Otto"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
