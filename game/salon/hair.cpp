/*
 * Shapes, colours and animates one strand of hair. Four control points p[0] to p[3] describe the
 * strand in its own plane; UpdatePositions samples a curve through them into the ribbon, so a
 * change to p, length or isShaved shows only after it runs. InstallInTarget must come before
 * InitialCalculations, which needs the ribbon, length and colours it sets. After that UpdateHair
 * advances one running animation per call, while wetness, curl and shaving go through their own
 * update methods. These write into the ribbon's arrays, and once strands are merged the holder
 * must still push them. Short effects run as sequences that clear up after themselves.
 */
#include "game/salon/hair.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/clip_paths.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/common/hair_hooks.h"
#include "game/common/shared_game_state.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair_cutoff.h"

namespace game {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kRootOffset = 0.04f;  // the first drawn point lies this far behind the root
// Depth added per drawn point and per unit of length: at length 1.3, point 10 lies 0.0143 off the
// strand's plane.
constexpr float kDepthSlope = 0.0011f;
constexpr Color32 kOpaqueBlack{0, 0, 0, 255};
constexpr float kEffectSeconds = 0.8f;
// The five bubble pops, "Sounds/shampoo_bubble_01" to "_05".
constexpr std::string_view kBubbleDigits[] = {"1", "2", "3", "4", "5"};

// Looked up on each use rather than kept. A hook may be unset, so callers test the one they need
// before calling it.
const HairHooks& Hooks() {
    return SharedGameState::Instance().hairHooks;
}

// Pulls (longer) or pushes (shorter) every segment to exactly len/4. A segment of zero length has
// no direction to push along, so its point stays where it is.
void WalkSegments(std::array<Vector2, 4>& p, float length, bool shorten) {
    const float segment = 0.25f * length;
    // Goes from root to tip because each moved point changes the next segment's start. p[0] never
    // moves, so the strand stays rooted.
    for (int k = 0; k < 3; ++k) {
        const Vector2 d = p[std::size_t(k + 1)] - p[std::size_t(k)];
        const float dist = glm::length(d);
        const bool move = shorten ? dist > segment : dist < segment;
        if (move && dist > 0.0f) p[std::size_t(k + 1)] = p[std::size_t(k)] + d * (segment / dist);
    }
}

std::shared_ptr<engine::Prefab> LoadEffect(const char* path) {
    return engine::Resources::Load<engine::Prefab>(path);
}

// Moves the effect's particle system (the prefab's root when it has none) to a world position.
engine::ParticleSystem* PlaceEffect(engine::GameObject* effect, const Vector3& position) {
    auto* system = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    (system ? system->transform() : effect->transform())->SetPosition(position);
    return system;
}

}  // namespace

// Each of the four gradient colours draws its own random darkening, so strands differ from one
// another; the root colour is taken as given. The ribbon fixes its point count from the same
// shared setting when it is made, so lengthOfLineRenderer must not be changed separately.
void Hair::InstallInTarget(engine::GameObject* target, float aLength, float width,
                           Color32 hairBaseColor, Color32 hairTipColor, Color32 center1,
                           Color32 center2, Color32 hairRootColor, int hairVariance, bool beard,
                           bool mustache) {
    isBeard = beard;
    isMustache = mustache;
    lengthOfLineRenderer = SharedGameState::Instance().numberOfPointsPerHair;
    customLineRenderer = target->AddComponent<CustomLineRenderer>();
    customLineRenderer->SetVertexCount(lengthOfLineRenderer);
    customLineRenderer->width = width;
    length = maxLength = aLength;
    rootColor = hairRootColor;
    baseColor = randomColorWithBase(hairBaseColor, hairVariance);
    tipColor = randomColorWithBase(hairTipColor, hairVariance);
    centerColor1 = randomColorWithBase(center1, hairVariance);
    centerColor2 = randomColorWithBase(center2, hairVariance);
    colorOffsetTip = 0.1f - 0.1f * engine::Random::value();
    colorOffsetBase = 0.05f - 0.05f * engine::Random::value();
    baseWidth = width;
}

// The gradient goes first because it also colours point 0, which UpdatePositions then tints for
// the root. Curls come last, since narrowing the ribbon rebuilds its vertices from the points just
// placed.
void Hair::InitialCalculations() {
    customLineRenderer->SetColor(baseColor, centerColor1, centerColor2, tipColor);
    ResetHair();
    limitLength();
    UpdatePositions();
    updateCurlFactor();
}

