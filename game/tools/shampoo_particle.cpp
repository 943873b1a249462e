/*
 * Hands out foam bubbles from a shared list of finished ones, keeps each on its ribbon point and
 * takes it back once it has died. Spawn readies a bubble through Begin, which also places it;
 * LateUpdate then keeps calling Follow, which moves the plane and not the holder object. Kill
 * starts the Die sequence, which ends in ReturnToPool. Two flags divide that path: willBeKilled
 * blocks a second Kill while the bubble still rides its strand, and killed ends the following.
 */
#include "game/tools/shampoo_particle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr std::size_t kPoolLimit = 512;  // more than 4 bubbles on every strand of any character
constexpr int kPaintedColors = 4;

// Entries are references, so a bubble destroyed while it waits reads as null; Spawn and
// PooledCount both allow for that. ReturnToPool stops adding at kPoolLimit, so the reserved
// storage never has to grow.
std::vector<engine::Ref<ShampooParticle>>& Pool() {
    static std::vector<engine::Ref<ShampooParticle>> pool = [] {
        std::vector<engine::Ref<ShampooParticle>> v;
        v.reserve(kPoolLimit);
        return v;
    }();
    return pool;
}

engine::Transform* BubbleHolderParent() {
    static engine::Ref<GameObject> holder;
    if (!holder) holder = GameObject::Find("BubbleParticlesHolder");
    GameObject* g = holder.Get();
    return g ? g->transform() : nullptr;
}

// How much larger than its own units the strand is drawn (the customer's scale).
float DrawnScale(Hair& hair) {
    // Begin multiplies the bubble's size by this, so a zero or non-finite scale falls back to 1
    // instead of making a bubble with no usable size.
    const float s = hair.transform()->lossyScale().y;
    return std::isfinite(s) && s != 0.0f ? s : 1.0f;
}

}  // namespace

ShampooParticle* ShampooParticle::Spawn(Hair& hair, int pointIndex) {
    ShampooParticle* bubble = nullptr;
    auto& pool = Pool();
    // Null entries are dropped on the way. The loop ends with a live bubble or an empty list, and
    // only the empty list leads to a new object.
    while (!bubble && !pool.empty()) {
        bubble = pool.back().Get();
        pool.pop_back();
    }
    if (bubble) {
        bubble->gameObject()->SetActive(true);
    } else {
        bubble = GameObject::Create("BubbleHolder")->AddComponent<ShampooParticle>();
    }
    bubble->transform()->SetParent(BubbleHolderParent(), false);
    bubble->Begin(hair, pointIndex);
    return bubble;
}

int ShampooParticle::PooledCount() {
    return int(std::count_if(Pool().begin(), Pool().end(),
                             [](const engine::Ref<ShampooParticle>& r) { return bool(r); }));
}

void ShampooParticle::Awake() {
    auto prefab = engine::Resources::Load<engine::Prefab>(kPlanePath);
    GameObject* planeObject = prefab ? engine::Instantiate(prefab, transform()) : nullptr;
    if (!planeObject) {
        engine::Log::Warning(std::string("[shampoo] no bubble plane \"") + kPlanePath + "\"");
        return;
    }
    shampooParticleSystem = planeObject;
    // Scale and colours are saved here, before any clip or paint has touched this instance, so
    // that Begin can restore them on each reuse.
    planeScale_ = planeObject->transform()->localScale();
    if (engine::Mesh* mesh = planeMesh()) {
        stockColorCount_ = std::min(kPaintedColors, int(mesh->colors32.size()));
        std::copy_n(mesh->colors32.begin(), stockColorCount_, stockColors_.begin());
    }
}

void ShampooParticle::LateUpdate() {
    if (!killed) Follow();
}

void ShampooParticle::Bounce() {
    engine::Animation* anim = planeAnimation();
    if (anim && !anim->isPlaying()) anim->Play(kBounceClip);
}

void ShampooParticle::Swell() {
    const float now = transform()->localScale().x;
    // The cap is measured from firstScale, not from the current size. From 0.5, five steps reach
    // about 0.88; the sixth would give 0.99 and is held at 0.9, where further scrubs leave it.
    const float grown = std::min(now * kSwellStep, firstScale * kMaxSwell);
    transform()->SetLocalScale({grown, grown, 1.0f});
}

void ShampooParticle::Kill() {
    // A second Die would put the same bubble into the pool twice, and two strands could then be
    // given one object.
    if (willBeKilled) return;
    willBeKilled = true;
    StartSequence(Die());
}

