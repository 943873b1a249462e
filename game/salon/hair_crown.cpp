/*
 * Tints each crown vertex from the strands rooted nearest to it. Bind does the costly part once:
 * it copies the mesh, records the original colours and their relative brightness, and stores
 * weighted links from vertices to strands. Update then only blends along those links. A link holds
 * a position in the strand list, not the strand itself, so Update must get the list in the same
 * order that Bind saw.
 */
#include "game/salon/hair_crown.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"

namespace game {

using engine::Color32;
using engine::Vector3;

namespace {

float Brightness(Color32 c) {
    return 0.3f * float(c.r) + 0.59f * float(c.g) + 0.11f * float(c.b);
}

// The colour a strand shows near its root: a few points out, past the root blend, with its
// paint and wetness.
Color32 RootSideColour(const Hair& h) {
    // Needs at least one point; a ribbon with fewer than four gives its last one.
    const auto& points = h.customLineRenderer->m_Points;
    return points[std::min<std::size_t>(3, points.size() - 1)].color;
}

}  // namespace

void HairCrown::Clear() {
    mesh_.reset();
    own_.clear();
    shade_.clear();
    links_.clear();
}

void HairCrown::Bind(engine::MeshFilter& crown, const std::vector<engine::Ref<Hair>>& strands) {
    Clear();
    // Without a mesh the crown stays unbound, and Update returns at once.
    if (!crown.mesh) return;
    crown.mesh = std::make_shared<engine::Mesh>(*crown.mesh);
    mesh_ = crown.mesh;
    own_ = mesh_->colors32;
    // Vertices the template left uncoloured count as opaque white, so own_ has one entry per
    // vertex.
    own_.resize(mesh_->vertices.size(), Color32(255, 255, 255, 255));
    // Starting at 1 keeps the division below from hitting zero on an all-black crown.
    float brightest = 1.0f;
    for (Color32 c : own_)
        brightest = std::max(brightest, Brightness(c));
    shade_.resize(own_.size());
    for (std::size_t v = 0; v < own_.size(); ++v)
        shade_[v] = Brightness(own_[v]) / brightest;

    // Roots in the crown's own space, where its vertices are.
    const engine::Transform* space = crown.transform();
    std::vector<Vector3> roots(strands.size());
    std::vector<bool> counts(strands.size(), false);
    for (std::size_t i = 0; i < strands.size(); ++i) {
        const Hair* h = strands[i].Get();
        if (!h || h->isBeard || h->isMustache) continue;
        roots[i] = space->InverseTransformPoint(h->transform()->position());
        counts[i] = true;
    }
    links_.assign(own_.size() * kStrandsPerVertex, Link{});
    for (std::size_t v = 0; v < own_.size(); ++v) {
        Link* best = &links_[v * kStrandsPerVertex];
        const Vector3 at = mesh_->vertices[v];
        for (std::size_t i = 0; i < strands.size(); ++i) {
            if (!counts[i]) continue;
            const float dx = roots[i].x - at.x, dy = roots[i].y - at.y;
            // Depth is ignored. The weight falls off as a bell curve: 1 at the root, about 0.37 at
            // 0.22 units, and under the 0.001 cut-off beyond about 0.58 units.
            const float d = std::sqrt(dx * dx + dy * dy) / kReach;
            const float w = std::exp(-d * d);
            if (w < 1e-3f || w <= best[kStrandsPerVertex - 1].weight) continue;
            // Insert, strongest first.
            int k = kStrandsPerVertex - 1;
            // Weaker links shift down and the last one drops out; on equal weights the earlier
            // strand keeps its place.
            while (k > 0 && best[k - 1].weight < w) {
                best[k] = best[k - 1];
                --k;
            }
            best[k] = Link{int(i), w};
        }
    }
    Update(strands);
}

void HairCrown::Update(const std::vector<engine::Ref<Hair>>& strands) {
    if (!mesh_) return;
    auto& colors = mesh_->colors32;
    if (colors.size() != own_.size()) colors.resize(own_.size());
    bool changed = false;
    for (std::size_t v = 0; v < own_.size(); ++v) {
        const Link* links = &links_[v * kStrandsPerVertex];
        float r = 0, g = 0, b = 0, total = 0, cover = 0, lather = 0;
        for (int k = 0; k < kStrandsPerVertex; ++k) {
            const Link& l = links[k];
            // Links are filled from the front, so the first empty one ends the list.
            if (l.strand < 0 || std::size_t(l.strand) >= strands.size()) break;
            const Hair* h = strands[std::size_t(l.strand)].Get();
            // A destroyed strand adds nothing to total either, so the remaining ones share the
            // full weight.
            if (!h) continue;
            const Color32 c = RootSideColour(*h);
            r += l.weight * float(c.r);
            g += l.weight * float(c.g);
            b += l.weight * float(c.b);
            total += l.weight;
            const bool gone = h->customLineRenderer->isInvisible;
            cover += l.weight * (gone ? 0.0f : h->isShaved ? kStubbleAlpha : 1.0f);
            lather += h->shampooFactor > 0.0f ? l.weight : 0.0f;
        }
        const Color32 own = own_[v];
        Color32 out = own;
        if (total > 0.0f) {
            const float shade = shade_[v] / total;
            const float foam = kLather * lather / total;
            auto channel = [&](float sum) {
                const float c = sum * shade;
                // With full lather foam is 0.7, so a channel at 100 becomes 100 + 150 * 0.7 = 205.
                // Adding 0.5 rounds to the nearest step.
                return std::uint8_t(std::clamp(c + (250.0f - c) * foam, 0.0f, 255.0f) + 0.5f);
            };
            out =
                Color32(channel(r), channel(g), channel(b),
                        std::uint8_t(float(own.a) * std::clamp(cover / total, 0.0f, 1.0f) + 0.5f));
        }
        if (colors[v] != out) {
            colors[v] = out;
            changed = true;
        }
    }
    if (changed) mesh_->MarkChanged();
}

}  // namespace game
