/*
 * Casts rays at box and sphere colliders and checks which object is hit, where and how far away.
 * Scene-wide casts pick the nearest enabled collider that passes the layer mask, while casts on a
 * single collider test its shape alone. Most rays start at z = 10 and run along -z, so a distance
 * is 10 minus the z of the surface. Tests reuse the same spots in space, so they rely on no
 * collider surviving from one test into the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::LayerBit;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::SphereCollider;
using engine::Vector3;

// A camera-like ray from z = 10 looking along -z, as the touch code casts them.
Ray DownTheZAxis(float x = 0.0f, float y = 0.0f) {
    return Ray({x, y, 10.0f}, {0, 0, -1});
}

// Relies on the collider's default size of one unit centred on the object: a box at z = 3 has its
// front face at z = 3.5.
GameObject* Box(const char* name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(position);
    go->SetLayer(layer);
    go->AddComponent<BoxCollider>();
    return go;
}

TEST(PhysicsTest, RaycastGivesTheNearestHitWithPointAndDistance) {
    engine::HeadlessHarness harness;
    Box("far", {0, 0, 0});
    GameObject* near = Box("near", {0, 0, 3});
    // Closer to the ray's start than the others but spanning x from 4.5 to 5.5, so a search that
    // compared depth alone would wrongly choose it.
    Box("beside", {5, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(DownTheZAxis(), hit));
    EXPECT_EQ(hit.gameObject, near);
    EXPECT_EQ(hit.collider, near->GetComponent<BoxCollider>());
    // From z = 10 to the front face at z = 3.5 is 6.5, and the normal points back towards the
    // ray's origin.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-5f);
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-5f);
    EXPECT_FALSE(Physics::Raycast(DownTheZAxis(2.0f, 0.0f), hit)) << "misses everything";
}

TEST(PhysicsTest, LayersMasksDistanceAndTheIgnoredLayer) {
    engine::HeadlessHarness harness;
    // The front faces lie at z = 3.5, 0.5 and -3.5, so the three boxes are 6.5, 9.5 and 13.5 away.
    // The maximum distance is inclusive: 9.5 reaches the second box and 9 does not.
    GameObject* head = Box("head", {0, 0, 3}, engine::kIgnoreRaycastLayer);
    GameObject* toolArea = Box("toolArea", {0, 0, 0}, 10);
    GameObject* accessory = Box("accessory", {0, 0, -4}, 9);
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        GameObject* expected;
    };
    const Case cases[] = {
        {"default casts pass through layer 2", engine::kInfinity, engine::kDefaultRaycastLayers,
         toolArea},
        {"an explicit mask may include layer 2", engine::kInfinity, engine::kAllLayers, head},
        {"one layer only", 100.0f, LayerBit(9), accessory},
        {"two layers", 100.0f, LayerBit(9) | LayerBit(10), toolArea},
        {"too short to reach layer 10", 9.0f, LayerBit(10), nullptr},
        {"just long enough", 9.5f, LayerBit(10), toolArea},
        {"a layer nobody is on", engine::kInfinity, LayerBit(11), nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(DownTheZAxis(), hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << c.what;
        // The hit is read only after a successful cast, since a miss gives no object to compare.
        if (found) {
            EXPECT_EQ(hit.gameObject, c.expected) << c.what;
        }
    }
}

TEST(PhysicsTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
    engine::HeadlessHarness harness;
    GameObject* front = Box("front", {0, 0, 3});
    GameObject* back = Box("back", {0, 0, 0});
    RaycastHit hit;
    front->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(DownTheZAxis(), hit));
    EXPECT_EQ(hit.gameObject, back);
    // Casting on the collider itself respects the enabled flag too, not just the scene-wide
    // search.
    EXPECT_FALSE(front->GetComponent<BoxCollider>()->Raycast(DownTheZAxis(), hit));
    back->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(DownTheZAxis(), hit));
    // Enabled again first, so the final miss is due to the destruction and not to the flag; the
    // back box is still inactive.
    front->GetComponent<BoxCollider>()->SetEnabled(true);
    engine::DestroyImmediate(front);
    EXPECT_FALSE(Physics::Raycast(DownTheZAxis(), hit)) << "a destroyed collider is gone";
}

TEST(PhysicsTest, CollidersFollowTheirTransformsRotationAndScale) {
    engine::HeadlessHarness harness;
    GameObject* parent = GameObject::Create("parent");
    // The parent's scale must reach the child's collider, giving world half sizes of 4, 0.2 and
    // 0.2.
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* plank = GameObject::Create("plank", parent->transform());
    auto* box = plank->AddComponent<BoxCollider>(Vector3(0.0f), Vector3(4, 0.2f, 0.2f));
    RaycastHit hit;
    // 4 long, scaled by 2 -> reaches x = 4; a ray at x = 3 hits it.
    EXPECT_TRUE(box->Raycast(DownTheZAxis(3.0f, 0.0f), hit));
    EXPECT_NEAR(hit.distance, 10.0f - 0.2f, 1e-4f);
    // Turned a quarter about z the plank stands upright: x = 3 misses, y = 3 hits.
    plank->transform()->SetLocalEulerAngles({0, 0, 90});
    // No frame is stepped after the turn, so the collider has to use the transform as it stands
    // now.
    EXPECT_FALSE(box->Raycast(DownTheZAxis(3.0f, 0.0f), hit));
    EXPECT_TRUE(box->Raycast(DownTheZAxis(0.0f, 3.0f), hit));
    const engine::Bounds b = box->bounds();
    // The turn swaps the axes of the world bounds: 4 * 2 = 8 along y and 0.2 * 2 = 0.4 along x.
    EXPECT_NEAR(b.size().y, 8.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 0.4f, 1e-4f);
    EXPECT_FALSE(box->Raycast(DownTheZAxis(0.0f, 3.0f), hit, 5.0f)) << "maximum distance";
}

TEST(PhysicsTest, SphereColliderHitsItsSurfaceAndScalesWithTheLargestAxis) {
    engine::HeadlessHarness harness;
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetLocalPosition({1, 0, 0});
    // Uneven on purpose: the sphere stays round and takes the largest factor, so its radius is 0.5
    // * 3 = 1.5.
    ball->transform()->SetLocalScale({1, 3, 1});
    auto* sphere = ball->AddComponent<SphereCollider>(Vector3(0.0f), 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(DownTheZAxis(1.0f, 0.0f), hit));
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
    // This ray passes 1.2 from the centre and hits, while the next passes 1.6 away and misses.
    // With the x scale of 1 the radius would be 0.5 and both would miss.
    EXPECT_TRUE(Physics::Raycast(DownTheZAxis(2.2f, 0.0f), hit)) << "radius 1.5 under scale 3";
    EXPECT_FALSE(Physics::Raycast(DownTheZAxis(2.6f, 0.0f), hit));
    EXPECT_FALSE(sphere->Raycast(Ray({1, 0, 0}, {0, 0, -1}), hit)) << "from inside: no hit";
    // The bounds use the same radius, even along x where the scale is 1.
    EXPECT_NEAR(sphere->bounds().extents.x, 1.5f, 1e-5f);
}

}  // namespace
