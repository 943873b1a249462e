#pragma once
// LineRenderer: a flat ribbon through N positions, facing the viewer (+z), with a width and a
// colour that run from start to end. TrailRenderer: a ribbon along the path its object moved
// over the last `time` seconds. Both rebuild their mesh only when something changed.
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer();

    bool useWorldSpace = true;  // false: positions are in the object's local space
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    // Width, colour or useWorldSpace changed: rebuild before the next draw.
    void MarkDirty() { dirty_ = true; }

    const Mesh* GetDrawMesh() override;
    Matrix4x4 GetDrawMatrix() const override;

protected:
    std::vector<Vector3> positions_;
    Mesh mesh_;
    bool dirty_ = true;
};

class TrailRenderer : public LineRenderer {
public:
    float time = 5.0f;               // seconds a point stays
    float minVertexDistance = 0.1f;  // world units between recorded points
    bool emitting = true;

    void Clear();

protected:
    void LateUpdate() override;

private:
    std::vector<float> times_;  // game time each position was recorded
};

}  // namespace engine
