/*
 * Computes the world bounds of an oriented box and casts rays against it. The cast moves the ray
 * into local space, where the box is axis-aligned, and narrows an entry and exit distance over the
 * three pairs of faces.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const Vector3 half = size * 0.5f;
    Bounds b(matrix::MultiplyPoint3x4(m, center), Vector3(0.0f));
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i pick the signs: i = 5 gives +x, -y, +z.
        Vector3 corner = center + Vector3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                          (i & 4) ? half.z : -half.z);
        b.Encapsulate(matrix::MultiplyPoint3x4(m, corner));
    }
    return b;
}

float BoxCollider::Intersect(const Ray& ray, Vector3& normal) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) return -1.0f;  // squashed flat
    const Matrix4x4 inv = matrix::Inverse(m);
    // An affine map keeps the ray's parameter, so t found in local space is the world distance
    // along the (unit) world direction.
    const Vector3 o = matrix::MultiplyPoint3x4(inv, ray.origin);
    // Left unnormalised on purpose: at scale 2, a unit box at the origin and a ray from x = -5
    // along +x give o = -2.5 and d = 0.5, so t = 4, the world distance.
    const Vector3 d = matrix::MultiplyVector(inv, ray.direction);
    const Vector3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tEnter = -kInfinity, tExit = kInfinity;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces cannot be divided by d; it misses unless it already runs
        // between them.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return -1.0f;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        float sign = -1.0f;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return -1.0f;
    }
    if (enterAxis < 0 || tEnter < 0.0f) return -1.0f;  // starts inside or behind
    Vector3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    // The inverse transpose keeps the normal perpendicular to the face under uneven scaling.
    normal = Normalized(glm::transpose(glm::mat3(inv)) * localNormal);
    return tEnter;
}

}  // namespace engine
