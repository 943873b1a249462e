/*
 * Turns a list of points into a flat ribbon mesh, rebuilt lazily. Edits to the points only set
 * dirty_; GetDrawMesh does the rebuild when the mesh is next asked for, so several edits in
 * between cost one build. The trail works on the same point list, dropping old points and adding
 * new ones in LateUpdate, and leaves the mesh building to its base class.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// Builds the ribbon into mesh: two vertices per point, offset across the mean direction of the
// point's segments in the xy-plane.
void BuildRibbon(const std::vector<Vector3>& p, const LineRenderer& line, Mesh& mesh) {
    const std::size_t n = p.size();
    mesh.vertices.resize(n >= 2 ? n * 2 : 0);
    mesh.colors32.resize(mesh.vertices.size());
    mesh.uv.resize(mesh.vertices.size());
    mesh.triangles.resize(n >= 2 ? (n - 1) * 6 : 0);
    // A single point has no segment, and t below would divide by zero. The arrays are already
    // empty here, so the version must still move on.
    if (n < 2) {
        mesh.MarkChanged();
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        // An inner point adds the unit directions of both its segments, so their lengths don't
        // matter: a turn from +x to +y gives (1, 1), and side becomes about (-0.71, 0.71). End
        // points have one segment.
        Vector3 dir(0.0f);
        if (i + 1 < n) dir += Normalized(p[i + 1] - p[i]);
        if (i > 0) dir += Normalized(p[i] - p[i - 1]);
        Vector3 side = Normalized(Vector3(-dir.y, dir.x, 0.0f));
        // The directions cancel where the line doubles back, and have no xy part where it runs
        // along z; a zero side would pinch the ribbon to nothing.
        if (side == Vector3(0.0f)) side = Vector3(0, 1, 0);
        // t runs by point index, not by distance. Widths 0.1 to 0.3 with multiplier 2 give 0.5 * 2
        // * 0.2 = 0.2 at t = 0.5.
        const float half =
            0.5f * line.widthMultiplier * LerpUnclamped(line.startWidth, line.endWidth, t);
        mesh.vertices[2 * i] = p[i] - side * half;
        mesh.vertices[2 * i + 1] = p[i] + side * half;
        const Color32 c = Color::Lerp(line.startColor, line.endColor, t);
        mesh.colors32[2 * i] = mesh.colors32[2 * i + 1] = c;
        mesh.uv[2 * i] = {t, 0.0f};
        mesh.uv[2 * i + 1] = {t, 1.0f};
        if (i + 1 < n) {
            const auto v = std::uint32_t(2 * i);
            std::uint32_t* tri = &mesh.triangles[i * 6];
            // Both triangles wind counter-clockwise seen from +z; for i = 1 they are (2, 4, 3) and
            // (3, 4, 5).
            tri[0] = v;
            tri[1] = v + 2;
            tri[2] = v + 1;
            tri[3] = v + 1;
            tri[4] = v + 2;
            tri[5] = v + 3;
        }
    }
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}
}  // namespace

LineRenderer::LineRenderer() {
    mesh_.name = "Line";
}

// Points that remain keep their positions, added ones start at the origin, and a negative count
// empties the line.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(std::size_t(std::max(count, 0)), Vector3(0.0f));
    dirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[std::size_t(index)] = position;
    dirty_ = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return positions_[std::size_t(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    positions_.assign(positions.begin(), positions.end());
    dirty_ = true;
}

const Mesh* LineRenderer::GetDrawMesh() {
    if (dirty_) {
        BuildRibbon(positions_, *this, mesh_);
        dirty_ = false;
    }
    return positions_.size() >= 2 ? &mesh_ : nullptr;
}

Matrix4x4 LineRenderer::GetDrawMatrix() const {
    return useWorldSpace ? Matrix4x4(1.0f) : transform()->localToWorldMatrix();
}

void TrailRenderer::Clear() {
    positions_.clear();
    times_.clear();
    dirty_ = true;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    std::size_t expired = 0;
    // Points are appended in time order, so the scan stops at the first one young enough. With
    // time = 5 and now = 12, stamps 6, 6.5 and 8 give two expired.
    while (expired < times_.size() && now - times_[expired] > time)
        ++expired;
    if (expired > 0) {
        // positions_ and times_ pair up by index, so both lose the same entries.
        positions_.erase(positions_.begin(), positions_.begin() + std::ptrdiff_t(expired));
        times_.erase(times_.begin(), times_.begin() + std::ptrdiff_t(expired));
        dirty_ = true;
    }
    // Comes after the expiry, so a trail that stopped emitting still fades away.
    if (!emitting) return;
    const Vector3 here = useWorldSpace ? transform()->position() : Vector3(0.0f);
    if (positions_.empty() || Distance(positions_.back(), here) >= minVertexDistance) {
        positions_.push_back(here);
        times_.push_back(now);
        dirty_ = true;
    } else if (positions_.back() != here) {
        // The head follows the object between recorded points.
        positions_.back() = here;
        dirty_ = true;
    }
}

}  // namespace engine
