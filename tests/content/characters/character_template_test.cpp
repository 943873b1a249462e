#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/art/shape_attach.h"
#include "content/characters/character_clips.h"
#include "content/characters/clip_spec.h"
#include "content/characters/mouth_builder.h"
#include "content/characters/register_characters.h"
#include "content/characters/soft_raster.h"
#include "engine/platform/headless_harness.h"
#include "engine/resources/resources.h"
#include "game/salon/hair_info.h"

namespace {

using content::ClipLibrary;
using content::ClipProperty;
using content::ClipSpec;
using engine::GameObject;
using engine::Transform;

constexpr const char* kBodyParts[] = {
    "l_eyeball",   "r_eyeball",  "face",        "head",  "l_eyebrow", "r_eyebrow",    "l_over_eye",
    "l_under_eye", "r_over_eye", "r_under_eye", "mouth", "body",      "HeadHairGroup"};

void Gather(Transform* t, const char* tag, std::vector<GameObject*>& out) {
    if (t->gameObject()->CompareTag(tag)) out.push_back(t->gameObject());
    for (Transform* c : t->children())
        Gather(c, tag, out);
}

std::vector<GameObject*> Tagged(GameObject* root, const char* tag) {
    std::vector<GameObject*> out;
    Gather(root->transform(), tag, out);
    return out;
}

class CharacterTemplateTest : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        content::RegisterCharacters();
        character = engine::Instantiate(
            engine::Resources::Load<engine::Prefab>("Characters/" + std::string(GetParam())));
        ASSERT_NE(character, nullptr);
        clips = character->GetComponent<ClipLibrary>();
        ASSERT_NE(clips, nullptr);
    }
    engine::HeadlessHarness harness;
    GameObject* character = nullptr;
    ClipLibrary* clips = nullptr;
};

TEST_P(CharacterTemplateTest, HasEveryBodyPartAndClip) {
    for (const char* part : kBodyParts)
        EXPECT_NE(character->transform()->FindDeep(part), nullptr) << part;
    for (std::string_view clip : content::CharacterClipNames())
        EXPECT_NE(clips->Find(clip), nullptr) << clip;
    // Idles are numbered from 1 without a gap; a fourth would be counted too.
    EXPECT_EQ(clips->Find("idle4"), nullptr);
    float width = 0;
    auto face = content::GetShape(character->transform()->FindDeep("face_skin")->gameObject());
    ASSERT_NE(face, nullptr);
    width = face->bounds.size().x;
    EXPECT_GT(width, 1.0f);
    EXPECT_LT(width, 1.35f) << "the head is about 1.2 wide";
}

TEST_P(CharacterTemplateTest, HairPlaceholdersCarryInfoAndLieAlongLocalY) {
    auto hair = Tagged(character, "Hair1");
    EXPECT_GE(hair.size(), 25u);
    EXPECT_LE(hair.size(), 60u);
    int back = 0;
    Transform* head = character->transform()->FindDeep("head");
    for (GameObject* h : hair) {
        auto* info = h->GetComponent<game::HairInfo>();
        ASSERT_NE(info, nullptr) << h->name();
        EXPECT_NE(content::GetShape(h), nullptr) << h->name() << " has a mesh to draw into";
        EXPECT_TRUE(h->transform()->IsChildOf(head)) << h->name() << " follows the head";
        back += info->isBackHair;
        // Flat in the picture plane: +y turned about z only; x scale is the width.
        engine::Vector3 up = h->transform()->TransformDirection({0, 1, 0});
        EXPECT_NEAR(up.z, 0.0f, 1e-5f) << h->name();
        EXPECT_NEAR(glm::length(up), 1.0f, 1e-4f);
        const auto& s = h->transform()->localScale();
        EXPECT_GT(s.x, 0.08f);
        EXPECT_LT(s.x, 0.3f);
        EXPECT_FLOAT_EQ(s.y, 1.0f);
        EXPECT_EQ(info->isBackHair, h->transform()->localPosition().z < 0.0f)
            << h->name() << ": back hair lies behind the face";
    }
    EXPECT_GT(back, 0);
    EXPECT_LT(back, int(hair.size())) << "front and back hair";
    const bool bearded = GetParam() == "Otto";
    EXPECT_EQ(!Tagged(character, "Beard1").empty(), bearded);
    EXPECT_EQ(!Tagged(character, "Mustache").empty(), bearded);
    for (const char* tag : {"Beard1", "Mustache"})
        for (GameObject* h : Tagged(character, tag))
            EXPECT_NE(h->GetComponent<game::HairInfo>(), nullptr) << h->name();
}

TEST_P(CharacterTemplateTest, ClipsDriveRealPartsAndLoopSeamlessly) {
    for (const ClipSpec& clip : clips->clips) {
        for (const auto& curve : clip.curves) {
            EXPECT_NE(character->transform()->Find(curve.path), nullptr)
                << clip.name << ": " << curve.path;
            ASSERT_FALSE(curve.keys.empty());
            EXPECT_LE(curve.keys.back().time, clip.length + 1e-4f) << clip.name << curve.path;
            // Shown/hidden switches step anywhere by design; moving channels must join up.
            if (clip.wrap == content::ClipWrap::kLoop && curve.property != ClipProperty::kActive) {
                EXPECT_NEAR(curve.Evaluate(0.0f), curve.Evaluate(clip.length), 1e-4f)
                    << clip.name << ": " << curve.path << " jumps at the loop";
            }
        }
    }
    // Blink is mixed over the others, restricted to the eyes and brows.
    for (const auto& curve : clips->Find("blink")->curves) {
        std::string last = curve.path.substr(curve.path.rfind('/') + 1);
        EXPECT_TRUE(last.find("eye") != std::string::npos) << curve.path;
    }
}