void Hair::UpdatePositions() {
    CustomLineRenderer& line = *customLineRenderer;
    const int n = lengthOfLineRenderer;
    const Vector2 d = engine::Normalized(p[1]);  // zero, not NaN, while p[1] sits on the root
    // A strand standing straight up gives 0 and shows the root colour, one hanging straight down
    // gives 1 and shows the base colour. With no direction the factor is 0.5.
    updateRootColor((1.0f - d.y) * 0.5f);

    Vector2 o = d * kRootOffset;
    if (isMustache)
        o = Vector2(0.0f);
    else if (isBeard)
        o *= 0.5f;

    float step = 1.0f / float(n);
    float slope = kDepthSlope;
    // Stubble lies flat in the strand's plane and is sampled evenly from the root. With 20 points
    // t runs from 0 to 0.95, or to 0.475 for a moustache.
    if (isShaved) {
        slope = 0.0f;
        if (isMustache) step = 0.5f / float(n);
    }
    // The tools keep length above 0.07; the guard only keeps a broken strand finite.
    const float first = length > 0.0f ? kRootOffset / length : 0.0f;
    // For unshaved hair of length 1.3 and 20 points, first is about 0.031, so t runs 0, 0.031,
    // 0.081 and so on up to 0.931. Subtracting o shifts the whole curve back, which puts point 0
    // behind the root.
    for (int i = 0; i < n; ++i) {
        float t;
        if (isShaved)
            t = float(i) * step;
        else
            t = i == 0 ? 0.0f : first + float(i - 1) * step;
        const Vector2 point = LagrangeStep(t) - o;
        line.SetPosition(i, Vector3(point, slope * float(i) * length));
    }
    line.UpdateMesh();
}

void Hair::updateCurlFactor() {
    CustomLineRenderer& line = *customLineRenderer;
    if (isShaved) {
        line.SetShavedFrame(int(shaveFactor * 8.0f));
        return;
    }
    // Only the stronger of the two shows, and a tie goes to curl. A curl of 0.5 gives int(31.5) =
    // 31; a frizz of 0.5, if stronger, gives int(95.5) = 95.
    const int frame =
        frizzFactor > curlFactor ? int(frizzFactor * 63.0f + 64.0f) : int(curlFactor * 63.0f);
    line.index = engine::Clamp(frame, 0, CustomLineRenderer::kFrameCount - 1);
    line.updateCurls();
}

void Hair::UpdateColors() {
    // The stored factor itself is clamped, so tools can add or subtract freely before calling
    // this. The base colours stay dry and the darkening is worked out afresh each time, so it does
    // not build up.
    wetFactor = engine::Clamp(wetFactor, 0.0f, 0.4f);
    auto wet = [this](Color32 c) { return Color32::Lerp(c, kOpaqueBlack, wetFactor); };
    customLineRenderer->SetColor(wet(baseColor), wet(centerColor1), wet(centerColor2),
                                 wet(tipColor));
    // Heavier as well as darker. The look is whole well before the colour is darkest: a child
    // rinses for a couple of seconds, and that should already show.
    constexpr float kWetLookWhole = 0.1f;
    // A wetFactor of 0.05 gives a look of 0.5, and from 0.1 up it stays 1. The comparison below
    // then skips rebuilding the curls while only the colour still changes.
    const float look = std::min(wetFactor / kWetLookWhole, 1.0f);
    if (look != customLineRenderer->wetLook) {
        customLineRenderer->wetLook = look;
        if (!isShaved) customLineRenderer->updateCurls();  // stubble keeps its own frame
    }
}

void Hair::PlayShampooParticle() {
    // One bubble effect per call, placed at the first particle only, however many the strand
    // carries.
    if (shampooParticles.empty() || isBackHair) return;
    ShampooParticle* first = shampooParticles.front().Get();
    const HairHooks& hooks = Hooks();
    if (!first || !hooks.shampooEffectOf) return;
    engine::Transform* effect = hooks.shampooEffectOf(*first);
    auto prefab = LoadEffect("Particles/ShampooBubbleParticle");
    if (!effect || !prefab) return;
    engine::GameObject* bubble = engine::Instantiate(prefab);
    if (engine::ParticleSystem* system = PlaceEffect(bubble, effect->position())) system->Play();
    StartSequence(PopBubble(bubble));
}

void Hair::UpdateWetParticle() {
    // dropParticleObject allows one drip at a time; ClearAfter empties it again. As wetFactor is
    // capped at 0.4, only nearly soaked strands drip.
    if (wetFactor <= 0.35f || dropParticleObject || isBackHair) return;
    auto prefab = LoadEffect("Particles/DripDropFromHair");
    if (!prefab) return;
    engine::GameObject* drop = engine::Instantiate(prefab);
    const Vector3 tip = customLineRenderer->m_Points.back().position;
    engine::ParticleSystem* system = PlaceEffect(drop, transform()->TransformPoint(tip));
    if (engine::GameObject* holder = engine::GameObject::Find("BubbleParticlesHolder"))
        drop->transform()->SetParent(holder->transform(), true);
    dropParticleObject = drop;
    StartSequence(ClearAfter(&dropParticleObject, drop, kEffectSeconds));
    if (system) system->Play();
}

