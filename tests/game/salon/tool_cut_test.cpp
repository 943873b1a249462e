/*
 * Checks the scissors: which strokes cut a strand, what the cut leaves behind and what falls off.
 * Make builds a holder with the wanted number of strands and connects the tool to it; tests then
 * either send whole strokes through Action or call Cut on one strand. A fresh strand is 1.3 long
 * and drawn with 18 points, so a cut at point j leaves (j + 1) / 18 of that length. Strands share
 * the holder's vertex buffer and are resampled by a cut, so anything to be compared with the old
 * shape is copied first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/mesh.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessory.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/tool_cut.h"
#include "game/salon/tool_sounds.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::Hair;
using game::ToolCut;
using game::ToolImplementation;

TEST(ToolImplementationTest, OnlyProperCrossingsCount) {
    struct Case {
        const char* what;
        Vector2 a, b, c, d;
        bool crosses;
    };
    const Case cases[] = {
        {"an X", {0, 0}, {1, 1}, {0, 1}, {1, 0}, true},
        {"a T: one end on the other segment", {0, 0}, {2, 0}, {1, 0}, {1, 1}, false},
        {"touching end to end", {0, 0}, {1, 0}, {1, 0}, {2, 1}, false},
        {"collinear and overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
        {"apart, the lines would cross", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToolImplementation::segmentsIntersect(c.a, c.b, c.c, c.d), c.crosses);
        // The same pair the other way round, as the answer must not depend on which segment comes
        // first.
        EXPECT_EQ(ToolImplementation::segmentsIntersect(c.c, c.d, c.a, c.b), c.crosses);
    }
    // (pk - pi) x (pj - pi): a point left of a rightward segment is negative.
    EXPECT_FLOAT_EQ(ToolImplementation::direction({0, 0}, {1, 0}, {0, 1}), -1.0f);
}

class ToolCutTest : public ::testing::Test {
protected:
    // Called by each test instead of a constructor, so the strand count can vary and prefabs or
    // clips can be registered beforehand. The hair hooks and the character must be in place before
    // SetupHair builds the strands.
    void Make(int strands) {
        game::SharedGameState::ResetForTests();
        game::SharedGameState::Instance().hairHooks = game::HairHooks::Salon();
        salon_test::MakeCamera();
        GameObject::Create("HeadCollider");
        character = salon_test::MakeTemplate(strands, 0, 0);
        holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        holder->character = character.root;
        holder->SetupHair();
        cut.Initialize();
        cut.c = holder;
    }
    // Drops the prefabs and clips that a test registered, which would otherwise stay for the next
    // one.
    ~ToolCutTest() override { engine::Resources::Clear(); }
    Hair* strand(int i) { return holder->hairs[std::size_t(i)].Get(); }
    // World position of drawn point j.
    static Vector3 PointAt(Hair* h, int j) {
        // Drawn points are stored relative to the strand, while the tool works in world space.
        // Callers then set z to 0, the plane of the strokes.
        return h->transform()->TransformPoint(
            h->customLineRenderer->m_Points[std::size_t(j)].position);
    }
    // A stroke frame with both ends at world points (z = 0).
    void Stroke(Vector3 from, Vector3 to) { cut.Action(to, from, 1.0f / 60.0f); }

    engine::HeadlessHarness harness;
    salon_test::Template character;
    game::CharacterHolder* holder = nullptr;
    ToolCut cut;
};

TEST_F(ToolCutTest, AStillFingerSnipsOnceThenOnlyACrossingCuts) {
    Make(1);
    Hair* h = strand(0);
    Vector3 at = PointAt(h, 9);
    at.z = 0.0f;
    Stroke(at, at);
    // Point 9 is the tenth of 18 points, so 10 / 18 of 1.3 is left, about 0.722.
    EXPECT_FLOAT_EQ(h->length, 10.0f * 1.3f / 18.0f) << "cut at the snipped point";
    EXPECT_TRUE(h->wasGrabbedLastFrame);

    const float after = h->length;
    for (int frame = 0; frame < 3; ++frame)
        Stroke(at, at);
    EXPECT_EQ(h->length, after) << "a finger that stays still does not cut again";

    // Across the strand, well below the first cut.
    const Vector3 root = h->transform()->position();
    // From here on only a crossing counts. This stroke passes from left to right 0.3 above the
    // root, and the remaining 0.722 of the strand reaches beyond that height.
    Stroke(root + Vector3(-0.2f, 0.3f, 0.0f), root + Vector3(0.2f, 0.3f, 0.0f));
    EXPECT_LT(h->length, after);
    EXPECT_GT(h->length, 0.3f) << "at the drawn point nearest the finger, not at the root";

    // Lifting the finger starts a new stroke: a snip again, but out of reach does nothing.
    cut.SetActive(false);
    // While this flag is set, a resting finger no longer cuts. Clearing it makes the next frame
    // count as the first of a stroke.
    EXPECT_FALSE(cut.didIgnoreIntersection);
    const float before = h->length;
    Stroke(root + Vector3(1.0f, 0.1f, 0.0f), root + Vector3(1.0f, 0.1f, 0.0f));
    EXPECT_EQ(h->length, before);
}

TEST_F(ToolCutTest, ACutAtTheRootLeavesTheShortestStrandAndDropsEveryAccessory) {
    Make(1);
    Hair* h = strand(0);
    std::vector<game::Accessory*> accessories;
    for (int point : {1, 2, 9}) {
        auto* a = GameObject::Create("bow")->AddComponent<game::Accessory>();
        a->InstallInHair(h);
        // Set after InstallInHair, so the cut sees the point chosen here.
        a->pointIndex = point;
        accessories.push_back(a);
    }
    ASSERT_EQ(h->accessories.size(), 3u);
    Vector3 at = PointAt(h, 0);
    at.z = 0.0f;
    EXPECT_TRUE(cut.Cut(at, at, *h, true));
    // Point 0 would leave 1.3 / 18, about 0.072, which is below the minimum of 0.1. All three
    // accessories sit beyond point 0 and so fall.
    EXPECT_FLOAT_EQ(h->length, 0.1f) << "1.3 / 18 is raised to the shortest cut";
    EXPECT_TRUE(h->accessories.empty());
    for (auto* a : accessories)
        EXPECT_FALSE(a->hairObjectToFollow);
    EXPECT_FALSE(cut.Cut(at, at, *h, true)) << "a strand of 0.1 is not cut again";
}

TEST_F(ToolCutTest, ACutHalfwayDropsWhatHangsBelowTheCutAndKeepsWhatIsAboveIt) {
    Make(1);
    Hair* h = strand(0);
    auto* nearRoot = GameObject::Create("clip")->AddComponent<game::Accessory>();
    auto* nearTip = GameObject::Create("bow")->AddComponent<game::Accessory>();
    nearRoot->InstallInHair(h);
    // The cut comes at point 9, so point 2 lies on the part that stays and point 15 on the part
    // that falls.
    nearRoot->pointIndex = 2;
    nearTip->InstallInHair(h);
    nearTip->pointIndex = 15;
    // A snip at the strand's middle drawn point.
    Vector3 at = PointAt(h, 9);
    at.z = 0.0f;
    ASSERT_TRUE(cut.Cut(at, at, *h, true));
    ASSERT_LT(h->length, 1.0f);
    EXPECT_FALSE(nearTip->hairObjectToFollow) << "the bow fell with the cut piece";
    EXPECT_TRUE(nearRoot->hairObjectToFollow) << "the clip stays on what is left";
    ASSERT_EQ(h->accessories.size(), 1u);
    EXPECT_EQ(h->accessories[0].Get(), nearRoot);
}

// What is left after a cut ends blunt: its ribbon names the cut cells (past the layout's width,
// which is how the shader knows) and keeps most of its width up to the end.
TEST_F(ToolCutTest, WhatIsLeftOfACutStrandEndsBlunt) {
    Make(1);
    Hair* h = strand(0);
    game::CustomLineRenderer& line = *h->customLineRenderer;
    // Width of the ribbon at drawn point k. Each point owns two neighbouring vertices, one per
    // side, and the strand's own run starts at indexOffset in the shared buffer.
    auto rung = [&](int k) {
        return glm::distance(line.vertices()[std::size_t(line.indexOffset + 2 * k)],
                             line.vertices()[std::size_t(line.indexOffset + 2 * k + 1)]);
    };
    // Counts drawn points, not single vertices: rung(n - 1) is the last pair.
    const int n = line.vertexCount;
    EXPECT_LT(rung(n - 2), 0.5f * rung(2)) << "a natural tip narrows";
    Vector3 at = PointAt(h, 12);
    at.z = 0.0f;
    ASSERT_TRUE(cut.Cut(at, at, *h, true));
    EXPECT_TRUE(line.cutEnd);
    // The marker is added to the ordinary u, so a cut strand's value lies between kCutEndU and
    // kCutEndU + 1.
    const float u = line.uv()[std::size_t(line.indexOffset)].x;
    EXPECT_GT(u, game::CustomLineRenderer::kCutEndU);
    EXPECT_LT(u, game::CustomLineRenderer::kCutEndU + 1.0f);
    EXPECT_GT(rung(n - 2), 0.75f * rung(2)) << "blunt";
    EXPECT_LT(rung(n - 1), rung(n - 2)) << "its corners bevelled";
}

TEST_F(ToolCutTest, CurlNeverExceedsTheNewLength) {
    Make(1);
    struct Case {
        float curl;
        int point;
    };
    for (Case c : {Case{0.8f, 6}, Case{0.3f, 6}}) {
        SCOPED_TRACE(c.curl);
        Hair* h = strand(0);
        // Both cases use the same strand, so the second must undo the first one's cut. The drawn
        // points are rebuilt at full length before PointAt reads them, or the snip would land on
        // the shortened shape.
        h->length = 1.3f;
        h->ResetHair();
        h->UpdatePositions();
        h->curlFactor = c.curl;
        Vector3 at = PointAt(h, c.point);
        at.z = 0.0f;
        ASSERT_TRUE(cut.Cut(at, at, *h, true));
        // Point 6 leaves 7 / 18 of 1.3, about 0.506. A curl of 0.8 is therefore lowered to 0.506,
        // while 0.3 already fits and stays.
        const float newLength = 7.0f * 1.3f / 18.0f;
        EXPECT_FLOAT_EQ(h->length, newLength);
        EXPECT_FLOAT_EQ(h->curlFactor, std::min(c.curl, newLength));
    }
}

TEST_F(ToolCutTest, ADryStrandKeepsItsGradientOnWhatIsLeftAWetOneKeepsItsColours) {
    Make(2);
    Hair* dry = strand(0);
    Hair* wet = strand(1);
    // Any wetness above zero is meant to select the other branch; UpdateColors brings the drawn
    // colours in line before they are compared.
    wet->wetFactor = 0.2f;
    wet->UpdateColors();
    auto colorOf = [](Hair* h, int j) {
        return h->customLineRenderer->m_Points[std::size_t(j)].color;
    };
    // Read before the cut, because resampling gives these point indices other places and colours.
    // The point at the cut supplies the new tip, and two points above it supply the new centre
    // colours.
    const engine::Color32 dryTip = colorOf(dry, 9), dryC1 = colorOf(dry, 4),
                          dryC2 = colorOf(dry, 8);
    const engine::Color32 wetTip = wet->tipColor, wetC1 = wet->centerColor1,
                          wetC2 = wet->centerColor2;
    for (Hair* h : {dry, wet}) {
        Vector3 at = PointAt(h, 9);
        at.z = 0.0f;
        ASSERT_TRUE(cut.Cut(at, at, *h, true));
    }
    EXPECT_EQ(dry->tipColor, dryTip);
    EXPECT_EQ(dry->centerColor1, dryC1) << "point int(0.33 * 9 + 2) = 4";
    EXPECT_EQ(dry->centerColor2, dryC2) << "point int(0.67 * 9 + 2) = 8";
    EXPECT_EQ(wet->tipColor, wetTip);
    EXPECT_EQ(wet->centerColor1, wetC1);
    EXPECT_EQ(wet->centerColor2, wetC2);
}

TEST_F(ToolCutTest, TwelveCutsInOneFrameStartFivePiecesAndFivePuffs) {
    int puffs = 0;
    // Registered before Make, since the puffs are built along with the strands; the counter shows
    // whether a stroke builds more.
    engine::Resources::RegisterPrefab("Particles/ShaveParticle", [&puffs] {
        ++puffs;
        return GameObject::Create("puff");
    });
    game::testing::RegisterTestClip("Sounds/scissors_action", 0.3f);
    auto* sounds = GameObject::Create("Sounds")->AddComponent<game::ToolSounds>();
    Make(12);
    EXPECT_EQ(puffs, 12) << "each strand's puff is built with the head";
    harness.Step(1);
    // Uses up the frame in which a stroke snips at the finger, so that the next one is judged by
    // crossings. It also shows that a stroke without a cut starts no sound.
    Stroke({5.0f, 5.0f, 0.0f}, {5.0f, 5.1f, 0.0f});  // the stroke's first frame, nowhere near
    EXPECT_FALSE(sounds->permanentAudioSources.contains("scissors_action")) << "nothing cut";
    Stroke({-0.3f, 1.0f, 0.0f}, {0.8f, 1.0f, 0.0f});  // across all twelve
    int cutStrands = 0;
    for (int i = 0; i < 12; ++i)
        cutStrands += strand(i)->length < 1.3f;
    EXPECT_EQ(cutStrands, 12);
    // The limit applies to the effects, not to the cutting: all twelve strands get shorter, yet
    // only five pieces and five puffs appear.
    EXPECT_EQ(cut.cutoffs, 5);
    EXPECT_EQ(engine::FindObjectsOfType<game::HairCutoff>().size(), 5u);
    int showing = 0;
    // Every strand has a puff object from the start, so only the active ones are counted.
    for (int i = 0; i < 12; ++i)
        if (engine::GameObject* puff = strand(i)->particleObject.Get())
            showing += puff->activeInHierarchy();
    EXPECT_EQ(showing, 5);
    EXPECT_EQ(puffs, 12) << "the stroke built no puff";
    auto snip = sounds->permanentAudioSources.find("scissors_action");
    ASSERT_NE(snip, sounds->permanentAudioSources.end());
    ASSERT_TRUE(snip->second);
    EXPECT_TRUE(snip->second->isPlaying());
}

TEST_F(ToolCutTest, ACutPieceCopiesTheTipFallsAndIsGoneAfterItsFall) {
    Make(1);
    Hair* h = strand(0);
    // A copy, not a reference, because the cut rewrites the holder's vertices in place.
    const std::vector<Vector3> before = holder->vertices();
    Vector3 at = PointAt(h, 9);
    at.z = 0.0f;
    ASSERT_TRUE(cut.Cut(at, at, *h, true));

    auto pieces = engine::FindObjectsOfType<game::HairCutoff>();
    ASSERT_EQ(pieces.size(), 1u);
    game::HairCutoff* piece = pieces[0];
    // Held weakly, so the test itself does not keep the piece's mesh alive.
    const std::weak_ptr<engine::Mesh> mesh = piece->mesh();
    ASSERT_FALSE(mesh.expired());
    // The strand has 2 * 18 = 36 vertices and point 9 starts at vertex 18, so the piece takes
    // vertices 18 to 35, which is 18 of them. As a strip they form 16 triangles, or 48 indices.
    const int m = 2 * 18 - 18;
    ASSERT_EQ(int(mesh.lock()->vertices.size()), m);
    EXPECT_EQ(mesh.lock()->vertices[0], before[18]) << "copied before the strand is resampled";
    EXPECT_EQ(mesh.lock()->vertices[std::size_t(m - 1)], before[35]);
    EXPECT_EQ(int(mesh.lock()->triangles.size()), 3 * (m - 2));

    // A Ref turns false once its object is destroyed, which lets the test tell a pooled piece from
    // a deleted one.
    engine::Ref<GameObject> object(piece->gameObject());
    const float startY = object->transform()->position().y;
    harness.StepSeconds(0.7f);
    ASSERT_TRUE(object);
    EXPECT_LT(object->transform()->position().y, startY - 1.5f) << "eases out: most of the way";
    // Brings the total to 1.5 s, just past the 1.4 s fall. The search then finds nothing although
    // the object still exists, as it passes over inactive ones.
    harness.StepSeconds(0.8f);
    EXPECT_TRUE(engine::FindObjectsOfType<game::HairCutoff>().empty()) << "gone after 1.4 s";
    ASSERT_TRUE(object) << "kept, inactive, for the next cut";
    EXPECT_FALSE(object->activeInHierarchy());

    // The next cut's piece is the pooled one, refilled with the new tip and falling again.
    at = PointAt(h, 4);
    at.z = 0.0f;
    // Taken afresh, since the first cut moved every vertex. Point 4 starts at vertex 8, which must
    // become the piece's first.
    const std::vector<Vector3> now = holder->vertices();
    ASSERT_TRUE(cut.Cut(at, at, *h, true));
    pieces = engine::FindObjectsOfType<game::HairCutoff>();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->gameObject(), object.Get());
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(pieces[0]->mesh()->vertices[0], now[8]);
    EXPECT_EQ(pieces[0]->mesh()->triangles.size(), 3 * (pieces[0]->mesh()->vertices.size() - 2));
}

// A piece sent back mid-fall (the next stroke lands the last one's pieces) takes no paused tween
// into the pool: it would wait there for ever, and every stroke would add more.
TEST_F(ToolCutTest, APieceReturnedToThePoolMidFallTakesNoTweenWithIt) {
    Make(1);
    Hair* h = strand(0);
    Vector3 at = PointAt(h, 9);
    at.z = 0.0f;
    ASSERT_TRUE(cut.Cut(at, at, *h, true));
    auto pieces = engine::FindObjectsOfType<game::HairCutoff>();
    ASSERT_EQ(pieces.size(), 1u);
    engine::Ref<GameObject> object(pieces[0]->gameObject());
    // Well inside the 1.4 s fall, so the tweens are still running when the piece is sent back.
    harness.StepSeconds(0.3f);
    pieces[0]->RemoveMe();
    ASSERT_TRUE(object) << "kept, inactive, for the next cut";
    EXPECT_EQ(engine::Tween::Count(object.Get()), 0);

    at = PointAt(h, 4);
    at.z = 0.0f;
    ASSERT_TRUE(cut.Cut(at, at, *h, true));
    // Tweens left over from the first fall would be counted here too and push the number above
    // two.
    EXPECT_EQ(engine::Tween::Count(object.Get()), 2) << "its own fall and turn, no earlier one";
}

}  // namespace
