/*
 * Drives single hair strands without a screen and checks the numbers behind their shape, colour
 * and motion. A strand keeps four control points in p; limitLength and ensureMinimumLength space
 * them, UpdatePositions samples LagrangeStep through them into the line renderer's 18 points, and
 * updateCurlFactor and UpdateColors set the frame and shades that are drawn. UpdateHair advances
 * growing, bouncing or sagging by one frame per call. Tests often write p or a factor directly, so
 * the matching update call has to follow before the drawn state is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using game::Hair;

class HairTest : public ::testing::Test {
protected:
    HairTest() { game::SharedGameState::ResetForTests(); }
    // One prefab builder below captures a test's local counter by reference, so what a test
    // registers must not outlive it.
    ~HairTest() override { engine::Resources::Clear(); }

    // Builds a strand in the order it needs: component first, then InstallInTarget with length and
    // colours, then InitialCalculations, which lays out the control points and the drawn points. A
    // parent lets a test tilt the strand in world space.
    Hair* MakeHair(float length = 1.3f, bool beard = false, bool mustache = false,
                   engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create("strand", parent);
        Hair* h = go->AddComponent<Hair>();
        h->InstallInTarget(go, length, 0.05f, base, tip, center1, center2, root, 0, beard,
                           mustache);
        h->InitialCalculations();
        return h;
    }
    // Returns copies of the positions, so a result taken before an update can be compared with one
    // taken after it.
    static std::vector<Vector3> Drawn(const Hair* h) {
        std::vector<Vector3> out;
        for (const auto& pt : h->customLineRenderer->m_Points)
            out.push_back(pt.position);
        return out;
    }

    // Declared before the colours and built before the constructor body, so the engine is up when
    // the shared state is reset and still up when resources are cleared.
    engine::HeadlessHarness harness;
    // The five colours differ, so a test can tell from a drawn point which of them it took.
    Color32 base{138, 75, 42}, tip{232, 193, 112}, center1{100, 60, 30}, center2{120, 80, 40},
        root{253, 227, 207};
};

// The last control point sits at three quarters of the length, not at its end: for 1.3 the points
// lie at 0, 0.325, 0.65 and 0.975.
TEST_F(HairTest, InitialCalculationsLeaveControlPointsAQuarterLengthApart) {
    for (float len : {1.3f, 1.0f, 0.5f, 0.08f}) {
        SCOPED_TRACE(len);
        Hair* h = MakeHair(len);
        EXPECT_EQ(h->p[0], Vector2(0, 0));
        EXPECT_NEAR(h->p[1].y, 0.25f * len, 1e-6f);
        EXPECT_NEAR(h->p[2].y, 0.5f * len, 1e-6f);
        EXPECT_NEAR(h->p[3].y, 0.75f * len, 1e-6f);
        for (int k = 1; k < 4; ++k)
            EXPECT_EQ(h->p[std::size_t(k)].x, 0.0f);
        EXPECT_EQ(h->length, len);
        EXPECT_EQ(h->maxLength, len);
        EXPECT_EQ(h->lengthOfLineRenderer, 18);
    }
}

// At length 1 a segment's target is 0.25. limitLength shortens longer segments and
// ensureMinimumLength stretches shorter ones; neither touches a segment that is already on its
// permitted side.
TEST_F(HairTest, LengthWalksMoveOnlyTheSegmentsOnTheirSide) {
    Hair* h = MakeHair(1.0f);
    using Points = std::array<Vector2, 4>;
    // Segments of about 0.14, 0.2 and 0.14, each below 0.25.
    const Points shortOnes{Vector2(0, 0), Vector2(0.1f, 0.1f), Vector2(0.1f, 0.3f),
                           Vector2(0.0f, 0.4f)};
    // Segments of 0.4, 0.5 and 0.4, each above 0.25.
    const Points longOnes{Vector2(0, 0), Vector2(0, 0.4f), Vector2(0.3f, 0.8f),
                          Vector2(0.3f, 1.2f)};

    // Each walk first gets the points it must leave alone, and the comparison is exact: even a
    // rounding change would count as a move.
    h->p = shortOnes;
    h->limitLength();
    EXPECT_EQ(h->p, shortOnes);
    h->p = longOnes;
    h->ensureMinimumLength();
    EXPECT_EQ(h->p, longOnes);

    // The walk goes root to tip, and moving a point leaves the next one where it was.
    h->p = longOnes;
    h->limitLength();
    EXPECT_NEAR(h->p[1].y, 0.25f, 1e-6f);
    // Point 1 has dropped from 0.4 to 0.25 by now, so the direction to the old point 2 is (0.3,
    // 0.55) and no longer the original (0.3, 0.4). A walk that used the old directions would fail
    // the dot product below.
    const Vector2 second = longOnes[2] - h->p[1];
    EXPECT_NEAR(glm::length(h->p[2] - h->p[1]), 0.25f, 1e-6f);
    EXPECT_NEAR(glm::dot(glm::normalize(h->p[2] - h->p[1]), glm::normalize(second)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(h->p[3] - h->p[2]), 0.25f, 1e-6f);

    h->p = shortOnes;
    h->ensureMinimumLength();
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(glm::length(h->p[std::size_t(k + 1)] - h->p[std::size_t(k)]), 0.25f, 1e-6f);
}

// A segment without length has no direction to stretch along, and normalizing it would divide by
// zero. Such a point has to stay put, and no NaN may reach the vertices, where it would spoil the
// ribbon.
TEST_F(HairTest, ZeroLengthSegmentKeepsItsPointAndNothingTurnsNaN) {
    Hair* h = MakeHair(1.0f);
    h->p = {Vector2(0, 0), Vector2(0, 0), Vector2(0, 0.25f), Vector2(0, 0.25f)};
    const auto before = h->p;
    h->ensureMinimumLength();
    EXPECT_EQ(h->p[1], before[1]);
    EXPECT_NEAR(glm::length(h->p[2] - h->p[1]), 0.25f, 1e-6f);  // pushed out from point 1
    h->p = before;
    h->limitLength();
    h->UpdatePositions();
    // Ten sag frames follow, because sagging moves the points again from this collapsed start.
    h->goDownFramesLeft = 10;
    for (int i = 0; i < 10; ++i)
        h->UpdateHair();
    for (const Vector2& q : h->p)
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    for (const Vector3& v : h->customLineRenderer->vertices())
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
}

TEST_F(HairTest, FrameComesFromTheLargerFactorWithTiesToCurl) {
    struct Case {
        float curl, frizz;
        int frame;
    };
    Hair* h = MakeHair();
    for (const Case& c :
         {Case{0, 0, 0}, Case{0.5f, 0.5f, 31}, Case{0.5f, 0.6f, 101}, Case{1, 0, 63},
          Case{0, 1, 127}, Case{0, 0.01f, 64}, Case{0, 1.5f, 127}, Case{-1, -2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.curl << " " << c.frizz);
        h->curlFactor = c.curl;
        h->frizzFactor = c.frizz;
        h->updateCurlFactor();
        EXPECT_EQ(h->customLineRenderer->index, c.frame);
    }
}

// Point 0 is pulled back behind the root, which hides the seam at the skin for head hair more than
// for a beard; a moustache gets no offset. Later points sample the curve at 0.04 + (i - 1) / 18
// and take the same offset.
TEST_F(HairTest, SamplingStartsBehindTheRootAndLeansTowardsTheViewer) {
    struct Case {
        bool beard, mustache;
        float behind;
    };
    for (const Case& c :
         {Case{false, false, 0.04f}, Case{true, false, 0.02f}, Case{true, true, 0.0f}}) {
        SCOPED_TRACE(c.behind);
        Hair* h = MakeHair(1.0f, c.beard, c.mustache);
        const auto drawn = Drawn(h);
        EXPECT_NEAR(drawn[0].y, -c.behind, 1e-6f);
        EXPECT_NEAR(drawn[1].y, h->LagrangeStep(0.04f).y - c.behind, 1e-6f);
        EXPECT_NEAR(drawn[2].y, h->LagrangeStep(0.04f + 1.0f / 18.0f).y - c.behind, 1e-6f);
        // Depth grows by 0.0011 per point, so the last of the 18 points lies 0.0187 away from the
        // root's plane.
        EXPECT_NEAR(drawn[17].z, 0.0011f * 17.0f, 1e-6f);
        for (const Vector3& q : drawn)
            EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    }
}

TEST_F(HairTest, CurvePassesThroughItsControlPointsAndExtrapolatesBeyond) {
    Hair* h = MakeHair(1.0f);
    h->p = {Vector2(0, 0), Vector2(0.2f, 0.3f), Vector2(-0.1f, 0.6f), Vector2(0.3f, 0.9f)};
    // The control points belong to these uneven curve parameters, not to exact thirds; changing
    // one here without the curve would break the match.
    const float knots[] = {0.0f, 0.33f, 0.66f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(h->LagrangeStep(knots[i]).x, h->p[std::size_t(i)].x, 1e-5f);
        EXPECT_NEAR(h->LagrangeStep(knots[i]).y, h->p[std::size_t(i)].y, 1e-5f);
    }
    // Parameters past 1 are not clamped to the last control point: the cubic carries on beyond it.
    EXPECT_GT(glm::length(h->LagrangeStep(1.1f) - h->p[3]), 0.01f);
}

TEST_F(HairTest, ShavedStrandIsFlatStubbleWithRootColouredPoints) {
    Hair* h = MakeHair(0.08f);
    h->isShaved = true;
    h->shaveFactor = 0.6f;  // stubble frame 4; points below 1.2, so 0 and 1, root-coloured
    // Painted with the tip colour first, so that the points UpdatePositions recolours stand out
    // from those it leaves alone.
    h->customLineRenderer->SetColor(tip, tip, tip, tip);
    h->UpdatePositions();
    h->updateCurlFactor();
    const auto drawn = Drawn(h);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[std::size_t(i)].z, 0.0f);
        // Stubble samples from parameter 0 in even steps of 1/18, without the 0.04 head start of
        // long hair. The 0.04 offset stays the same even though this strand is just 0.08 long.
        EXPECT_NEAR(drawn[std::size_t(i)].y, h->LagrangeStep(float(i) / 18.0f).y - 0.04f, 1e-6f);
        EXPECT_EQ(h->customLineRenderer->m_Points[std::size_t(i)].color, i < 2 ? root : tip);
    }
    EXPECT_NEAR(h->customLineRenderer->uv()[1].x, 4.0f / 32.0f, 0.01f / 32.0f);  // stubble column 4
    h->isMustache = true;  // a shaved moustache samples only half the curve
    h->UpdatePositions();
    EXPECT_NEAR(Drawn(h)[17].y, h->LagrangeStep(17.0f * 0.5f / 18.0f).y, 1e-6f);
}

// Point 0 is coloured by UpdatePositions from the way the strand points: root colour while it
// rises from its root, base colour once it is turned downwards.
TEST_F(HairTest, RootColourShowsRootWhenUprightAndBaseWhenTurnedOver) {
    Hair* h = MakeHair(1.0f);
    EXPECT_EQ(h->customLineRenderer->m_Points[0].color, root);
    h->p = {Vector2(0, 0), Vector2(0, -0.25f), Vector2(0, -0.5f), Vector2(0, -0.75f)};
    h->UpdatePositions();
    EXPECT_EQ(h->customLineRenderer->m_Points[0].color, h->baseColor);
    // UpdatePositions blends with the wetness as it stands, so 1 gives full black here; the clamp
    // to 0.4 is applied by UpdateColors, which this test does not call.
    h->wetFactor = 1.0f;
    h->UpdatePositions();
    EXPECT_EQ(h->customLineRenderer->m_Points[0].color, Color32(0, 0, 0, 255));
}

// One random step d is taken from red, green and blue alike, which keeps the hue close. With d =
// 25, (10, 100, 200) becomes (0, 75, 175): red stops at zero, and the incoming alpha is replaced
// by 255.
TEST_F(HairTest, ColourVarianceDarkensAllChannelsByOneStepAndStaysOpaque) {
    for (int i = 0; i < 50; ++i) {
        const Color32 c = Hair::randomColorWithBase(Color32(10, 100, 200, 7), 40);
        // Green is read back as the step because 100 - 40 is still 60, so it cannot hit the floor
        // as red does.
        const int d = 100 - c.g;
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 40);
        EXPECT_EQ(c.b, 200 - d);
        EXPECT_EQ(c.r, std::max(0, 10 - d));
        EXPECT_EQ(c.a, 255);
    }
    EXPECT_EQ(Hair::randomColorWithBase(Color32(10, 100, 200, 0), 0), Color32(10, 100, 200, 255));
}

TEST_F(HairTest, WetColoursAreClampedAndDarkened) {
    Hair* h = MakeHair();
    h->wetFactor = 0.9f;
    h->UpdateColors();
    // The clamp is written back to the strand, not just used for the blend.
    EXPECT_EQ(h->wetFactor, 0.4f);
    EXPECT_EQ(h->customLineRenderer->m_Points[17].color,
              Color32::Lerp(h->tipColor, Color32(0, 0, 0, 255), 0.4f));
    // The offset is added to the colour channels and capped at 1, while alpha passes through
    // unchanged.
    EXPECT_EQ(Hair::offsetColor(engine::Color(0.5f, 0.95f, 0.0f, 0.25f), 0.1f),
              Color32(engine::Color(0.6f, 1.0f, 0.1f, 0.25f)));
}

// How far the ribbon spreads across at its middle point: its two vertices' distance.
float SpreadAtMiddle(const Hair* h) {
    auto& line = *h->customLineRenderer;
    const auto& v = line.vertices();
    // Each drawn point owns two neighbouring vertices, one per edge, so point 8 starts 16 vertices
    // into the strand's slice; indexOffset is where that slice begins.
    const std::size_t k = std::size_t(line.indexOffset + 2 * 8);
    return glm::length(v[k] - v[k + 1]);
}

// The frame a ribbon shows: the cell of its root's texture coordinates.
int ShownFrame(game::CustomLineRenderer& line) {
    // The atlas is read as 32 columns by 8 rows counted from the top. Averaging the two edges
    // lands mid-cell, clear of any inset: frame 40 has u near 8.5/32 and v near 0.75, giving
    // column 8 and row 1, so 8 + 32 = 40.
    const float u = 0.5f * (line.uv()[0].x + line.uv()[1].x), v = line.uv()[0].y;
    return int(u * 32.0f) + 32 * (int((1.0f - v) * 8.0f + 0.5f) - 1);
}

// Wet hair hangs heavier: a wet lock is drawn slimmer and looser (a straighter curl frame, flatter
// frizz) while the strand keeps its own frame, and it comes back exactly as it dries. Stubble
// keeps its frame whatever the wetness.
TEST_F(HairTest, WetLocksAreSlimmerAndLooserAndComeBackAsTheyDry) {
    // These give frames 6, 31, 60 and 114: a slight, a medium and a nearly full curl, and strong
    // frizz.
    const struct {
        float curl, frizz;
    } looks[] = {{0.1f, 0.0f}, {0.5f, 0.0f}, {0.96f, 0.0f}, {0.0f, 0.8f}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.curl + look.frizz);
        Hair* h = MakeHair();
        h->curlFactor = look.curl;
        h->frizzFactor = look.frizz;
        h->updateCurlFactor();
        auto& line = *h->customLineRenderer;
        const int frame = line.index;
        ASSERT_EQ(ShownFrame(line), frame);
        const float drySpread = SpreadAtMiddle(h);
        // Copies of the dry mesh data. Comparing them exactly after drying shows that the wet look
        // is worked out from the dry strand each time and does not pile up.
        const auto dryUv = line.uv();
        const auto dryVertices = line.vertices();

        h->wetFactor = 0.3f;  // soaked
        h->UpdateColors();
        EXPECT_LT(SpreadAtMiddle(h), 0.7f * drySpread) << "a wet lock clings together";
        EXPECT_EQ(line.index, frame) << "the strand's own frame stays";
        const int shown = ShownFrame(line);
        const int first = frame >= 64 ? 64 : 0;
        // Measured from the start of the frame's own range. Frame 31 must show 22 or lower; the
        // extra 0.5 leaves room for rounding at low frames such as 6.
        EXPECT_LT(shown - first, 0.7f * float(frame - first) + 0.5f) << "looser: " << shown;
        EXPECT_GE(shown, first) << "curls stay curls, frizz stays frizz";

        h->wetFactor = 0.05f;  // half dry: on its way back
        h->UpdateColors();
        EXPECT_GT(SpreadAtMiddle(h), 0.7f * drySpread);
        EXPECT_LT(SpreadAtMiddle(h), drySpread);

        h->wetFactor = 0.0f;
        h->UpdateColors();
        EXPECT_EQ(line.uv(), dryUv);
        EXPECT_EQ(line.vertices(), dryVertices);
    }

    Hair* stubble = MakeHair(0.08f);
    stubble->isShaved = true;
    stubble->shaveFactor = 0.6f;
    stubble->updateCurlFactor();
    const auto stubbleUv = stubble->customLineRenderer->uv();
    stubble->wetFactor = 0.3f;
    stubble->UpdateColors();
    EXPECT_EQ(stubble->customLineRenderer->uv(), stubbleUv);
}

// BounceHair both starts the bounce and plays a frame, so the count reads 9 after the first call.
// The moves up and down must cancel out, or repeated bounces would slowly shift the strand.
TEST_F(HairTest, BounceRunsTenFramesOnceAndEndsWhereItStarted) {
    Hair* h = MakeHair(1.0f);
    const Vector2 rest = h->p[3];
    h->BounceHair();
    EXPECT_EQ(h->bounceFrame, 9);
    EXPECT_GT(h->p[3].y, rest.y);
    h->BounceHair();  // a running bounce keeps its count
    EXPECT_EQ(h->bounceFrame, 8);
    for (int i = 0; i < 8; ++i)
        h->UpdateHair();
    EXPECT_EQ(h->bounceFrame, 0);
    EXPECT_NEAR(h->p[3].y, rest.y, 1e-5f);
}

// UpdateHair plays one pending motion per call: growing before bouncing, bouncing before sagging.
// The counters of the waiting motions stand still until their turn comes.
TEST_F(HairTest, SettlingRunsOneBranchByPriorityAndOtherwiseNothing) {
    Hair* h = MakeHair(1.0f);
    h->growFrame = 2;
    h->bounceFrame = 3;
    h->goDownFramesLeft = 4;
    h->UpdateHair();
    EXPECT_EQ(std::tie(h->growFrame, h->bounceFrame, h->goDownFramesLeft), std::tuple(1, 3, 4));
    // One growth frame adds 0.005 to a strand of length 1.
    EXPECT_FLOAT_EQ(h->length, 1.005f);
    h->growFrame = 0;
    h->UpdateHair();
    EXPECT_EQ(std::tie(h->bounceFrame, h->goDownFramesLeft), std::tuple(2, 4));
    h->bounceFrame = 0;
    h->UpdateHair();
    EXPECT_EQ(h->goDownFramesLeft, 3);

    // Nothing pending: the drawn points are not resampled, even after the control points moved.
    h->goDownFramesLeft = 0;
    const auto drawn = Drawn(h);
    h->p[3] = Vector2(0.5f, 0.5f);
    h->UpdateHair();
    EXPECT_EQ(Drawn(h), drawn);
}

TEST_F(HairTest, SagLowersPointsInWorldSpaceMostAtTheTip) {
    // A strand lying along world +x (its object turned a quarter turn): sagging bends it down.
    auto* head = engine::GameObject::Create("head");
    // Turning the parent by -90 degrees maps the strand's own up axis to world +x. If the sag were
    // applied in local space, the strand would shorten instead of bending down.
    head->transform()->SetLocalEulerAngles({0, 0, -90});
    Hair* h = MakeHair(1.0f, false, false, head->transform());
    const auto before = h->p;
    h->goDownFramesLeft = 1;  // g = 1: the last and strongest frame, 0.001 k^2
    h->UpdateHair();
    const engine::Transform* t = h->transform();
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Vector3 was = t->TransformPoint(Vector3(before[std::size_t(k)], 0));
        const Vector3 now = t->TransformPoint(Vector3(h->p[std::size_t(k)], 0));
        // The drops are 0.001, 0.004 and 0.009 for points 1 to 3.
        EXPECT_NEAR(now.y - was.y, -0.001f * float(k * k), 1e-4f);
    }
    EXPECT_EQ(h->goDownFramesLeft, 0);
}

TEST_F(HairTest, EffectsSkipWithoutTheirPrefabAndRunOnceAtATimeWithIt) {
    Hair* h = MakeHair();
    h->playParticleSystemAtPosition(Vector3(1, 2, 0));
    EXPECT_FALSE(h->particleObject);
    h->wetFactor = 0.4f;
    h->UpdateWetParticle();
    EXPECT_FALSE(h->dropParticleObject);

    int built = 0;
    engine::Resources::RegisterPrefab("Particles/ShaveParticle", [&] {
        ++built;
        auto* puff = engine::GameObject::Create("puff");
        auto* system = engine::GameObject::Create("system", puff->transform())
                           ->AddComponent<engine::ParticleSystem>();
        // With automatic play off, isPlaying below can be true only because the strand started the
        // system itself.
        system->playOnAwake = false;
        return puff;
    });
    engine::Resources::RegisterPrefab("Particles/DripDropFromHair",
                                      [] { return engine::GameObject::Create("drip"); });
    // The drip is expected to hang under this object, so it has to exist before UpdateWetParticle
    // runs.
    auto* holder = engine::GameObject::Create("BubbleParticlesHolder");
    h->playParticleSystemAtPosition(Vector3(1, 2, 0));
    // A second snip while the puff is still showing must not build another one.
    h->playParticleSystemAtPosition(Vector3(1, 2, 0));
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(h->particleObject);
    auto* system = h->particleObject->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->transform()->position(), Vector3(1, 2, 0));
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->startColor, engine::Color(h->baseColor));
    h->UpdateWetParticle();
    ASSERT_TRUE(h->dropParticleObject);
    EXPECT_EQ(h->dropParticleObject->transform()->parent(), holder->transform());
    h->isBackHair = true;  // back strands never drip, but a running drip is left alone
    h->UpdateWetParticle();

    // After this time both effects have ended and their references read empty. The puff is hidden
    // rather than destroyed, so Find no longer sees it while the system pointer taken above stays
    // usable.
    harness.StepSeconds(0.9f);
    EXPECT_FALSE(h->particleObject);
    EXPECT_FALSE(h->dropParticleObject);
    EXPECT_EQ(engine::GameObject::Find("puff"), nullptr);
    h->isBackHair = false;
    // Dripping needs more than 0.35; isBackHair is switched off first so that wetness alone
    // decides.
    h->wetFactor = 0.35f;  // not above the threshold
    h->UpdateWetParticle();
    EXPECT_FALSE(h->dropParticleObject);

    // The next snip shows the spent puff again, where it is now, instead of building one.
    h->playParticleSystemAtPosition(Vector3(3, 2, 0));
    EXPECT_EQ(built, 1);
    ASSERT_TRUE(h->particleObject);
    EXPECT_TRUE(h->particleObject->activeInHierarchy());
    EXPECT_EQ(system->transform()->position(), Vector3(3, 2, 0));
    EXPECT_TRUE(system->isPlaying());

    // A strand that goes takes its spent puff with it.
    engine::Ref<engine::GameObject> spent(h->particleObject.Get());
    harness.StepSeconds(0.9f);
    ASSERT_TRUE(spent);
    engine::Destroy(h->gameObject());
    harness.Step(2);
    EXPECT_FALSE(spent);
}

}  // namespace
