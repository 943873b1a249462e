#pragma once
// A small head for the styling-tool tests: one hair strand and one beard hair on a holder, a
// camera, and points given in a strand's own 2D frame turned into world finger points.
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair.h"
#include "tests/game/salon/salon_fixture.h"

namespace styling_test {

struct StylingFixture {
    StylingFixture() {
        game::SharedGameState::ResetForTests();
        salon_test::MakeCamera();
        character = salon_test::MakeTemplate(1, 1, 0);
        holder = engine::GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
        holder->character = character.root;
        holder->SetupHair();
    }
    ~StylingFixture() { engine::Resources::Clear(); }

    game::Hair& hair() { return *holder->hairs[0].Get(); }
    game::Hair& beard() { return *holder->hairs[1].Get(); }
    // A strand hanging straight down in its frame, its points `segment` apart.
    static void HangStraight(game::Hair& h, float length, float segment = 0.3f) {
        h.length = length;
        for (int i = 0; i < 4; ++i)
            h.p[std::size_t(i)] = {0.0f, -segment * float(i)};
        h.wasGrabbedLastFrame = false;
        h.goDownFramesLeft = 0;
        h.bounceFrame = 0;
    }
    // The world finger point over a point of the strand's frame (z = 0 in the world).
    static engine::Vector3 Finger(const game::Hair& h, engine::Vector2 local) {
        engine::Vector3 w = h.transform()->TransformPoint(engine::Vector3(local, 0.0f));
        w.z = 0.0f;
        return w;
    }

    engine::HeadlessHarness harness;
    salon_test::Template character;
    game::CharacterHolder* holder = nullptr;
};

}  // namespace styling_test