void Hair::UpdateHair() {
    // Growing goes before bouncing, and bouncing before settling; the counters of those waiting
    // stand still. With none running, the early return saves rebuilding the ribbon.
    if (growFrame > 0) {
        --growFrame;
        length += 0.005f;
        ensureMinimumLength();
    } else if (bounceFrame > 0) {
        Vector2 v = p[3] - p[2];
        // Frames 10 to 6 stretch the tip segment by 1.03 each, about 16 % in all, and frames 5 to
        // 1 undo it. limitLength is left out here because it would cancel the stretch.
        v = bounceFrame >= 6 ? v * 1.03f : v / 1.03f;
        p[3] = p[2] + v;
        --bounceFrame;
    } else if (goDownFramesLeft > 0) {
        const int g = goDownFramesLeft--;
        engine::Transform* t = transform();
        for (int k = 1; k <= 3; ++k) {
            Vector3 world = t->TransformPoint(Vector3(p[std::size_t(k)], 0.0f));
            // Applied in world space so strands sink downwards whatever their rotation. The pull
            // grows as g counts from 10 to 1: the tip drops 0.0009 first and 0.009 last. A start
            // above 11 would make the first frames lift the hair.
            world.y -= float(11 - g) * 0.0001f * float(k * k);
            p[std::size_t(k)] = Vector2(t->InverseTransformPoint(world));
        }
        limitLength();
    } else {
        return;
    }
    UpdatePositions();
}

Color32 Hair::randomColorWithBase(Color32 color, int variance) {
    // One amount for all three channels, so the colour darkens without favouring one. With d = 10,
    // (200, 100, 5) becomes (190, 90, 0).
    const int d = int(engine::Random::value() * float(variance));
    auto darken = [d](std::uint8_t c) { return std::uint8_t(std::clamp(int(c) - d, 0, 255)); };
    return {darken(color.r), darken(color.g), darken(color.b), 255};
}

void Hair::ResetHair() {
    // The fractions match the knots in LagrangeStep. Segments are longer than a quarter of the
    // length, so a following limitLength pulls the points in to 0.25, 0.5 and 0.75 of it.
    p[0] = Vector2(0.0f, 0.0f);
    p[1] = Vector2(0.0f, 0.33f * length);
    p[2] = Vector2(0.0f, 0.66f * length);
    p[3] = Vector2(0.0f, length);
}

void Hair::limitLength() {
    WalkSegments(p, length, true);
}

void Hair::ensureMinimumLength() {
    WalkSegments(p, length, false);
}

void Hair::updateRootColor(float factor) {
    CustomLineRenderer& line = *customLineRenderer;
    if (isShaved) {
        // A shaveFactor of 1.2 gives 2.4, so points 0, 1 and 2 take the root colour.
        const float rooted = shaveFactor * 2.0f;
        for (int i = 0; i < lengthOfLineRenderer && float(i) < rooted; ++i)
            line.SetColor(i, rootColor);
        return;
    }
    const Color32 c = Color32::Lerp(rootColor, baseColor, factor);
    line.SetColor(0, Color32::Lerp(c, kOpaqueBlack, wetFactor));
}

Color32 Hair::offsetColor(const engine::Color& color, float colorOffset) {
    return Color32(engine::Color(std::min(color.r + colorOffset, 1.0f),
                                 std::min(color.g + colorOffset, 1.0f),
                                 std::min(color.b + colorOffset, 1.0f), color.a));
}

void Hair::BounceHair() {
    // A bounce already under way is not restarted. The first step is taken at once, unless the
    // strand is growing, which UpdateHair serves first.
    if (bounceFrame <= 0) bounceFrame = 10;
    UpdateHair();
}

void Hair::PlayHairCutoffFromIndex(int index) {
    // The ribbon has two vertices per drawn point, hence the doubling: 5 is passed as 10, without
    // indexOffset.
    HairCutoff::Spawn(*this, index * 2);
}

void Hair::playParticleSystemAtPosition(const Vector3& position) {
    if (particleObject) return;
    engine::GameObject* puff = sparePuff_.Get();
    if (puff) {
        sparePuff_.Reset();
        puff->SetActive(true);
    } else {
        auto prefab = LoadEffect("Particles/ShaveParticle");
        if (!prefab) return;
        puff = engine::Instantiate(prefab);
    }
    if (engine::ParticleSystem* system = PlaceEffect(puff, position)) {
        system->startColor = baseColor;
        system->Play();
    }
    particleObject = puff;
    StartSequence(RetirePuff(puff));
}

