/*
 * Builds a salon at 60 steps a second and brings it to the point where a test can start touching
 * it. Construction does all the setup; from then on the test advances time through harness and
 * reads the world through the static helpers. Those helpers look at the one global engine::World,
 * so they describe whichever scene is loaded there.
 */
#pragma once
// The whole salon in-process on the null backends, for tests that drive it for many frames:
// fingers in screen pixels, every strand's state read back each frame.
#include <cstdint>
#include <cstring>
#include <vector>

#include "content/scenes/salon_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/common/shared_game_state.h"
#include "game/salon/hair.h"
#include "game/tools/touch_handler.h"

namespace salon_world {

struct SalonWorld {
    engine::HeadlessHarness harness;

    // Shared state and input are cleared before the load, so objects waking in the scene see
    // nothing from an earlier test. Registering must come first too, because LoadScene finds the
    // scene by name.
    explicit SalonWorld(unsigned seed = 1) : harness(1.0f / 60.0f, seed) {
        game::SharedGameState::ResetForTests();
        engine::Input::Reset();
        content::RegisterSalonScene();
        engine::SceneManager::LoadScene(content::kSalonSceneName);
        harness.StepSeconds(game::TouchHandler::kSubscribeDelay + 1.0f);
    }
    static std::vector<game::Hair*> Hairs() {
        return engine::World::Get().FindObjectsOfType<game::Hair>(true);
    }
    static std::size_t ObjectCount() { return engine::World::Get().objects().size(); }
    // Every number a strand keeps, hashed (FNV-1a over the bits): equal states, equal hashes.
    static std::uint64_t StrandHash() {
        std::uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](const void* data, std::size_t n) {
            const auto* b = static_cast<const unsigned char*>(data);
            for (std::size_t i = 0; i < n; ++i)
                h = (h ^ b[i]) * 1099511628211ull;
        };
        // Strands are mixed in the order Hairs() returns them, so the same strands in another
        // order hash differently.
        for (const game::Hair* hair : Hairs()) {
            const float values[] = {hair->length,         hair->curlFactor,     hair->frizzFactor,
                                    hair->wetFactor,      hair->shampooFactor,  hair->shaveFactor,
                                    hair->colorOffsetTip, hair->colorOffsetBase};
            mix(values, sizeof values);
            // sizeof counts the elements only while they are stored inside the member; a
            // std::vector here would break this.
            mix(hair->p.data(), sizeof hair->p);
            const engine::Vector3 at = hair->transform()->position();
            mix(&at, sizeof at);
            const int flags[] = {hair->isShaved, hair->goDownFramesLeft, hair->bounceFrame,
                                 hair->growFrame, hair->gameObject()->activeInHierarchy()};
            mix(flags, sizeof flags);
        }
        return h;
    }
};

}  // namespace salon_world
