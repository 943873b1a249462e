/*
 * Builds the registered characters without a window and checks what the game relies on: named
 * parts, hair placeholders, animation curves, the look of certain poses and the entrance. The
 * fixture registers the hair material and the characters, instantiates the one named by the test
 * parameter and keeps it with its Animation for the test body. Most checks read the built object
 * tree directly; the pose checks first set a clip and time through tests::Pose, and the entrance
 * check lets the harness run time forward instead. One last test works without the fixture, on two
 * copies of one prefab.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/art/shape_attach.h"
#include "content/characters/character_clips.h"
#include "content/characters/mouth_builder.h"
#include "content/characters/register_characters.h"
#include "content/hair/hair_material.h"
#include "engine/animation/animation.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "game/salon/hair_info.h"
#include "tests/support/character_pose.h"

namespace {

using engine::GameObject;
using engine::Property;
using engine::Transform;

// Looked up with FindDeep, so the list fixes that these names exist somewhere under the character,
// not where they hang.
constexpr const char* kBodyParts[] = {
    "l_eyeball",   "r_eyeball",  "face",        "head",  "l_eyebrow", "r_eyebrow",    "l_over_eye",
    "l_under_eye", "r_over_eye", "r_under_eye", "mouth", "body",      "HeadHairGroup"};

// Walks depth first, the object itself before its children, and appends to out without clearing
// it. The search goes on below a match, so tagged objects nested in tagged ones are found too.
void Gather(Transform* t, const char* tag, std::vector<GameObject*>& out) {
    if (t->gameObject()->CompareTag(tag)) out.push_back(t->gameObject());
    for (Transform* c : t->children())
        Gather(c, tag, out);
}

// Gives an empty vector when nothing carries the tag. A loop over the result then checks nothing,
// so a test that needs matches has to check the size as well.
std::vector<GameObject*> Tagged(GameObject* root, const char* tag) {
    std::vector<GameObject*> out;
    Gather(root->transform(), tag, out);
    return out;
}

// GoogleTest makes a new fixture object for each test, so a pose set in one test does not leak
// into the next. The harness is a member and thus exists before SetUp instantiates anything.
class CharacterTemplateTest : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        content::HairMaterial::Register();
        content::RegisterCharacters();
        character = engine::Instantiate(
            engine::Resources::Load<engine::Prefab>("Characters/" + std::string(GetParam())));
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // character and anim without checking them again.
        ASSERT_NE(character, nullptr);
        anim = character->GetComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
    }
    engine::HeadlessHarness harness;
    GameObject* character = nullptr;
    engine::Animation* anim = nullptr;
};

TEST_P(CharacterTemplateTest, HasEveryBodyPartAndClip) {
    for (const char* part : kBodyParts)
        EXPECT_NE(character->transform()->FindDeep(part), nullptr) << part;
    for (std::string_view clip : content::CharacterClipNames())
        EXPECT_TRUE(anim->HasClip(clip)) << clip;
    // Idles are numbered from 1 without a gap; a fourth would be counted too.
    EXPECT_FALSE(anim->HasClip("idle4"));
    // The entrance test depends on this: it starts no clip itself and expects "enter" to be
    // playing.
    EXPECT_EQ(anim->defaultClip, "enter");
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
        auto* renderer = h->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->material,
                  engine::Resources::Load<engine::Material>(content::HairMaterial::kPath));
        EXPECT_TRUE(h->transform()->IsChildOf(head)) << h->name() << " follows the head";
        // Adds 1 for back hair and 0 for front hair; the checks after the loop need at least one
        // of both.
        back += info->isBackHair;
        // Flat in the picture plane: +y turned about z only; x scale is the width.
        engine::Vector3 up = h->transform()->TransformDirection({0, 1, 0});
        EXPECT_NEAR(up.z, 0.0f, 1e-5f) << h->name();
        EXPECT_NEAR(glm::length(up), 1.0f, 1e-4f);
        const auto& s = h->transform()->localScale();
        EXPECT_GT(s.x, 0.08f);
        EXPECT_LT(s.x, 0.3f);
        // With y unscaled, a distance along the strand is the same in the placeholder's own units
        // as in its parent's; only the width is set by scale.
        EXPECT_FLOAT_EQ(s.y, 1.0f);
        // The flag and the sign of z must agree: a negative z means back hair, and a z of exactly
        // 0 counts as front.
        EXPECT_EQ(info->isBackHair, h->transform()->localPosition().z < 0.0f)
            << h->name() << ": back hair lies behind the face";
    }
    EXPECT_GT(back, 0);
    EXPECT_LT(back, int(hair.size())) << "front and back hair";
    const bool bearded = GetParam() == "Otto";
    // Compared with the flag rather than just expected, so the test also fails when a character
    // other than Otto grows a beard or mustache.
    EXPECT_EQ(!Tagged(character, "Beard1").empty(), bearded);
    EXPECT_EQ(!Tagged(character, "Mustache").empty(), bearded);
    for (const char* tag : {"Beard1", "Mustache"})
        for (GameObject* h : Tagged(character, tag))
            EXPECT_NE(h->GetComponent<game::HairInfo>(), nullptr) << h->name();
}

// Before a haircut trims them, strands are full length (1.3): the front ones must still leave
// the eyes free, or a new customer arrives blind.
TEST_P(CharacterTemplateTest, UncutFrontHairLeavesTheEyesFree) {
    constexpr float kFullLength = 1.3f;
    Transform* head = character->transform()->FindDeep("head");
    for (const char* eyeName : {"l_eye", "r_eye"}) {
        Transform* eye = character->transform()->FindDeep(eyeName);
        // Eye and strands are both brought into the head's space, so where the head stands or how
        // it is turned does not affect the result.
        engine::Vector3 c = head->InverseTransformPoint(eye->position());
        // The lower lid hangs from the bottom of the rimmed eye: its height; the white is a
        // little narrower than tall.
        float eyeH =
            std::abs(eye->Find("l_under_eye") ? eye->Find("l_under_eye")->localPosition().y
                                              : eye->Find("r_under_eye")->localPosition().y);
        // Half-axes of an ellipse standing for the white of the eye: a lid offset of 0.1 gives
        // 0.08 across and 0.09 up.
        engine::Vector2 r(eyeH * 0.8f, eyeH * 0.9f);
        for (GameObject* h : Tagged(character, "Hair1")) {
            // Back hair is drawn behind the face and cannot cover the eyes, however long it is.
            if (h->GetComponent<game::HairInfo>()->isBackHair) continue;
            engine::Vector3 p = head->InverseTransformPoint(h->transform()->position());
            engine::Vector3 d = head->InverseTransformDirection(h->transform()->up());
            // Follows the strand from its root in steps of 0.02, about 65 of them, as a straight
            // line; bending is not considered.
            for (float s = 0.0f; s <= kFullLength; s += 0.02f) {
                engine::Vector3 q = p + d * s;
                // Drops z, since only the overlap in the picture counts, and scales the ellipse to
                // a unit circle. With half-axes 0.08 and 0.09, an offset of (0.04, 0.045) becomes
                // (0.5, 0.5), whose dot product 0.5 is inside and fails; (0.08, 0.09) becomes (1,
                // 1), gives 2 and passes.
                engine::Vector2 e = engine::Vector2(q - c) / r;
                ASSERT_GT(glm::dot(e, e), 1.0f)
                    << h->name() << " crosses " << eyeName << " at " << s;
            }
        }
    }
}

TEST_P(CharacterTemplateTest, ClipsDriveRealPartsAndLoopSeamlessly) {
    for (std::string_view name : content::CharacterClipNames()) {
        const engine::AnimationClip& clip = anim->GetState(name)->clip();
        for (const auto& b : clip.curves()) {
            // Find takes the curve's whole path from the character's root, unlike FindDeep, so a
            // part moved to another parent breaks the clip here even if its name is kept.
            EXPECT_NE(character->transform()->Find(b.path), nullptr) << name << ": " << b.path;
            // Fatal, because a curve without keys has no last key time to compare below.
            ASSERT_GT(b.curve.length(), 0);
            EXPECT_LE(b.curve.lastKeyTime(), clip.length() + 1e-4f) << name << b.path;
            // Shown/hidden switches step anywhere by design; moving channels must join up.
            if (clip.wrapMode == engine::WrapMode::Loop && b.property != Property::Active) {
                // A looping clip goes from its end straight back to time 0, so a difference
                // between the two values would show as a jerk on each round.
                EXPECT_NEAR(b.curve.Evaluate(0.0f), b.curve.Evaluate(clip.length()), 1e-4f)
                    << name << ": " << b.path << " jumps at the loop";
            }
        }
    }
    // Blink is mixed over the others, restricted to the eyes and brows.
    for (const auto& b : anim->GetState("blink")->clip().curves()) {
        // Keeps the last part of the path: "a/b/l_eyebrow" gives "l_eyebrow". Without a slash,
        // rfind returns npos, adding 1 wraps to 0 and the whole path is kept. Searching for "eye"
        // accepts the brows too, since "eyebrow" contains it.
        std::string last = b.path.substr(b.path.rfind('/') + 1);
        EXPECT_TRUE(last.find("eye") != std::string::npos) << b.path;
    }
}

TEST_P(CharacterTemplateTest, ClipPosesReadAsDescribed) {
    Transform* root = character->transform();
    // The lids close by growing: a y scale near 1 is a shut eye.
    auto lid = [&](const char* n) { return root->FindDeep(n)->localScale().y; };
    // Reads the part's own switch only; a hidden parent would not make it false.
    auto shown = [&](const char* n) { return root->FindDeep(n)->gameObject()->activeSelf(); };
    auto shownMouths = [&] {
        int count = 0;
        for (const char* m : content::kMouthNames)
            count += shown(m);
        return count;
    };
    // Checked before any pose is set, so the character must be built with exactly one mouth
    // showing.
    EXPECT_EQ(shownMouths(), 1);

    // The blink runs over the idle on layer 5 at half weight and still shuts the lids.
    tests::Pose(anim, "blink", 0.12f, 5, 0.5f);
    EXPECT_NEAR(lid("l_over_eye"), 1.0f, 0.02f);
    EXPECT_NEAR(lid("r_over_eye"), 1.0f, 0.02f);
    tests::Pose(anim, "shower", 0.5f);
    EXPECT_GE(lid("r_over_eye"), 0.99f) << "eyes squeezed under the shower";
    EXPECT_GE(lid("r_under_eye"), 0.99f);
    tests::Pose(anim, "face_spray", 0.6f);
    EXPECT_GT(root->FindDeep("face_skin")->localScale().x, 1.1f) << "cheeks puffed";
    EXPECT_TRUE(shown("mouth_puff"));
    tests::Pose(anim, "razor", 0.3f);
    EXPECT_TRUE(shown("mouth_wince"));

    // Any moment of the photo strip is one whole face.
    for (float t = 0.0f; t < 3.0f; t += 0.07f) {
        // Samples run 0, 0.07, 0.14 up to 2.94. The poses are set one after another on the same
        // character, so a mouth left on from the previous face would be counted as a second one.
        tests::Pose(anim, "photo_faces", t);
        EXPECT_EQ(shownMouths(), 1) << t;
    }
    // The portrait pose is the first frame of "select": standing at rest, grinning.
    tests::Pose(anim, "select", 0.0f);
    EXPECT_NEAR(root->FindDeep("rig")->localPosition().y, 0.0f, 1e-5f);
    EXPECT_TRUE(shown("mouth_grin"));
}

TEST_P(CharacterTemplateTest, EntersFromTheSideByItselfAndSettlesAtRest) {
    // The default clip has to get its first step before it can be seen playing; the rig is then
    // still more than 2 units to the left.
    harness.Step();
    EXPECT_TRUE(anim->IsPlaying("enter"));
    EXPECT_LT(character->transform()->FindDeep("rig")->localPosition().x, -2.0f);
    // By now the entrance must be over, with the rig back at x = 0 and the head upright, leaving
    // no offset for later clips to start from.
    harness.StepSeconds(1.5f);
    EXPECT_NEAR(character->transform()->FindDeep("rig")->localPosition().x, 0.0f, 1e-4f);
    EXPECT_LT(engine::quaternion::Angle(character->transform()->FindDeep("head")->localRotation(),
                                        engine::quaternion::Identity()),
              0.01f);
}

// Runs the fixture's tests once per character, with the name as the test's suffix, so names must
// be letters, digits or underscores. begin and end come from separate calls, so CharacterNames has
// to give the same underlying range both times.
INSTANTIATE_TEST_SUITE_P(Cast, CharacterTemplateTest,
                         ::testing::ValuesIn(content::CharacterNames().begin(),
                                             content::CharacterNames().end()),
                         [](const auto& param) { return std::string(param.param); });

// A plain TEST gets nothing from the fixture's SetUp, so it starts its own harness and does the
// registration itself.
TEST(CharacterRegistrationTest, EachInstantiateBuildsAFreshCharacter) {
    engine::HeadlessHarness harness;
    content::HairMaterial::Register();
    content::RegisterCharacters();
    auto prefab = engine::Resources::Load<engine::Prefab>("Characters/Pako");
    GameObject* a = engine::Instantiate(prefab);
    GameObject* b = engine::Instantiate(prefab);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name(), "Pako");
    // Different roots would not be enough: if the two shared a head, posing or cutting one would
    // change the other.
    EXPECT_NE(a->transform()->FindDeep("head"), b->transform()->FindDeep("head"));
    // An unknown name must load as null rather than abort or fall back to some other character.
    EXPECT_EQ(engine::Resources::Load<engine::Prefab>("Characters/Nobody"), nullptr);
}

}  // namespace
