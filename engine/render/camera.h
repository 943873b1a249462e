#pragma once
// Camera: draws the renderers whose layer is in its culling mask, perspective or orthographic,
// into the screen or its target texture. Enabled cameras render every frame in depth order (lower
// first); Render() draws once on demand, enabled or not. Looks along its local -z.
// Screen points are pixels with a bottom-left origin; z is the distance in front of the camera.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ray.h"
#include "engine/render/rect.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClearFlags : std::uint8_t { SolidColor, Depth, Nothing };

class BackgroundCache;

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // lower renders first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n = layer n
    std::shared_ptr<RenderTexture> targetTexture;
    Rect rect{0, 0, 1, 1};  // normalised viewport of the target
    // Drawing to the whole screen: keep the renderers marked background in a cached picture
    // while they stay still (background_cache.h).
    bool cacheBackground = false;
    std::shared_ptr<BackgroundCache> backgroundCache;  // render pipeline only

    // Draws now into the target (or the screen), whether enabled or not.
    void Render();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Rect pixelRect() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;

    // The enabled camera tagged "MainCamera" (the lowest depth of several), or null.
    static Camera* main();
    // Every camera alive, in no particular order.
    static const std::vector<Camera*>& all() { return registry_; }

private:
    int targetWidth() const;
    int targetHeight() const;

    std::size_t registryIndex_ = 0;
    static inline std::vector<Camera*> registry_;
};

}  // namespace engine
