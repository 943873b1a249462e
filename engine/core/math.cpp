/*
 * Implements the larger vector, quaternion, matrix and colour helpers on top of glm. Angles go in
 * and come out in degrees and turn into radians only around the trigonometry. Interpolation clamps
 * t to 0..1, and zero-length axes or malformed hex text get a defined result (identity, white).
 */
#include "engine/core/math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Returns the target itself once it is in reach, so repeated calls end exactly on it: from 0 to 10
// in steps of 3 gives 3, 6, 9, 10.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len < kEpsilon) return target;
    return current + d / len * maxDistance;
}

Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

Vector2 Normalized(const Vector2& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector2(0.0f);
}

namespace quaternion {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalized(axis);
    if (n == Vector3(0.0f)) return Identity();
    return glm::angleAxis(Radians(degrees), n);
}

// The rightmost factor acts first; EulerAngles relies on this order.
Quaternion Euler(const Vector3& d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can land on 360 or just under it; this folds such noise to 0.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 EulerAngles(const Quaternion& qIn) {
    // Decompose R = Ry * Rx * Rz.
    Quaternion q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);  // column-major: m[col][row]
    float sinX = -m[2][1];            // row 1, col 2
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = Clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put everything into y
        // Near x = 90 or 270 degrees, y and z turn about the same axis, and only their combination
        // can be recovered.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(Degrees(x)), Wrap360(Degrees(y)), Wrap360(Degrees(z))};
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped. A dot of 0.7071 gives 2 * 45 = 90
    // degrees.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return d >= 1.0f - 1e-6f ? 0.0f : Degrees(2.0f * std::acos(Clamp(d, -1.0f, 1.0f)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and a maximum of 30, t is 1/3; the min prevents overshooting.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == Vector3(0.0f)) return Identity();
    return glm::quatLookAtLH(f, up);
}

}  // namespace quaternion

namespace matrix {
// Builds translation * rotation * scale: scaling the rotation's columns makes the scale act first,
// along the object's own axes.
Matrix4x4 TRS(const Vector3& p, const Quaternion& r, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.0f);
    return m;
}
}  // namespace matrix

Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

Color Color::FromHex(const char* hex) {
    if (!hex) return White();
    if (*hex == '#') ++hex;
    std::size_t n = std::strlen(hex);
    if (n != 6 && n != 8) return White();
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        char part[3] = {hex[i * 2], hex[i * 2 + 1], 0};
        char* end = nullptr;
        v[i] = unsigned(std::strtoul(part, &end, 16));
        // strtoul stops at a non-hex character: for "1G" end sits at part + 1 and the result is
        // white.
        if (end != part + 2) return White();
    }
    return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

// Rounds, then clamps before narrowing, so 0.5 gives 128 and 1.2 gives 255 instead of wrapping.
static std::uint8_t ToByte(float f) {
    long v = std::lround(f * 255.0f);
    return std::uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) {
    t = Clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        // Truncates where ToByte rounds: halfway from 0 to 255 is 127.
        return std::uint8_t(float(p) + (float(q) - float(p)) * t);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

}  // namespace engine
