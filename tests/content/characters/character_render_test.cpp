// Each character drawn by a real camera offscreen (GLES 3 on llvmpipe), read back and saved as a
// strip of poses under screenshots/ for a person to look at; the checks catch broken layering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/art/palette.h"
#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "tests/support/character_pose.h"
#include "tests/support/gl_fixture.h"

namespace {

using engine::Color32;

// Size in pixels of one pose's picture; the read-back, the pixel lookup and the strip all index by
// it.
constexpr int kW = 300, kH = 320;

// The fields are handed to tests::Pose; a layer other than 0 makes it play the idle underneath as
// well.
struct PoseShot {
    const char* clip;
    float time;
    int layer = 0;
    float weight = 1.0f;
};

// The first row has to stay the rest pose: its shot is also saved alone as the "_rest" picture,
// and its time of exactly 0 is what turns on the pixel checks.
const PoseShot kPoses[] = {
    {"select", 0.0f},       {"blink", 0.12f, 5, 0.5f}, {"reaction1", 0.5f}, {"razor", 0.3f},
    {"face_spray", 0.6f},   {"shower", 0.3f},          {"style", 0.5f},     {"photo_faces", 0.25f},
    {"photo_faces", 1.25f}, {"photo_faces", 2.25f},    {"select", 0.45f},
};

class CharacterRenderTest : public tress_test::GlFixture,
                            public ::testing::WithParamInterface<std::string_view> {};

TEST_P(CharacterRenderTest, RendersEveryPoseOffscreen) {
    content::HairMaterial::Register();
    content::RegisterCharacters();
    const std::string name(GetParam());
    auto* character =
        engine::Instantiate(engine::Resources::Load<engine::Prefab>("Characters/" + name));
    ASSERT_NE(character, nullptr);
    auto* anim = character->GetComponent<engine::Animation>();

    // A perspective camera as the salon has, framing the head and shoulders.
    auto* cam = MakeCamera(engine::Color(content::palette::kSalonWall));
    cam->orthographic = false;
    cam->fieldOfView = 17.0f;
    cam->transform()->SetLocalPosition({0, -0.3f, 10});
    auto target = std::make_shared<engine::RenderTexture>(kW, kH, 24);
    cam->targetTexture = target;

    std::vector<std::vector<Color32>> shots;
    for (const PoseShot& p : kPoses) {
        tests::Pose(anim, p.clip, p.time, p.layer, p.weight);
        cam->Render();
        shots.emplace_back();
        ASSERT_TRUE(engine::Graphics::ReadPixels(*target, shots.back()));
        ASSERT_EQ(shots.back().size(), std::size_t(kW * kH));

        if (p.time == 0.0f) {  // the rest pose: parts drawn in their layers
            auto at = [&](const char* part) {
                engine::Vector3 s =
                    cam->WorldToScreenPoint(character->transform()->FindDeep(part)->position());
                return shots.back()[std::size_t(int(s.y)) * kW + std::size_t(int(s.x))];
            };
            EXPECT_TRUE(tress_test::Near(at("l_eyeball"), content::palette::kInk, 12))
                << "the pupil shows over the eye white and the face: " << at("l_eyeball");
            Color32 skin = at("face");  // between the eyes
            EXPECT_GT(skin.r, skin.b) << "skin between the eyes, not hair or wall: " << skin;
            EXPECT_FALSE(tress_test::Near(skin, content::palette::kSalonWall, 6)) << skin;
        }
    }
    // One strip, poses side by side, bottom row first as read back.
    const int n = int(shots.size());
    std::vector<Color32> strip(std::size_t(kW * n * kH));
    for (int i = 0; i < n; ++i)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                strip[std::size_t(y) * kW * n + i * kW + x] = shots[i][std::size_t(y) * kW + x];
    // For a developer to look at, in the run's temporary folder, never in the working tree.
    const std::string folder =
        (std::filesystem::path(::testing::TempDir()) / "screenshots").string();
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::WritePng(folder + "/" + name + ".png", kW * n, kH, strip));
    EXPECT_TRUE(engine::WritePng(folder + "/" + name + "_rest.png", kW, kH, shots[0]));
}