void ShampooParticle::Paint(const engine::Color& color) {
    engine::Mesh* mesh = planeMesh();
    if (!mesh) return;
    // The pastel is 70% white: pure red becomes (1, 0.7, 0.7). One call takes a white vertex's
    // green from 1 to 0.97, so repeated strokes build the tint up gradually.
    const engine::Color target = engine::Color::Lerp(color, engine::Color::White(), 0.7f);
    const int count = std::min(kPaintedColors, int(mesh->colors32.size()));
    for (int i = 0; i < count; ++i) {
        engine::Color32& c = mesh->colors32[std::size_t(i)];
        c = engine::Color32(engine::Color::Lerp(engine::Color(c), target, 0.1f));
    }
    mesh->MarkChanged();
}

void ShampooParticle::Begin(Hair& hair, int point) {
    objectToFollow = &hair;
    pointIndex = point;
    killed = false;
    willBeKilled = false;
    if (GameObject* planeObject = plane()) {
        planeObject->SetActive(true);
        planeObject->transform()->SetLocalScale(planeScale_);
        if (engine::Animation* anim = planeAnimation()) anim->Stop();
        if (engine::Mesh* mesh = planeMesh(); mesh && stockColorCount_ > 0) {
            // A bubble from the pool forgets the paint of its last strand.
            std::copy_n(stockColors_.begin(), stockColorCount_, mesh->colors32.begin());
            mesh->MarkChanged();
        }
    }
    const float v = engine::Random::value();
    // Bubbles are sized for the head: the customer is drawn larger than a unit head, and foam
    // sized in world units would shrink to specks on it.
    const float drawnSize = std::abs(DrawnScale(hair));
    // The random factor runs from 0.4 to 1.1. With v = 0.5 and a drawn scale of 2 the size is 0.65
    // + 0.1 = 0.75, times 2, or 1.5; a mirrored strand's negative scale counts by its absolute
    // value.
    firstScale = (0.4f + 0.7f * v) * drawnSize;
    transform()->SetLocalScale({firstScale, firstScale, 1.0f});
    zOffset = 0.009f + 0.0001f * engine::Random::value();
    Follow();
}

void ShampooParticle::Follow() {
    // A strand that went away (its character left) leaves the bubble where it was.
    Hair* h = objectToFollow.Get();
    GameObject* planeObject = plane();
    if (!h || !h->customLineRenderer || !planeObject) return;
    const auto& points = h->customLineRenderer->m_Points;
    if (points.empty()) return;
    // The ribbon can have fewer points now than when the bubble was made; the bubble then moves to
    // the last one instead of reading past the end.
    const int k = std::clamp(pointIndex, 0, int(points.size()) - 1);
    Vector3 at = h->transform()->TransformPoint(points[std::size_t(k)].position);
    // The strand's own depth is replaced, not added to. With zOffset at 0.009, a front bubble lies
    // at z = 0.099 and a back-hair one at -0.031.
    at.z = zOffset + kFrontZ - (h->isBackHair ? kBackHairDrop : 0.0f);
    planeObject->transform()->SetPosition(at);
}

engine::Sequence ShampooParticle::Die() {
    // Each bubble draws its own delay of up to half a second, so foam killed in one call does not
    // vanish all at once. About one bubble in ten also bursts.
    co_await engine::Seconds(0.5f * engine::Random::value());
    GameObject* planeObject = plane();
    if (engine::Random::value() > 0.9f && planeObject)
        if (auto prefab = engine::Resources::Load<engine::Prefab>(kBurstPath))
            if (GameObject* burst = engine::Instantiate(prefab)) {
                burst->transform()->SetPosition(planeObject->transform()->position());
                engine::Destroy(burst, kBurstSeconds);
            }
    if (engine::Animation* anim = planeAnimation()) anim->Play(kDestroyClip);
    // The object must stay active while the destroy clip plays; ReturnToPool would switch it off
    // at once.
    co_await engine::Seconds(kDyingSeconds);
    killed = true;
    ReturnToPool();
}

void ShampooParticle::ReturnToPool() {
    objectToFollow = nullptr;
    auto& pool = Pool();
    // Null entries count towards the limit too, until Spawn pops them. A bubble that finds the
    // list full is destroyed instead of kept.
    if (pool.size() >= kPoolLimit) {
        engine::Destroy(gameObject());
        return;
    }
    pool.emplace_back(this);
    gameObject()->SetActive(false);
}

engine::Animation* ShampooParticle::planeAnimation() const {
    GameObject* planeObject = plane();
    return planeObject ? planeObject->GetComponent<engine::Animation>() : nullptr;
}

engine::Mesh* ShampooParticle::planeMesh() const {
    GameObject* planeObject = plane();
    auto* filter =
        planeObject ? planeObject->GetComponentInChildren<engine::MeshFilter>(true) : nullptr;
    return filter ? filter->mesh.get() : nullptr;
}

}  // namespace game