void Hair::PreparePuff() {
    constexpr const char* kPuff = "Particles/ShaveParticle";
    // A puff in play needs no second one, since RetirePuff turns it into the spare.
    if (sparePuff_ || particleObject || !engine::Resources::Exists(kPuff)) return;
    auto prefab = LoadEffect(kPuff);
    if (!prefab) return;
    engine::GameObject* puff = engine::Instantiate(prefab);
    if (auto* system = puff->GetComponentInChildren<engine::ParticleSystem>(true)) {
        system->ReserveParticles();
        if (auto* drawn = system->GetComponent<engine::ParticleSystemRenderer>())
            drawn->ReserveQuads(system->maxParticles);
    }
    puff->SetActive(false);
    sparePuff_ = puff;
}

void Hair::RemoveShampoo() {
    // A factor of exactly 0 still keeps the bubbles; it has to fall below zero.
    if (shampooFactor >= 0.0f || shampooParticles.empty()) return;
    const HairHooks& hooks = Hooks();
    if (hooks.killShampoo)
        for (auto& particle : shampooParticles)
            if (ShampooParticle* live = particle.Get()) hooks.killShampoo(*live);
    shampooParticles.clear();
}

void Hair::tryRemoveAccessoriesAboveIndex(int index) {
    auto dropAbove = Hooks().dropAccessoryAbove;
    if (!dropAbove) return;
    // Collect first: throwing an accessory away may touch this list.
    std::vector<Accessory*> dropped;
    for (auto& ref : accessories)
        if (Accessory* a = ref.Get()) dropped.push_back(a);
    // The hook does the dropping and reports it, and erase_if calls it once per accessory. What
    // remains in the list was dropped.
    std::erase_if(dropped, [index, dropAbove](Accessory* a) { return !dropAbove(*a, index); });
    std::erase_if(accessories, [&dropped](const engine::Ref<Accessory>& ref) {
        return std::find(dropped.begin(), dropped.end(), ref.Get()) != dropped.end();
    });
}

// Cubic interpolation: the curve passes through all four control points, so t = 0.33 returns p[1]
// and t = 1 returns p[3].
Vector2 Hair::LagrangeStep(float t) const {
    // Knots 0, 0.33, 0.66, 1; the denominators are fixed by them.
    constexpr float t0 = 0.0f, t1 = 0.33f, t2 = 0.66f, t3 = 1.0f;
    constexpr float d0 = (t0 - t1) * (t0 - t2) * (t0 - t3);
    constexpr float d1 = (t1 - t0) * (t1 - t2) * (t1 - t3);
    constexpr float d2 = (t2 - t0) * (t2 - t1) * (t2 - t3);
    constexpr float d3 = (t3 - t0) * (t3 - t1) * (t3 - t2);
    const float a = t - t0, b = t - t1, c = t - t2, d = t - t3;
    return p[0] * (b * c * d / d0) + p[1] * (a * c * d / d1) + p[2] * (a * b * d / d2) +
           p[3] * (a * b * c / d3);
}

// The slot points into the strand, so it must outlive the wait. The effect is held as a Ref and
// looked up again afterwards, as it may be gone by then.
engine::Sequence Hair::ClearAfter(engine::Ref<engine::GameObject>* slot,
                                  engine::Ref<engine::GameObject> effect, float seconds) {
    co_await engine::Seconds(seconds);
    // Gone either way: an effect someone switched off meanwhile is not left behind.
    if (engine::GameObject* live = effect.Get()) {
        live->SetActive(false);
        engine::Destroy(live);
    }
    slot->Reset();
}

void Hair::OnDestroy() {
    if (engine::GameObject* spare = sparePuff_.Get()) engine::Destroy(spare);
}

engine::Sequence Hair::RetirePuff(engine::Ref<engine::GameObject> puff) {
    co_await engine::Seconds(kEffectSeconds);
    if (engine::GameObject* live = puff.Get()) {
        live->SetActive(false);
        // Kept for the next shave instead of destroyed. If the puff vanished meanwhile, the next
        // call makes a new one.
        sparePuff_ = live;
    }
    particleObject.Reset();
}

engine::Sequence Hair::PopBubble(engine::Ref<engine::GameObject> bubble) {
    co_await engine::Seconds(2.0f);
    if (auto playSound = Hooks().playSound)
        playSound(engine::InternedClipPath("Sounds/shampoo_bubble_0",
                                           kBubbleDigits[engine::Random::Range(0, 5)]));
    if (engine::GameObject* live = bubble.Get()) engine::Destroy(live);
}

}  // namespace game
