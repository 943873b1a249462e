#include "game/salon/custom_line_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/common/shared_game_state.h"

namespace game {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

CustomLineRenderer::CustomLineRenderer()
    : m_Mesh(std::make_shared<engine::Mesh>()),
      vertexCount(SharedGameState::Instance().numberOfPointsPerHair) {
    m_Points.resize(std::size_t(vertexCount));
    m_Across.assign(std::size_t(vertexCount), Vector2(-1.0f, 1.0f));
    textureDy = kCellHeight / float(vertexCount - 1);
}

void CustomLineRenderer::Awake() {
    if (auto* filter = GetComponent<engine::MeshFilter>()) filter->mesh = m_Mesh;
    if (!mat)
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) mat = renderer->material;
}

void CustomLineRenderer::SetVertexCount(int /*aCount*/) {
    const int n = vertexCount;
    engine::Mesh& mesh = *m_Mesh;
    mesh.vertices.assign(std::size_t(2 * n), Vector3(0.0f));
    m_Indices.assign(std::size_t(6 * n), 0);
    mesh.uv.assign(std::size_t(2 * n), Vector2(0.0f));
    mesh.colors32.assign(std::size_t(2 * n), Color32(0, 0, 0, 0));
    for (int k = 0; k < n; ++k) {
        if (k < n - 1) {
            // The two triangles wind opposite ways, so the material must not cull back faces.
            const std::int32_t a = 2 * k;
            std::int32_t* t = &m_Indices[std::size_t(6 * k)];
            t[0] = a, t[1] = a + 1, t[2] = a + 2;
            t[3] = a + 1, t[4] = a + 2, t[5] = a + 3;
        }
        const float along = float(k) / float(n - 1);
        mesh.uv[std::size_t(2 * k)] = Vector2(along, 0.0f);
        mesh.uv[std::size_t(2 * k + 1)] = Vector2(along, 1.0f);
        mesh.colors32[std::size_t(2 * k)] = m_Points[std::size_t(k)].color;
        mesh.colors32[std::size_t(2 * k + 1)] = m_Points[std::size_t(k)].color;
    }
    mesh.triangles.assign(m_Indices.begin(), m_Indices.end());
    mesh.MarkChanged();
}

void CustomLineRenderer::SetColor(int aIndex, Color32 aColor) {
    m_Points[std::size_t(aIndex)].color = aColor;
    auto& c = colors();
    const std::size_t v = std::size_t(indexOffset + 2 * aIndex);
    c[v] = aColor;
    c[v + 1] = aColor;
}

void CustomLineRenderer::SetColor(Color32 aStart, Color32 aMiddle1, Color32 aMiddle2,
                                  Color32 aEnd) {
    const int n = vertexCount;
    lerpFrom(aStart, aMiddle1, 0, n / 3);
    lerpFrom(aMiddle1, aMiddle2, n / 3, (2 * n) / 3);
    lerpFrom(aMiddle2, aEnd, (2 * n) / 3, n);
}

void CustomLineRenderer::lerpFrom(Color32 fromColor, Color32 toColor, int startIndex,
                                  int lastIndex) {
    // A range of a single point (very short ribbons) takes the first colour instead of 0 / 0.
    const int steps = lastIndex - startIndex - 1;
    for (int i = startIndex; i < lastIndex; ++i) {
        const float t = steps > 0 ? float(i - startIndex) / float(steps) : 0.0f;
        SetColor(i, Color32::Lerp(fromColor, toColor, t));
    }
}

void CustomLineRenderer::UpdateMesh() {
    // The side of segment s is s x (0, 0, 1) = (s.y, -s.x, 0): a strand lies in its xy-plane, so
    // the sums stay 2D. Directions use the engine's Normalized rule (zero below 1e-5 instead of
    // NaN), so the vertices of a zero-length segment fall onto its point.
    auto unit = [](float x, float y) {
        const float len = std::sqrt(x * x + y * y);
        return len > 1e-5f ? Vector2(x / len, y / len) : Vector2(0.0f);
    };
    const int n = vertexCount;
    const CustomLineVertex* points = m_Points.data();
    Vector3* out = vertices().data() + indexOffset;
    const Vector2* across = m_Across.data();
    Vector2 mPrev(0.0f), mk(0.0f);
    for (int k = 0; k < n - 1; ++k) {
        const Vector3& pk = points[k].position;
        const Vector3& next = points[k + 1].position;
        mk = unit(next.y - pk.y, pk.x - next.x);
        const Vector2 side = unit(mPrev.x + mk.x, mPrev.y + mk.y) * width;
        out[2 * k] = pk + Vector3(side * across[k].x, 0.0f);
        out[2 * k + 1] = pk + Vector3(side * across[k].y, 0.0f);
        mPrev = mk;
    }
    // The last point takes its own segment's side, which is the last mk.
    const Vector3& last = points[n - 1].position;
    const Vector2 side = mk * width;
    out[2 * n - 2] = last + Vector3(side * across[n - 1].x, 0.0f);
    out[2 * n - 1] = last + Vector3(side * across[n - 1].y, 0.0f);
}

void CustomLineRenderer::SetAcross(int point, Vector2 across, bool& moved) {
    Vector2& at = m_Across[std::size_t(point)];
    moved = moved || at != across;
    at = across;
}

