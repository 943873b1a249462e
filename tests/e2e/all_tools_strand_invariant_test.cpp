// Whatever a child does with whatever tools there are, every strand stays whole: random strokes
// with random tools over the real salon's head (seeded), each strand checked after every frame —
// control points, length, factors, drawn points, ribbon vertices and texture coordinates finite
// and within their ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "content/scenes/salon_scene.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/tools/touch_handler.h"

namespace {

using engine::Vector2;
using engine::Vector3;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first thing wrong with the strand, or "" when it is whole.
std::string Fault(game::Hair& h) {
    std::ostringstream out;
    for (const Vector2& p : h.p)
        if (!Finite(p)) out << "control point not finite; ";
    if (!(h.length > 0.0f && h.length <= h.maxLength + 1e-4f))
        out << "length " << h.length << " outside (0, " << h.maxLength << "]; ";
    if (!(h.curlFactor >= 0.0f && h.curlFactor <= 1.0f)) out << "curl " << h.curlFactor << "; ";
    if (!(h.frizzFactor >= 0.0f && h.frizzFactor <= 1.0f)) out << "frizz " << h.frizzFactor << "; ";
    if (!(h.wetFactor >= 0.0f && h.wetFactor <= 1.0f)) out << "wet " << h.wetFactor << "; ";
    if (!std::isfinite(h.shampooFactor) || !(h.shaveFactor >= 0.0f) ||
        !std::isfinite(h.shaveFactor))
        out << "shampoo/shave factor not finite; ";
    game::CustomLineRenderer& line = *h.customLineRenderer;
    for (const auto& point : line.m_Points)
        if (!Finite(point.position)) out << "drawn point not finite; ";
    const auto& vertices = line.vertices();
    const auto& uv = line.uv();
    for (int v = 0; v < 2 * line.vertexCount; ++v) {
        const std::size_t at = std::size_t(line.indexOffset + v);
        if (!Finite(vertices[at])) out << "vertex " << v << " not finite; ";
        // A cut strand names its cell one step past the layout (how its blunt end is drawn).
        const Vector2 t =
            uv[at] - Vector2(line.cutEnd ? game::CustomLineRenderer::kCutEndU : 0.0f, 0.0f);
        if (!Finite(t) || t.x < 0.0f || t.x > 1.0f || t.y < 0.0f || t.y > 1.0f)
            out << "uv " << v << " (" << t.x << ", " << t.y << ") outside the atlas; ";
    }
    return out.str();
}

class Session {
public:
    explicit Session(std::uint32_t seed) : rng_(seed) {
        engine::Random::Seed(seed);
        game::SharedGameState::ResetForTests();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness_.StepSeconds(game::TouchHandler::kSubscribeDelay + 2.0f);
        holder = engine::GameObject::Find("SetupScene")->GetComponent<game::CharacterHolder>();
    }

    // One stroke: a random tool (as if picked on the table), a random colour for the spray, and
    // a finger that goes down over the head, wanders, rests or jumps onto a strand's control
    // point, then lifts. Returns the first fault seen, with where it happened.
    std::string Stroke(int index) {
        const auto tool = game::ActiveTool(Uniform(1, game::kActiveToolCount));
        if (tool == game::kCamera) return "";  // the photo booth takes the whole screen over
        game::SharedGameState& state = game::SharedGameState::Instance();
        state.setActiveTool(tool);
        for (engine::Color* c :
             {&state.activeColor, &state.activeCenterColor1, &state.activeCenterColor2,
              &state.activeTipColor, &state.activeCanColor})
            *c = engine::Color(Real(0, 1), Real(0, 1), Real(0, 1), 1.0f);
        Vector3 at = Somewhere();
        engine::Input::QueueFingerDown(0, Screen(at));
        const int moves = Uniform(1, 25);
        for (int i = 0; i <= moves; ++i) {
            if (std::string fault = Step(); !fault.empty())
                return "stroke " + std::to_string(index) + " tool " + std::to_string(tool) +
                       " move " + std::to_string(i) + ": " + fault;
            const int what = Uniform(0, 9);
            if (what < 2) continue;  // the finger rests
            at = what < 5 ? OnAPoint() : at + Vector3(Real(-0.15f, 0.15f), Real(-0.15f, 0.15f), 0);
            engine::Input::QueueFingerMove(0, Screen(at));
        }
        engine::Input::QueueFingerUp(0, Screen(at));
        // The strands settle while no finger is down.
        for (int i = 0, settle = Uniform(1, 14); i < settle; ++i)
            if (std::string fault = Step(); !fault.empty())
                return "after stroke " + std::to_string(index) + " tool " + std::to_string(tool) +
                       ": " + fault;
        return "";
    }

    game::CharacterHolder* holder = nullptr;
    // The session really did things to the hair.
    bool sawStubble = false, sawRemoved = false, sawShorter = false, sawWet = false,
         sawFoam = false;

private:
    std::string Step() {
        harness_.Step();
        for (int j = 0; j < holder->hairCount; ++j) {
            game::Hair& h = *holder->hairs[std::size_t(j)].Get();
            if (std::string fault = Fault(h); !fault.empty())
                return "strand " + std::to_string(j) + ": " + fault;
            sawStubble |= h.isShaved && !h.customLineRenderer->isInvisible;
            sawRemoved |= h.customLineRenderer->isInvisible;
            sawShorter |= !h.isShaved && h.length < 0.5f * h.maxLength;
            sawWet |= h.wetFactor > 0.01f;
            sawFoam |= !h.shampooParticles.empty();
        }
        return "";
    }
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Over the head and its hair (the character's head centre is at the rig, 0.8 up).
    Vector3 Somewhere() { return {Real(-1.2f, 1.2f), Real(-0.3f, 1.9f), 0.0f}; }
    // Exactly on a control point of a random strand: where divisions by a distance go wrong.
    Vector3 OnAPoint() {
        game::Hair& h = *holder->hairs[std::size_t(Uniform(0, holder->hairCount))].Get();
        Vector3 w = h.transform()->TransformPoint(Vector3(h.p[std::size_t(Uniform(0, 4))], 0.0f));
        w.z = 0.0f;
        return w;
    }
    int Uniform(int lo, int hiExclusive) {
        return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(rng_);
    }
    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    engine::HeadlessHarness harness_;
    std::mt19937 rng_;
};

TEST(AllToolsStrandInvariantTest, RandomStrokesWithEveryToolKeepEveryStrandWhole) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Session session(seed);
        ASSERT_NE(session.holder, nullptr);
        ASSERT_GT(session.holder->hairCount, 0);
        for (int stroke = 0; stroke < 120; ++stroke) {
            const std::string fault = session.Stroke(stroke);
            ASSERT_EQ(fault, "");
        }
        EXPECT_TRUE(session.sawStubble && session.sawRemoved && session.sawShorter &&
                    session.sawWet && session.sawFoam)
            << "shaved, razored, cut, wet and foamed hair were all seen";
    }
}

}  // namespace
