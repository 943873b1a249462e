/*
 * Keeps a registry of live cameras and converts between screen pixels, viewport fractions and
 * world points. The conversions share pixelRect, which scales the normalised rect by the target's
 * size, and the transform's pose without its scale. Picking and projection both rest on them, so a
 * change to pixelRect or aspect moves both.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/game_object.h"

namespace engine {

Camera::Camera() {
    registryIndex_ = registry_.size();
    registry_.push_back(this);
}

// Removes in constant time: the last camera moves into this one's slot and takes over its index.
// If this is the last one, it is written onto itself and then popped.
Camera::~Camera() {
    Camera* last = registry_.back();
    registry_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry_.pop_back();
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

int Camera::targetWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width();
}

int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    const float w = float(targetWidth()), h = float(targetHeight());
    return Rect(rect.x * w, rect.y * h, rect.width * w, rect.height * h);
}

int Camera::pixelWidth() const {
    // Rounds to nearest but never below 1, so aspect cannot divide by zero: a width of 0.3 gives
    // 1.
    return std::max(1, int(pixelRect().width + 0.5f));
}

int Camera::pixelHeight() const {
    return std::max(1, int(pixelRect().height + 0.5f));
}

float Camera::aspect() const {
    return float(pixelWidth()) / float(pixelHeight());
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(Radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Position and rotation only: a scaled parent does not stretch the view.
    return matrix::TRS(transform()->position(), transform()->rotation(), Vector3(1.0f));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return matrix::Inverse(cameraToWorldMatrix());
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const {
    const Rect px = pixelRect();
    // Maps the viewport to -1..1: with px.x 0 and width 800, x 600 gives 0.5.
    const float nx = (p.x - px.x) / px.width * 2.0f - 1.0f;
    const float ny = (p.y - px.y) / px.height * 2.0f - 1.0f;
    Vector3 view;
    if (orthographic) {
        view = Vector3(nx * orthographicSize * aspect(), ny * orthographicSize, -p.z);
    } else {
        // Half the view height at distance z is tan(fov / 2) * z: about 5.77 at 60 degrees and z
        // 10.
        const float t = std::tan(Radians(fieldOfView) * 0.5f);
        view = Vector3(nx * t * aspect() * p.z, ny * t * p.z, -p.z);
    }
    return matrix::MultiplyPoint3x4(cameraToWorldMatrix(), view);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Vector3 view = matrix::MultiplyPoint3x4(worldToCameraMatrix(), worldPoint);
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // In perspective, w is 0 for a point in the camera's own plane; a tiny value keeps the
    // divisions defined.
    if (clip.w == 0.0f) clip.w = 1e-6f;
    return Vector3(clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    const Rect px = pixelRect();
    return Vector3(px.x + v.x * px.width, px.y + v.y * px.height, v.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 a = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, nearClipPlane));
    const Vector3 b = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, nearClipPlane + 1));
    return Ray(a, b - a);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : registry_) {
        if (!c->isActiveAndEnabled() || !c->gameObject()->CompareTag("MainCamera")) continue;
        // On equal depth the earlier registry entry stays, and destroying cameras can change that
        // order.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

}  // namespace engine