TEST_P(CharacterTemplateTest, ClipPosesReadAsDescribed) {
    Transform* root = character->transform();
    auto lid = [&](const char* n) { return root->FindDeep(n)->localScale().y; };
    auto shownMouths = [&] {
        int shown = 0;
        for (const char* m : content::kMouthNames)
            shown += root->FindDeep(m)->gameObject()->activeSelf();
        return shown;
    };
    EXPECT_EQ(shownMouths(), 1);

    clips->Find("blink")->Sample(character, 0.12f);
    EXPECT_GE(lid("l_over_eye"), 1.0f) << "blink shuts the lids (at half weight too)";
    clips->Find("shower")->Sample(character, 0.5f);
    EXPECT_GE(lid("r_over_eye"), 0.99f) << "eyes squeezed under the shower";
    EXPECT_GE(lid("r_under_eye"), 0.99f);
    clips->Find("face_spray")->Sample(character, 0.6f);
    EXPECT_GT(root->FindDeep("face_skin")->localScale().x, 1.1f) << "cheeks puffed";
    EXPECT_TRUE(root->FindDeep("mouth_puff")->gameObject()->activeSelf());
    clips->Find("razor")->Sample(character, 0.3f);
    EXPECT_TRUE(root->FindDeep("mouth_wince")->gameObject()->activeSelf());

    // Any moment of the photo strip is one whole face.
    for (float t = 0.0f; t < 3.0f; t += 0.07f) {
        clips->Find("photo_faces")->Sample(character, t);
        EXPECT_EQ(shownMouths(), 1) << t;
    }
    // The portrait pose is the first frame of "select": standing at rest, grinning.
    clips->Find("select")->Sample(character, 0.0f);
    EXPECT_NEAR(root->FindDeep("rig")->localPosition().y, 0.0f, 1e-5f);
    EXPECT_TRUE(root->FindDeep("mouth_grin")->gameObject()->activeSelf());
    // "enter" starts off to the side and ends where the character stands.
    clips->Find("enter")->Sample(character, 0.0f);
    EXPECT_LT(root->FindDeep("rig")->localPosition().x, -2.5f);
    clips->Find("enter")->Sample(character, 1.4f);
    EXPECT_NEAR(root->FindDeep("rig")->localPosition().x, 0.0f, 1e-5f);
}

TEST_P(CharacterTemplateTest, Screenshot) {
    std::filesystem::create_directories("screenshots");
    tests::RasterView view;  // close on the face, so the expressions can be judged
    view.left = -1.0f;
    view.right = 1.0f;
    view.bottom = -0.95f;
    view.top = 1.05f;
    view.width = view.height = 260;
    std::vector<tests::RasterImage> poses;
    poses.push_back(tests::Rasterize(character, view));
    struct Pose {
        const char* clip;
        float time;
    };
    const Pose kPoses[] = {{"blink", 0.12f},       {"reaction1", 0.5f},    {"razor", 0.3f},
                           {"face_spray", 0.6f},   {"shower", 0.3f},       {"style", 0.5f},
                           {"photo_faces", 0.25f}, {"photo_faces", 1.25f}, {"select", 0.45f}};
    for (const Pose& p : kPoses) {
        clips->Find("idle1")->Sample(character, 0.0f);
        clips->Find(p.clip)->Sample(character, p.time);
        poses.push_back(tests::Rasterize(character, view));
    }
    clips->Find("idle1")->Sample(character, 0.0f);
    view.strandPreviewLength = 0.5f;
    poses.push_back(tests::Rasterize(character, view));
    auto strip = tests::Strip(poses);
    EXPECT_TRUE(strip.WritePng("screenshots/" + std::string(GetParam()) + ".png"));
    tests::RasterView big;
    big.width = 640;
    big.height = 680;
    EXPECT_TRUE(tests::Rasterize(character, big)
                    .WritePng("screenshots/" + std::string(GetParam()) + "_rest.png"));
    // The face is drawn: the head centre is skin-coloured, not the wall.
    auto img = tests::Rasterize(character, view);
    engine::Color32 c = img.At(view.width / 2, int(view.height * (1.05f - -0.15f) / 2.0f));
    EXPECT_NE(c, view.background);
}

INSTANTIATE_TEST_SUITE_P(Cast, CharacterTemplateTest,
                         ::testing::ValuesIn(content::CharacterNames().begin(),
                                             content::CharacterNames().end()),
                         [](const auto& param) { return std::string(param.param); });

TEST(CharacterRegistrationTest, EachInstantiateBuildsAFreshCharacter) {
    engine::HeadlessHarness harness;
    content::RegisterCharacters();
    auto prefab = engine::Resources::Load<engine::Prefab>("Characters/Pako");
    GameObject* a = engine::Instantiate(prefab);
    GameObject* b = engine::Instantiate(prefab);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name(), "Pako");
    EXPECT_NE(a->transform()->FindDeep("head"), b->transform()->FindDeep("head"));
    EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Characters/Nobody"), nullptr);
}

}  // namespace
