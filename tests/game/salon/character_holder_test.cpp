/*
 * Exercises the holder of a customer's strands on a headless engine: merging the strands, handing
 * finger drags to tools, letting hair settle, taking dropped accessories and darkening the crown.
 * HolderWorld resets the shared game state, builds a character and runs SetupHair, so a test
 * starts with its strands already merged. Install puts a recording tool into the holder's table,
 * and the calls it receives are then read back from its lists. Finger events are only queued at
 * first, so a test steps the harness before it calls HandleInput or looks at the result. DropWorld
 * adds helpers that place accessories and collider areas at known distances from the strands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/accessories/accessory.h"
#include "game/accessories/drop_on_character.h"
#include "game/accessories/hat.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_cutoff.h"
#include "game/salon/interactive_tool.h"
#include "game/salon/tool_cut.h"
#include "game/salon/tool_sounds.h"
#include "game/salon_setup/tool_operation_table.h"
#include "tests/game/salon/salon_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::CharacterHolder;
using game::SharedGameState;
using salon_test::RecordingTool;

// The harness is the first member, so the engine is up before the constructor body creates any
// object and is torn down after the other members. The holder pointer does not own anything; the
// component belongs to its game object.
struct HolderWorld {
    engine::HeadlessHarness harness;
    CharacterHolder* holder = nullptr;
    salon_test::Template character;

    HolderWorld(int hair, int beard, int mustache) {
        // The shared state outlives a test, so it is reset before any object is created that might
        // read what the last test left there.
        SharedGameState::ResetForTests();
        salon_test::MakeCamera();
        GameObject::Create("HeadCollider");
        character = salon_test::MakeTemplate(hair, beard, mustache);
        holder = GameObject::Create("SetupScene")->AddComponent<CharacterHolder>();
        // SetupHair gathers the strands from this character, so the root has to be assigned before
        // the call.
        holder->character = character.root;
        holder->SetupHair();
    }
    // Replaces one table entry. The table takes ownership, so the raw pointer is fetched before
    // the move empties op, and it is good only while the holder keeps that entry.
    RecordingTool* Install(game::ActiveTool tool) {
        auto op = std::make_unique<RecordingTool>();
        RecordingTool* raw = op.get();
        holder->SetToolImplementation(tool, std::move(op));
        return raw;
    }
};

// Hair comes first and the moustache last: 30 + 0 + 2 strands give 32, with the moustache at
// indices 30 and 31.
TEST(CharacterHolderTest, StrandsAreMergedInTagOrderWithOneSliceEach) {
    HolderWorld w(30, 0, 2);
    CharacterHolder& h = *w.holder;
    ASSERT_EQ(h.hairCount, 32);
    ASSERT_EQ(h.hairs.size(), 32u);
    // A strand has 18 points with two vertices each, 36 in all. Strand 30 therefore starts at
    // vertex 1080 and strand 31 at 1116, and the last vertex of the merged mesh is 1151.
    EXPECT_EQ(h.hairs[30]->customLineRenderer->indexOffset, 30 * 36);
    EXPECT_EQ(h.hairs[31]->customLineRenderer->indexOffset, 31 * 36);
    EXPECT_TRUE(h.hairs[31]->isMustache);
    EXPECT_FLOAT_EQ(h.hairs[31]->length, CharacterHolder::kMustacheLength);
    EXPECT_FLOAT_EQ(h.hairs[0]->length, CharacterHolder::kHairLength);
    EXPECT_EQ(h.vertices().size(), 32u * 36u);
    // Every ribbon writes into the one merged mesh, which one renderer draws.
    ASSERT_TRUE(h.mr);
    EXPECT_EQ(h.mr->sharedMesh, h.mergedMesh());
    EXPECT_EQ(h.hairs[7]->customLineRenderer->m_Mesh, h.mergedMesh());
    // One bone for each strand lets the single skinned renderer still follow every strand's own
    // transform.
    EXPECT_EQ(h.mr->bones.size(), 32u);
    // The strands give up their own filter and renderer, otherwise each would be drawn a second
    // time beside the merged mesh. Their scale returns to 1 because the width now carries it.
    for (GameObject* g : w.character.strands) {
        EXPECT_EQ(g->GetComponent<engine::MeshFilter>(), nullptr);
        EXPECT_EQ(g->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.0f);
    }
    // The placeholder scale became the ribbon's width.
    EXPECT_FLOAT_EQ(h.hairs[0]->customLineRenderer->width, 0.05f * 1.3f);
    EXPECT_FALSE(w.character.placeholderHair->activeSelf());
    // The strands' own vertices landed in their slices: the moustache tip is not at the origin.
    EXPECT_NE(h.vertices()[31 * 36 + 35], Vector3(0.0f));
    // Points are kept in the strand's own space, where it grows along +y, so the tip's height can
    // be read without going through the transform.
    EXPECT_TRUE(h.hairs.back()->customLineRenderer->m_Points.back().position.y > 0.3f);
}

TEST(CharacterHolderTest, TheToolTableHasFourteenQuietOperationsBoundToTheHolder) {
    HolderWorld w(3, 0, 0);
    RecordingTool* comb = w.Install(game::kComb);
    // The recording comb goes in before the first step, and the count below shows that it has been
    // initialised exactly once by the end of it.
    w.harness.Step();
    EXPECT_EQ(w.holder->toolImplementation(game::kNoTool), nullptr);
    // The loop starts at 1 because the entry for kNoTool stays null.
    for (int i = 1; i < game::kActiveToolCount; ++i) {
        game::ToolImplementation* op = w.holder->toolImplementation(game::ActiveTool(i));
        ASSERT_NE(op, nullptr) << i;
        EXPECT_EQ(op->c, w.holder);
    }
    EXPECT_EQ(comb->initialized, 1);
}

TEST(CharacterHolderTest, TheHolderMakesEveryOperationItselfAndStrandsNeedNoToolForTheirPieces) {
    HolderWorld w(3, 0, 0);
    w.harness.Step();
    // No salon set-up installed anything: the holder's own table has the scissors.
    EXPECT_NE(dynamic_cast<game::ToolCut*>(w.holder->toolImplementation(game::kCut)), nullptr);
    for (int i = 1; i < game::kActiveToolCount; ++i) {
        // A freshly made operation serves only as a pattern: the holder's entry must have the same
        // concrete class, not merely be non-null.
        const auto made = game::ToolOperationTable::Make(game::ActiveTool(i));
        ASSERT_NE(made, nullptr) << i;
        // Applied to a reference to a polymorphic object, typeid gives the dynamic type, so the
        // comparison sees the concrete operation and not the base class.
        game::ToolImplementation& entry = *w.holder->toolImplementation(game::ActiveTool(i));
        EXPECT_EQ(typeid(entry), typeid(*made)) << i;
    }
    // Both ends of the range give null: the value before the first real tool and the one just past
    // the last.
    EXPECT_EQ(game::ToolOperationTable::Make(game::kNoTool), nullptr);
    EXPECT_EQ(game::ToolOperationTable::Make(game::ActiveTool(game::kActiveToolCount)), nullptr);

    // A fresh holder whose scissors never ran: a strand still drops its cut piece.
    SharedGameState::ResetForTests();
    // No scissors action has run, so the one cut piece found in the scene must come from the
    // strand itself.
    w.holder->hairs[0]->PlayHairCutoffFromIndex(4);
    EXPECT_EQ(engine::FindObjectsOfType<game::HairCutoff>().size(), 1u);
    // The hooks for the modules above the salon core start empty with a fresh game state.
    EXPECT_EQ(SharedGameState::Instance().hairHooks.dropAccessoryAbove, nullptr);
    EXPECT_EQ(SharedGameState::Instance().hairHooks.playSound, nullptr);
}

TEST(CharacterHolderTest, TheFirstFrameOfADragCallsNoTool) {
    HolderWorld w(3, 0, 0);
    // The comb is the active tool after a reset, which is why it receives the drag without a call
    // to setActiveTool.
    RecordingTool* comb = w.Install(game::kComb);
    w.harness.Step();
    // World points are turned into screen points for the input queue and back again by the holder,
    // hence the tolerance of 1e-3 in the comparisons.
    const Vector3 a{0.1f, 0.2f, 0.0f}, b{0.3f, 0.1f, 0.0f};
    engine::Input::QueueFingerDown(0, salon_test::ScreenPointOf(a));
    w.harness.Step();
    // With no earlier position to pair with, the first call can only remember where the finger is.
    // The second call then reports one movement, from a to b.
    w.holder->HandleInput(0);
    EXPECT_TRUE(comb->actions.empty());
    engine::Input::QueueFingerMove(0, salon_test::ScreenPointOf(b));
    w.harness.Step();
    w.holder->HandleInput(0);
    ASSERT_EQ(comb->actions.size(), 1u);
    EXPECT_NEAR(engine::Distance(comb->actions[0].now, b), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Distance(comb->actions[0].before, a), 0.0f, 1e-3f);

    // Lifting the finger ends the drag: the next one starts afresh.
    engine::Input::QueueFingerUp(0, salon_test::ScreenPointOf(b));
    // The test does not call HandleInput for the lift, so stepping the frames alone has to clear
    // the remembered position.
    w.harness.Step(2);
    EXPECT_FALSE(w.holder->lastMousePosition.has_value());
    engine::Input::QueueFingerDown(0, salon_test::ScreenPointOf(a));
    w.harness.Step();
    w.holder->HandleInput(0);
    // The count stays at 1. Had the old position survived, this press would have been reported as
    // a jump from b back to a.
    EXPECT_EQ(comb->actions.size(), 1u);
}

// The tool being left is told false, while the one being picked gets no call: the scissors' list
// holds only the false from when they are put away.
TEST(CharacterHolderTest, ChangingToolsPutsThePreviousOperationAway) {
    HolderWorld w(3, 0, 0);
    RecordingTool* comb = w.Install(game::kComb);
    RecordingTool* scissors = w.Install(game::kCut);
    w.harness.Step();
    auto& state = SharedGameState::Instance();
    state.setActiveTool(game::kCut);  // from the comb
    EXPECT_EQ(comb->setActive, std::vector<bool>{false});
    state.setActiveTool(game::kNoTool);  // from the scissors
    EXPECT_EQ(scissors->setActive, std::vector<bool>{false});
    state.setActiveTool(game::kComb);  // from no tool: nothing to put away
    EXPECT_EQ(comb->setActive.size(), 1u);
    EXPECT_EQ(scissors->setActive.size(), 1u);
    // A disabled holder hears no more changes.
    w.holder->SetEnabled(false);
    // This change leaves the comb, which would add a second entry to its list if the disabled
    // holder were still listening.
    state.setActiveTool(game::kCut);
    EXPECT_EQ(comb->setActive.size(), 1u);
    w.holder->SetEnabled(true);  // and hears them again once enabled
    // The scissors were picked while the holder was disabled, yet they are the tool put away here,
    // which brings their list to two entries.
    state.setActiveTool(game::kNoTool);
    EXPECT_EQ(scissors->setActive.size(), 2u);
}

TEST(CharacterHolderTest, TouchUpReleasesStrandsTheActiveToolAndItsSounds) {
    HolderWorld w(3, 0, 0);
    RecordingTool* comb = w.Install(game::kComb);
    auto* sounds = GameObject::Create("Sounds")->AddComponent<game::ToolSounds>();
    auto* motor = GameObject::Create("razor")->AddComponent<engine::AudioSource>();
    // 4410 samples at 44100 Hz last a tenth of a second. Looping keeps the motor running, so its
    // silence later can be put down to touchUp and not to the clip running out.
    motor->SetClip(engine::AudioClip::FromFloat("motor", std::vector<float>(4410, 0.1f), 1, 44100));
    motor->SetLoop(true);
    sounds->razor = motor;
    // A tool model on the table that opens while working and closes when the finger lifts.
    GameObject* model = GameObject::Create("scissors model");
    auto* clips = model->AddComponent<engine::Animation>();
    for (const char* name : {"open", "closed"}) {
        // Looping clips do not finish by themselves, so "open" can stop only because something
        // else takes over.
        auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
        clip->SetLength(1.0f);
        clips->AddClip(clip, name);
    }
    // The holder is given no pointer to this object, so touchUp has to reach it through the scene.
    GameObject* tool = GameObject::Create("scissors");
    tool->SetTag("InteractiveTools");
    auto* interactive = tool->AddComponent<game::InteractiveTool>();
    interactive->mainModel = model;
    interactive->activeAnimationName = "open";
    interactive->inactiveAnimationName = "closed";
    w.harness.Step();
    interactive->setActive();
    ASSERT_TRUE(clips->IsPlaying("open"));
    sounds->PlayRazor();
    ASSERT_TRUE(motor->isPlaying());
    // Set by hand to stand for a strand that a tool held in the frame before the lift.
    w.holder->hairs[1]->wasGrabbedLastFrame = true;
    w.holder->touchUp();
    EXPECT_FALSE(w.holder->hairs[1]->wasGrabbedLastFrame);
    EXPECT_EQ(comb->setActive, std::vector<bool>{false});
    EXPECT_FALSE(motor->isPlaying());
    // "closed" starts at once while "open" is still fading out. Only after the fade time, with
    // 0.05 s to spare, must "open" have stopped.
    EXPECT_TRUE(clips->IsPlaying("closed"));
    w.harness.StepSeconds(game::InteractiveTool::kInactiveFade + 0.05f);
    EXPECT_FALSE(clips->IsPlaying("open"));
}

// Three frames with the finger down have to leave the count at 10. The 20 frames after the lift
// are more than both counters need, so they also show that the counters stop at 0 and do not go
// negative.
TEST(CharacterHolderTest, StrandsSettleOnlyWhileNoFingerIsDown) {
    HolderWorld w(2, 0, 0);
    w.harness.Step();
    game::Hair& strand = *w.holder->hairs[0];
    strand.goDownFramesLeft = 10;
    w.holder->hairUpdates = CharacterHolder::kSettleFrames;
    engine::Input::QueueFingerDown(0, {400, 300});
    w.harness.Step(3);
    EXPECT_EQ(w.holder->hairUpdates, 10);
    engine::Input::QueueFingerUp(0, {400, 300});
    w.harness.Step(20);
    EXPECT_EQ(w.holder->hairUpdates, 0);
    EXPECT_EQ(strand.goDownFramesLeft, 0);
}

// --- dropping accessories

struct DropWorld : HolderWorld {
    DropWorld() : HolderWorld(2, 0, 0) {}
    // Inside this struct the plain name Accessory means this method, so the component type has to
    // be written as game::Accessory. A hat is returned through the same base pointer.
    game::Accessory* Accessory(Vector3 at, bool hat = false) {
        GameObject* g = GameObject::Create(hat ? "hat" : "bow");
        g->transform()->SetLocalPosition(at);
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(0.1f, 0.1f, 0.05f));
        if (hat) return g->AddComponent<game::Hat>();
        return g->AddComponent<game::Accessory>();
    }
    // Gives a strand point in world space, since the stored points are relative to the strand.
    Vector3 PointOf(int strand, int point) {
        game::Hair& h = *holder->hairs[std::size_t(strand)];
        return h.transform()->TransformPoint(
            h.customLineRenderer->m_Points[std::size_t(point)].position);
    }
    // The collider is centred on its object, so center and size describe the box in world space
    // directly. The name matters: DropHat receives only the accessory, and nothing else tells one
    // area from another.
    GameObject* Area(const char* name, Vector3 center, Vector3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition(center);
        g->AddComponent<engine::BoxCollider>(Vector3(0.0f), size);
        return g;
    }
};

TEST(CharacterHolderTest, AnAccessoryDroppedAtLeastATenthAwayFromEveryStrandIsNotAttached) {
    struct Case {
        float dx;
        bool attached;
    };
    // Each distance gets a world of its own, so an accessory attached in one case cannot affect
    // the next. The cases 0.099 and 0.1 pin the limit as exclusive.
    for (Case c : {Case{0.0f, true}, Case{0.099f, true}, Case{0.1f, false}, Case{0.3f, false}}) {
        DropWorld w;
        w.harness.Step();
        // Left of the first strand, away from the second (0.04 to its right).
        Vector3 at = w.PointOf(0, 9) - Vector3(c.dx, 0.0f, 0.0f);
        game::Accessory* a = w.Accessory(at);
        EXPECT_EQ(game::DropAccessory(*w.holder, a), c.attached) << c.dx;
        EXPECT_EQ(a->didSnap, c.attached) << c.dx;
        if (c.attached) {
            EXPECT_EQ(a->hairObjectToFollow.Get(), w.holder->hairs[0].Get());
        }
    }
}

TEST(CharacterHolderTest, ABackStrandLosesACloseCallToAFrontStrand) {
    DropWorld w;
    w.harness.Step();
    w.holder->hairs[0]->isBackHair = true;
    // 0.015 from the back strand, 0.025 from the front one: the back strand's 0.02 penalty loses.
    Vector3 at = w.PointOf(0, 9) + Vector3(0.015f, 0.0f, 0.0f);
    game::Accessory* a = w.Accessory(at);
    ASSERT_TRUE(game::DropAccessory(*w.holder, a));
    // The back strand counts as 0.015 + 0.02 = 0.035 away, more than the front strand's 0.025. By
    // bare distance strand 0 would have won.
    EXPECT_EQ(a->hairObjectToFollow.Get(), w.holder->hairs[1].Get());
}

TEST(CharacterHolderTest, HatsNeverLandOnTheFaceArea) {
    DropWorld w;
    // The face and the hats area overlap where the accessories are dropped; the neck is below.
    w.Area("FaceCollider", {3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f});
    // The face spans y from -0.5 to 0.5 and this area from 0.3 to 0.9, so a drop at 0.4 lies in
    // both. The neck reaches from -1.8 to -1.2 and overlaps neither.
    GameObject* hats = w.Area("HatsCollider", {3.0f, 0.6f, 0.0f}, {1.0f, 0.6f, 2.0f});
    GameObject* neck = w.Area("NeckCollider", {3.0f, -1.5f, 0.0f}, {1.0f, 0.6f, 2.0f});
    w.harness.Step();
    game::Accessory* bow = w.Accessory({3.0f, 0.4f, 0.1f});
    game::Accessory* hat = w.Accessory({3.0f, 0.4f, 0.1f}, true);
    game::Accessory* scarf = w.Accessory({3.0f, -1.5f, 0.1f}, true);
    game::Accessory* lost = w.Accessory({9.0f, 9.0f, 0.1f});
    w.harness.Step();  // the hats know they are hats
    // The bow and the hat lie at the same point, so only their kind decides: the bow goes to the
    // face, the hat to the hats area.
    EXPECT_TRUE(game::DropHat(bow));
    EXPECT_EQ(bow->transform()->parent()->gameObject()->name(), "FaceCollider");
    EXPECT_TRUE(game::DropHat(hat));
    EXPECT_EQ(hat->transform()->parent()->gameObject(), hats);
    EXPECT_TRUE(game::DropHat(scarf));
    EXPECT_EQ(scarf->transform()->parent()->gameObject(), neck);
    EXPECT_TRUE(scarf->isInstalled);
    // This one lies outside all three areas and far from both strands, so either way of dropping
    // it has to refuse.
    EXPECT_FALSE(game::DropHat(lost));
    EXPECT_FALSE(game::DropAccessory(*w.holder, lost));
}

TEST(CharacterHolderTest, CornersFollowTheBoxInItsOwnPlane) {
    engine::HeadlessHarness harness;
    GameObject* g = GameObject::Create("card");
    g->transform()->SetLocalPosition({1.0f, 2.0f, 0.5f});
    g->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    g->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The box is off centre, so corners measured from the object's position instead of the
    // collider's centre would come out wrong.
    g->AddComponent<engine::BoxCollider>(Vector3(0.1f, 0.0f, 0.0f), Vector3(1.0f, 0.5f, 1.0f));
    // In the box's own axes the order is top left, top right, bottom left, bottom right. The first
    // is (-0.4, 0.25) locally: scaled it is (-0.8, 0.5), turned (-0.5, -0.8), and moved (0.5,
    // 1.2). The depth of the box plays no part, as z stays at 0.5.
    auto corners = CharacterHolder::getCornersForObject(g);
    // Local (cx -/+ 0.5, +/- 0.25) scaled by 2 and turned a quarter: x' = -2y, y' = 2x.
    const Vector3 expected[4] = {{1.0f - 0.5f, 2.0f + 2.0f * -0.4f, 0.5f},
                                 {1.0f - 0.5f, 2.0f + 2.0f * 0.6f, 0.5f},
                                 {1.0f + 0.5f, 2.0f + 2.0f * -0.4f, 0.5f},
                                 {1.0f + 0.5f, 2.0f + 2.0f * 0.6f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(engine::Distance(corners[std::size_t(i)], expected[i]), 0.0f, 1e-4f) << i;
    EXPECT_NEAR(g->transform()->eulerAngles().z, 90.0f, 1e-3f);  // rotation restored
}

// The crown the strands grow from ("hair_scalp") darkens as they do: towards black by the mean
// wetness of the head's unshaved strands (beard and shaved strands do not count, wetness counts
// up to 0.4), keeps its alpha, and shows its own colours again once dry. The template's mesh
// stays dry for the next customer.
TEST(CharacterHolderTest, TheCrownDarkensWithTheMeanWetnessOfTheHeadStrands) {
    // HolderWorld does not fit here, because its constructor already runs SetupHair and the scalp
    // mesh has to be on the head before that.
    engine::HeadlessHarness harness;
    SharedGameState::ResetForTests();
    salon_test::MakeCamera();
    salon_test::Template character = salon_test::MakeTemplate(4, 1, 0);
    auto own = std::make_shared<engine::Mesh>();
    own->vertices.assign(2, Vector3(0.0f));
    // Different colours and alphas on the two vertices show that each is darkened from its own
    // colour and that alpha is left alone.
    own->colors32 = {{200, 150, 100, 255}, {100, 50, 250, 128}};
    auto* filter = GameObject::Create("hair_scalp", character.head->transform())
                       ->AddComponent<engine::MeshFilter>();
    filter->mesh = own;
    CharacterHolder* holder = GameObject::Create("SetupScene")->AddComponent<CharacterHolder>();
    holder->character = character.root;
    holder->SetupHair();
    ASSERT_EQ(holder->hairCount, 5);
    ASSERT_TRUE(holder->hairs[4]->isBeard);
    // SetupHair has swapped in another mesh, so own stays unchanged and serves below as the
    // reference for the expected colours.
    ASSERT_NE(filter->mesh, own);

    struct Case {
        const char* what;
        float wet[5];  // four head strands, then the beard
        int shaved;    // a head strand that is shaved, or -1
        float expected;
    };
    // In the second case the head's mean is 0.8 / 4 = 0.2; counting the beard would give 0.24. In
    // the third the unshaved strands give 0.6 / 3 = 0.2; counting the shaved one would give 0.25.
    const Case cases[] = {
        {"dry", {0, 0, 0, 0, 0}, -1, 0.0f},
        {"half the head soaked, the beard too", {0.4f, 0.4f, 0, 0, 0.4f}, -1, 0.2f},
        {"a soaked shaved strand does not count", {0.4f, 0.2f, 0.2f, 0.2f, 0}, 0, 0.2f},
        {"wetness counts up to 0.4", {0.9f, 0.9f, 0.9f, 0.9f, 0}, -1, 0.4f},
        {"dry again", {0, 0, 0, 0, 0}, -1, 0.0f},
    };
    // All cases run on one holder in turn, so darkening that built up from the colours already
    // shown would fail in the later ones, above all in "dry again".
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) {
            holder->hairs[std::size_t(i)]->wetFactor = c.wet[i];
            holder->hairs[std::size_t(i)]->isShaved = i == c.shaved;
        }
        holder->UpdateScalpWetness();
        EXPECT_NEAR(holder->scalpWetness(), c.expected, 1e-4f) << c.what;
        const auto& shown = filter->mesh->colors32;
        for (std::size_t v = 0; v < 2; ++v) {
            const engine::Color32 o = own->colors32[v];
            // At 0.2 the first vertex goes from (200, 150, 100) to (160, 120, 80). One step of
            // tolerance allows for rounding to bytes.
            EXPECT_NEAR(shown[v].r, o.r * (1.0f - c.expected), 1.0f) << c.what;
            EXPECT_NEAR(shown[v].g, o.g * (1.0f - c.expected), 1.0f) << c.what;
            EXPECT_NEAR(shown[v].b, o.b * (1.0f - c.expected), 1.0f) << c.what;
            EXPECT_EQ(shown[v].a, o.a) << c.what;
        }
    }
    EXPECT_EQ(own->colors32[0], engine::Color32(200, 150, 100, 255));
}

}  // namespace
