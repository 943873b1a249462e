/*
 * Makes the lock that drops after a cut and recycles it. Spawn takes an inactive piece from the
 * pool, or creates one when none is left, and StartAnimating copies the ribbon's vertices and
 * starts two tweens, one for the fall and one for the turn. When the fall completes, RemoveMe puts
 * the piece back in the pool or destroys it. The pool is one static list shared by all strands,
 * and a piece is out of it while it falls.
 */
#include "game/salon/hair_cutoff.h"

#include <algorithm>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

using engine::Vector3;

namespace {

// Pieces made in advance or whose fall has ended, kept inactive for the next cut: a stroke
// across a head starts several a frame, and a frame of the stroke must not allocate. A scene
// change destroys them with everything else; their references then read as empty and are
// skipped.
constexpr std::size_t kPoolCapacity = std::size_t(HairCutoff::kPoolSize);
// Reserving the full capacity up front means that adding a piece never reallocates the list, since
// both places that add check the size first.
std::vector<engine::Ref<HairCutoff>>& Pool() {
    static std::vector<engine::Ref<HairCutoff>> pool = [] {
        std::vector<engine::Ref<HairCutoff>> p;
        p.reserve(kPoolCapacity);
        return p;
    }();
    return pool;
}

HairCutoff* TakePooled() {
    auto& pool = Pool();
    // References to destroyed pieces are dropped on the way to the first live one.
    while (!pool.empty()) {
        HairCutoff* piece = pool.back().Get();
        pool.pop_back();
        if (piece) {
            piece->gameObject()->SetActive(true);
            return piece;
        }
    }
    return nullptr;
}

}  // namespace

void HairCutoff::FillPool(int pointsPerStrand) {
    auto& pool = Pool();
    // Dead references would count towards the size and leave the pool short of usable pieces.
    std::erase_if(pool, [](const engine::Ref<HairCutoff>& ref) { return !ref.Get(); });
    // Two ribbon vertices per drawn point: 18 points need 36 vertices and (36 - 2) * 3 = 102
    // indices, within the 108 reserved below.
    const std::size_t vertices = std::size_t(std::max(2 * pointsPerStrand, 0));
    while (pool.size() < kPoolCapacity) {
        engine::GameObject* object = engine::GameObject::Create("HairCutoff");
        auto* piece = object->AddComponent<HairCutoff>();
        piece->MakeParts();
        engine::Mesh& mesh = *piece->mesh_;
        mesh.vertices.reserve(vertices);
        mesh.colors32.reserve(vertices);
        mesh.uv.reserve(vertices);
        mesh.triangles.reserve(3 * vertices);
        object->SetActive(false);
        pool.emplace_back(piece);
    }
}

int HairCutoff::PooledCount() {
    return int(std::count_if(Pool().begin(), Pool().end(),
                             [](const engine::Ref<HairCutoff>& ref) { return ref.Get(); }));
}

// Can be called repeatedly: it creates only what is missing, so a pooled piece keeps its mesh and
// components.
void HairCutoff::MakeParts() {
    if (!mesh_) {
        mesh_ = std::make_shared<engine::Mesh>();
        mesh_->name = "HairCutoff";
    }
    engine::MeshFilter* filter = filter_.Get();
    if (!filter) filter_ = filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->mesh = mesh_;
    engine::MeshRenderer* renderer = renderer_.Get();
    if (!renderer) renderer_ = renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->material = CustomLineRenderer::mat;
}

HairCutoff* HairCutoff::Spawn(Hair& hair, int startIndex) {
    if (!hair.customLineRenderer) return nullptr;
    HairCutoff* piece = TakePooled();
    if (!piece) piece = engine::GameObject::Create("HairCutoff")->AddComponent<HairCutoff>();
    piece->lineRenderer = hair.customLineRenderer;
    piece->startIndex = startIndex;
    piece->StartAnimating();
    return piece;
}