// Down each column from the brow to the middle of the eye, at rest and while idling: the first
// dark ink met is the eye's outline, as thick over the eye as it is drawn, running straight into
// the white. An open lid laid over the outline wiped out most of its top and left its flattened
// lash line as a thin broken dash. A lid the character keeps part-way down at rest (heavy lids)
// shows its lash line instead: that must be a whole line, at least two pixels everywhere.
TEST_P(CharacterRenderTest, NothingDarkSitsOverTheTopOfTheEyes) {
    content::HairMaterial::Register();
    content::RegisterCharacters();
    auto* character = engine::Instantiate(
        engine::Resources::Load<engine::Prefab>("Characters/" + std::string(GetParam())));
    ASSERT_NE(character, nullptr);
    auto* anim = character->GetComponent<engine::Animation>();
    constexpr int kSide = 480;  // the head about 1.5 times as large as in the salon at 1280x800
    constexpr float kEyeRim = 0.018f;  // the eye outline's width in head units
    auto* cam = MakeCamera(engine::Color(content::palette::kSalonWall));
    cam->orthographic = false;
    cam->fieldOfView = 8.0f;
    cam->transform()->SetLocalPosition({0, 0.3f, 10});
    auto target = std::make_shared<engine::RenderTexture>(kSide, kSide, 24);
    cam->targetTexture = target;
    auto isInk = [](Color32 c) { return tress_test::Near(c, content::palette::kInk, 40); };

    for (const PoseShot& p : {PoseShot{"select", 0.0f}, PoseShot{"idle1", 0.4f},
                              PoseShot{"idle1", 1.3f}, PoseShot{"idle2", 0.8f}}) {
        tests::Pose(anim, p.clip, p.time);
        cam->Render();
        std::vector<Color32> px;
        ASSERT_TRUE(engine::Graphics::ReadPixels(*target, px));
        for (const std::string side : {"l", "r"}) {
            engine::Transform* eye = character->transform()->FindDeep(side + "_eye");
            engine::Transform* brow = character->transform()->FindDeep(side + "_eyebrow");
            const bool lidDown = eye->Find(side + "_over_eye")->localScale().y > 0.05f;
            engine::Vector3 c = cam->WorldToScreenPoint(eye->position());
            engine::Vector3 b = cam->WorldToScreenPoint(brow->position());
            const float pixelsPerUnit =
                (cam->WorldToScreenPoint(eye->TransformPoint({1, 0, 0})).x - c.x);
            const int thinnest = lidDown ? 2 : int(0.75f * kEyeRim * pixelsPerUnit);
            const int halfWidth = int(0.045f * pixelsPerUnit);  // clear of flicks and glints
            const std::string where =
                std::string(p.clip) + " " + std::to_string(p.time) + " " + side + " eye, column ";
            for (int x = int(c.x) - halfWidth; x <= int(c.x) + halfWidth; x += 2) {
                auto at = [&](int row) { return px[std::size_t(row) * kSide + std::size_t(x)]; };
                int y = int(b.y) - 14;  // under the brow
                while (y > int(c.y) && !isInk(at(y)))
                    --y;
                int run = 0;
                while (y - run > int(c.y) && isInk(at(y - run)))
                    ++run;
                ASSERT_GE(run, thinnest)
                    << where << x << ": the first ink is " << run << " px thick at row " << y;
                Color32 below = at(y - run);
                ASSERT_GT(int(below.r) + below.g + below.b, 3 * 200)
                    << where << x << ": the outline runs into " << below << ", not the white";
            }
        }
    }
}

// Runs the test once per character and uses the name as the test's suffix, where gtest accepts
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cast, CharacterRenderTest,
                         ::testing::ValuesIn(content::CharacterNames().begin(),
                                             content::CharacterNames().end()),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
