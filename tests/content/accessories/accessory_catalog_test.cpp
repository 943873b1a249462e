/*
 * Builds the registered accessories and checks that what the box hands out can be shown, picked up
 * by a finger and told apart by kind. Both tests start a headless engine, register the accessories
 * and only then load prefabs by the path "Accessories/" plus the name. The first walks the box's
 * slots and measures the instances; the second compares the hat and glasses flags of chosen names
 * with a table.
 */
#include "content/accessories/accessory_catalog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "game/accessories/accessory_holder.h"

namespace {

using engine::GameObject;

TEST(AccessoryCatalogTest, EverySlotHandsOutRealAccessoriesThatFitTheirWell) {
    engine::HeadlessHarness harness;
    content::RegisterAccessories();
    const auto slots = content::AccessoryBoxSlots();
    EXPECT_GE(slots.size(), 5u);
    // A set, because a name standing in two slots must count once when the total is compared with
    // the catalog at the end.
    std::set<std::string> handedOut;
    for (const auto& slot : slots) {
        EXPECT_FALSE(slot.names.empty());
        for (std::string_view name : slot.names) {
            const std::string path = "Accessories/" + std::string(name);
            auto prefab = engine::Resources::Load<engine::Prefab>(path);
            ASSERT_TRUE(prefab) << path;
            GameObject* g = engine::Instantiate(prefab);
            ASSERT_NE(g, nullptr) << path;
            handedOut.insert(std::string(name));
            auto* holder = g->GetComponent<game::AccessoryHolder>();
            ASSERT_NE(holder, nullptr) << path;
            EXPECT_EQ(holder->accessoryName, name);
            EXPECT_LT(holder->minAccessoryScale, holder->maxAccessoryScale) << path;
            EXPECT_TRUE(g->CompareTag("Accessory")) << "the dispatcher leaves it to the box";
            EXPECT_TRUE(g->layer() == 9 || g->layer() == 11) << path;
            auto* collider = g->GetComponent<engine::BoxCollider>();
            ASSERT_NE(collider, nullptr) << path;
            auto* filter = g->GetComponent<engine::MeshFilter>();
            ASSERT_TRUE(filter && filter->mesh && !filter->mesh->vertices.empty()) << path;
            // At its size in the box it fits a well (1 x 0.9), and a finger finds it.
            const engine::Vector3 size = filter->mesh->bounds.size() * holder->minAccessoryScale;
            // Sizes are mesh units times the smallest scale: a mesh 2 wide at scale 0.5 comes to
            // 1.0 and just fits, while 2 high at that scale is over the 0.9 allowed.
            EXPECT_LE(size.x, 1.0f) << path;
            EXPECT_LE(size.y, 0.9f) << path;
            // The touch area is the collider's, not the mesh's, so a thin accessory can still
            // pass: a collider 0.6 wide at scale 0.5 gives just the 0.3 needed.
            EXPECT_GE(collider->size.x * holder->minAccessoryScale, 0.3f) << path;
        }
    }
    EXPECT_GE(handedOut.size(), 16u);
    EXPECT_EQ(handedOut.size(), content::AccessoryNames().size()) << "each one has a slot";
}

TEST(AccessoryCatalogTest, GlassesGoOnTheFaceAndHatsCrownsBandsAndNecklacesOnlyOnAreas) {
    engine::HeadlessHarness harness;
    content::RegisterAccessories();
    struct Case {
        const char* name;
        bool hat, glasses;
    };
    // isHat covers more than hats: the headband and the necklace carry it too, while the bow and
    // the daisy have neither flag.
    for (Case c : {Case{"Sunglasses", false, true}, Case{"RoundGlasses", false, true},
                   Case{"PartyHat", true, false}, Case{"Crown", true, false},
                   Case{"Headband", true, false}, Case{"PearlNecklace", true, false},
                   Case{"BowPink", false, false}, Case{"Daisy", false, false}}) {
        GameObject* g = engine::Instantiate(
            engine::Resources::Load<engine::Prefab>(std::string("Accessories/") + c.name));
        ASSERT_NE(g, nullptr) << c.name;
        auto* holder = g->GetComponent<game::AccessoryHolder>();
        EXPECT_EQ(holder->isHat, c.hat) << c.name;
        EXPECT_EQ(holder->isGlasses, c.glasses) << c.name;
    }
}

}  // namespace