float CustomLineRenderer::TaperAt(int point, int pointCount, int frame, bool cutEnd) {
    // Full width over the first half, then narrowing smoothly towards the tip's width; a natural
    // tip closes over its last 28 % like a rounded point (not quite to nothing: the shader
    // softens what is left), a cut end bevels the corners of its last rung.
    const float t = pointCount > 1 ? float(point) / float(pointCount - 1) : 0.0f;
    const float e = std::clamp((t - 0.5f) / 0.5f, 0.0f, 1.0f);
    const bool coil = frame >= kFirstCoilFrame && frame < 64;
    const float tip = cutEnd ? kCutEndWidth : coil ? kCoilTipWidth : kTipWidth;
    float closing = 1.0f;
    if (cutEnd) {
        if (point == pointCount - 1) closing = 0.6f;
    } else {
        const float c = std::clamp((t - 0.72f) / 0.28f, 0.0f, 1.0f);
        closing = std::max(std::sqrt(1.0f - c * c), 0.12f);
    }
    return ReachOf(frame) * closing * (1.0f - (1.0f - tip) * e * e * (3.0f - 2.0f * e));
}

float CustomLineRenderer::ReachOf(int frame) {
    // A straight or wavy lock: its radius and swing as the shader draws them, and room for the
    // soft edge. Coils and frizz use the whole width. (The strand shader works the same share
    // out for itself: change both together.)
    if (frame < 0 || frame >= kFirstCoilFrame) return kFullReach;
    const float amount = float(frame) / 63.0f;
    const float radius = 0.86f - 0.42f * amount;
    const float k = std::clamp(amount / 0.35f, 0.0f, 1.0f);
    const float swing =
        frame < kFirstWaveFrame ? 0.0f : (1.0f - radius - 0.05f) * k * k * (3.0f - 2.0f * k);
    return std::min(kFullReach, radius + swing + 0.08f);
}

int CustomLineRenderer::ShownFrame(int frame, float wetLook) {
    const float keep = 1.0f - kWetLoosening * std::clamp(wetLook, 0.0f, 1.0f);
    const int first = frame >= 64 ? 64 : 0;  // frizz frames loosen towards the first frizz one
    return first + int(float(frame - first) * keep + 0.5f);
}

void CustomLineRenderer::updateCurls() {
    const int shown = ShownFrame(index, wetLook);
    const float slim = 1.0f - kWetSlimming * std::clamp(wetLook, 0.0f, 1.0f);
    const int column = shown % 32;
    const int row = (shown / 32) % 8;
    const float left = float(column) * kCellWidth;
    // Rows count from the top; the root sits at the bottom of its cell.
    const float bottom = 1.0f - kCellHeight - kCellHeight * float(row);
    Vector2* out = uv().data() + indexOffset;
    bool moved = false;
    for (int i = 0; i < vertexCount; ++i) {
        const float v = bottom + textureDy * float(i);
        // Towards the tip the ribbon narrows, and its texture coordinates with it, so they stay
        // an even ramp across the ribbon (a narrowed quad with full-cell coordinates would bend
        // every line the shader draws along the strand at its diagonal).
        const float taper = TaperAt(i, vertexCount, shown, cutEnd);
        const float half = 0.5f * kCellWidth * taper;
        const float middle = left + 0.5f * kCellWidth + (cutEnd ? kCutEndU : 0.0f);
        // The cell's right side on the minus side, its left side on the plus side (the other
        // way round when flipped).
        out[2 * i] = Vector2(flipped ? middle - half : middle + half, v);
        out[2 * i + 1] = Vector2(flipped ? middle + half : middle - half, v);
        SetAcross(i, Vector2(-taper, taper) * slim, moved);
    }
    if (moved) UpdateMesh();
}

void CustomLineRenderer::SetShavedFrame(int frame) {
    cutEnd = false;  // stubble has no cut end, and hair grows back from it with natural tips
    bool moved = false;
    for (int i = 0; i < vertexCount; ++i)
        SetAcross(i, Vector2(-1.0f, 1.0f), moved);
    if (moved) UpdateMesh();
    Vector2* out = uv().data() + indexOffset;
    if (isInvisible) {
        for (int v = 0; v < 2 * vertexCount; ++v)
            out[v] = Vector2(0.0f);
        return;
    }
    // Hair shaved and regrown many times asks for frames past the strip: it keeps the last.
    frame = std::clamp(frame, 0, kStubbleFrames - 1);
    // Just inside the cell, as the locks keep: on an edge a u names two cells, and the first
    // cell's left edge at the root is the razored texel (0, 0), which the shader moves out of
    // view, stretching the stubble's first quad across the screen.
    const float inset = 0.5f * (1.0f - kFullReach) * kCellWidth;
    const float left = float(frame) * kCellWidth + inset;
    const float right = float(frame + 1) * kCellWidth - inset;
    for (int j = 0; j < vertexCount; ++j) {
        const float v = float(j) * kCellWidth / float(vertexCount);
        out[2 * j] = Vector2(flipped ? left : right, v);
        out[2 * j + 1] = Vector2(flipped ? right : left, v);
    }
}

void CustomLineRenderer::UseSharedMesh(std::shared_ptr<engine::Mesh> merged, int offset) {
    m_Mesh = std::move(merged);
    indexOffset = offset;
}

}  // namespace game
