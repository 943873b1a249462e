#pragma once
// ShampooParticle: one foam bubble riding on a ribbon point of a strand, on its own "BubbleHolder"
// object under "BubbleParticlesHolder". It follows the point after every per-frame update until
// the strand is rinsed, dried, cut or shaved; then Kill() lets it shrink away, now and then with a
// burst of foam. Bubbles come from a pool: a finished bubble is switched off and handed out again,
// so a long foaming session makes no new objects.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace engine {
class Animation;
class GameObject;
class Mesh;
}  // namespace engine

namespace game {

class Hair;

class ShampooParticle : public engine::Component {
public:
    static constexpr const char* kPlanePath = "Hair/ShampooPlane";
    static constexpr const char* kBurstPath = "Particles/ShampooParticle";
    static constexpr const char* kBounceClip = "shampoo_bounce";
    static constexpr const char* kDestroyClip = "shampoo_destroy";
    static constexpr float kFrontZ = 0.09f;        // in front of the strands
    static constexpr float kBackHairDrop = 0.13f;  // back-hair bubbles sit this much further back
    static constexpr float kDyingSeconds = 0.35f;
    static constexpr float kBurstSeconds = 2.0f;
    static constexpr float kSwellStep = 1.12f;  // each scrub over a bubble grows it this much
    static constexpr float kMaxSwell = 1.8f;    // times its first size: lather piles up, so far

    // A bubble on ribbon point pointIndex of hair, from the pool when one is free, placed at once.
    // The caller adds it to the strand's list.
    static ShampooParticle* Spawn(Hair& hair, int pointIndex);
    // Bubbles waiting in the pool (tests, benchmarks).
    static int PooledCount();

    // Plays the bubble's bounce unless its animation is already playing.
    void Bounce();
    // Scrubbed again: the bubble grows a step, up to kMaxSwell times its first size.
    void Swell();
    // Starts the bubble's removal; later calls do nothing.
    void Kill();
    // Tints the plane's first four vertex colours a tenth of the way to a pastel of color.
    void Paint(const engine::Color& color);
    // The bubble plane (the effect object a strand's rising bubbles start from).
    engine::GameObject* plane() const { return shampooParticleSystem.Get(); }

    engine::Ref<Hair> objectToFollow;
    int pointIndex = 1;                                     // ribbon point of the strand it sits on
    engine::Ref<engine::GameObject> shampooParticleSystem;  // the "Hair/ShampooPlane" instance
    bool killed = false;                                    // gone: no more following
    bool willBeKilled = false;                              // Kill() has run
    float zOffset = 0.0f;                                   // 0.009 plus a random hundredth of that
    float firstScale = 1.0f;  // its size when made; the customer's drawn size is in it

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Fresh size, depth and look for a bubble taken out of (or new to) the pool.
    void Begin(Hair& hair, int point);
    void Follow();
    engine::Sequence Die();
    void ReturnToPool();
    engine::Animation* planeAnimation() const;
    engine::Mesh* planeMesh() const;

    engine::Vector3 planeScale_{1.0f};
    std::array<engine::Color32, 4> stockColors_{};  // the plane's own first colours, before paint
    int stockColorCount_ = 0;
};

}  // namespace game
