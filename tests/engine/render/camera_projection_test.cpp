// Screen <-> world conversions of both projections, on the null display (1280 x 800).
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(CameraProjectionTest, ScreenAndWorldPointsRoundTrip) {
    engine::HeadlessHarness harness;
    engine::Screen::SetSize(1280, 800);
    for (bool ortho : {false, true}) {
        auto* go = engine::GameObject::Create("cam");
        go->transform()->SetLocalPosition({1, 2, 10});
        // A roll about the viewing axis mixes x and y, so a conversion that ignored the rotation
        // would fail, while the camera still looks along -z.
        go->transform()->SetLocalEulerAngles({0, 0, 15});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = ortho;
        cam->orthographicSize = 3;
        const char* name = ortho ? "orthographic" : "perspective";

        for (Vector3 world : {Vector3(1, 2, 0), Vector3(-2.5f, 0.7f, 1.5f), Vector3(3, -1, -4)}) {
            Vector3 screen = cam->WorldToScreenPoint(world);
            // Screen z is the distance in front of the camera at z = 10, not a 0 to 1 depth: the
            // point at z = -4 gives 14.
            EXPECT_NEAR(screen.z, 10.0f - world.z, 1e-3f) << name;
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f, name);
            // The ray through that screen point passes through the world point.
            engine::Ray ray = cam->ScreenPointToRay(screen);
            // The projection onto the ray gives the nearest point of its line, provided the
            // direction has unit length. That point equals the world point only if the ray passes
            // through it.
            const float along = glm::dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f, name);
        }
        // The centre of the screen is straight ahead; its ray looks along -z.
        ExpectNear(cam->ScreenToWorldPoint({640, 400, 4}), {1, 2, 6}, 1e-4f, name);
        ExpectNear(cam->ScreenPointToRay({640, 400, 0}).direction, {0, 0, -1}, 1e-5f, name);
        // Gone before the next pass creates its own camera.
        engine::DestroyImmediate(go);
    }
}

TEST(CameraProjectionTest, OrthographicSizeIsHalfTheViewHeight) {
    engine::HeadlessHarness harness;
    engine::Screen::SetSize(1280, 800);
    auto* go = engine::GameObject::Create("cam");
    go->transform()->SetLocalPosition({0, 0, 10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // Half the height is 2, and 1280 / 800 = 1.6 makes half the width 3.2. Depth 10 from z = 10
    // lands on z = 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-3.2f, -2, 0}, 1e-4f, "bottom-left");
    ExpectNear(cam->ScreenToWorldPoint({1280, 800, 10}), {3.2f, 2, 0}, 1e-4f, "top-right");
    EXPECT_EQ(engine::Camera::main(), nullptr);  // only a camera tagged MainCamera is main
    go->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), cam);
    // The tag alone is not enough: a disabled camera is passed over.
    cam->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