void HairCutoff::StartAnimating() {
    CustomLineRenderer* line = lineRenderer;
    const int n = line->vertexCount;
    indexOffset = line->indexOffset;
    engine::Transform* strand = line->transform();
    // The vertices are copied unchanged, so the object takes on the strand's position and rotation
    // to keep them lined up with the ribbon.
    transform()->SetPosition(strand->position());
    transform()->SetRotation(strand->rotation());

    // A pooled piece refills its mesh: the arrays keep their capacity.
    MakeParts();
    // With 18 points and startIndex 10, 36 - 10 = 26 vertices are copied, giving 24 triangles. A
    // start at 36 gives an empty piece.
    const int m = std::max(2 * n - startIndex, 0);
    const std::size_t from = std::size_t(indexOffset + startIndex);
    const auto& vertices = line->vertices();
    const auto& colors = line->colors();
    const auto& uv = line->uv();
    mesh_->vertices.assign(vertices.begin() + std::ptrdiff_t(from),
                           vertices.begin() + std::ptrdiff_t(from) + m);
    mesh_->colors32.assign(colors.begin() + std::ptrdiff_t(from),
                           colors.begin() + std::ptrdiff_t(from) + m);
    mesh_->uv.assign(uv.begin() + std::ptrdiff_t(from), uv.begin() + std::ptrdiff_t(from) + m);
    // A strip: every three consecutive vertices make a triangle.
    mesh_->triangles.clear();
    for (int i = 0; i + 2 < m; ++i) {
        mesh_->triangles.push_back(std::uint32_t(i));
        mesh_->triangles.push_back(std::uint32_t(i + 1));
        mesh_->triangles.push_back(std::uint32_t(i + 2));
    }
    mesh_->RecalculateBounds();
    mesh_->MarkChanged();

    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    const float r3 = engine::Random::value();
    const Vector3 at = transform()->position();
    // Both path points use this x, so the piece falls straight down, from a start shifted by up to
    // 0.05 either way for random values from 0 to 1.
    const float x = at.x + 0.1f * r2 - 0.05f;
    // The callback holds a reference instead of a raw pointer, so a piece destroyed in mid-fall is
    // skipped.
    engine::Ref<HairCutoff> self(this);
    engine::TweenOptions fall;
    fall.duration = kFallSeconds;
    fall.ease = engine::Ease::QuadOut;
    fall.name = "MoveHair";
    fall.moveToPath = false;
    fall.onComplete = [self] {
        if (HairCutoff* live = self.Get()) live->RemoveMe();
    };
    engine::Tween::MoveAlongPath(gameObject(),
                                 {{x, at.y + 0.01f * r1, at.z}, {x, at.y - kFallDistance, at.z}},
                                 std::move(fall));
    engine::TweenOptions turn;
    turn.duration = kTurnSeconds;
    turn.ease = engine::Ease::QuadIn;
    // A random value of 0.75 turns the piece by 90 degrees, 0.25 by -90.
    engine::Tween::RotateBy(gameObject(), {0.0f, 0.0f, (r3 - 0.5f) * 360.0f}, std::move(turn));
}

void HairCutoff::RemoveMe() {
    if (Pool().size() < kPoolCapacity && filter_.Get() && renderer_.Get()) {
        // The turn may outlast the fall: a paused tween would wait in the pool for ever, and
        // pile up stroke after stroke.
        engine::Tween::StopAll(gameObject());
        gameObject()->SetActive(false);
        Pool().emplace_back(this);
        return;
    }
    // Both the piece and its filter hold the mesh, so each has to let go before it can be freed.
    mesh_.reset();
    if (engine::MeshFilter* f = filter_.Get()) {
        f->mesh.reset();
        engine::Destroy(f);
    }
    if (engine::MeshRenderer* r = renderer_.Get()) engine::Destroy(r);
    engine::Destroy(gameObject());
}

}  // namespace game
