/*
 * Exercises the static Resources calls: assets come from registered makers, prefabs from
 * registered builders, and text from files in search folders. The asset makers count their calls,
 * which is how the tests tell a cached object from one built again. Registrations and search
 * folders are reached through static functions rather than a local object, so the tests use
 * distinct asset paths and the file test clears its folders when it is done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "tests/support/temp_path.h"

namespace {

using engine::Resources;

struct Thing {
    int value = 0;
};

TEST(ResourcesTest, LoadsRegisteredAssetsAndGivesEmptyForUnknownPaths) {
    int made = 0;
    Resources::RegisterMaker<Thing>("Test/thing", [&] {
        ++made;
        return std::make_shared<Thing>(Thing{5});
    });
    EXPECT_EQ(Resources::Load<Thing>("Test/nothing"), nullptr);
    EXPECT_EQ(Resources::Load<engine::TextAsset>("Test/thing"), nullptr) << "typed by path";
    {
        auto a = Resources::Load<Thing>("Test/thing");
        auto b = Resources::Load<Thing>("Test/thing");
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->value, 5);
        EXPECT_EQ(made, 1) << "made at first use, then cached";
        // Handles a and b still share the asset here, so the unload has to pass it over.
        Resources::UnloadUnusedAssets();
        EXPECT_EQ(made, 1) << "kept while in use";
    }
    // Both handles ended with the block above, leaving the cache without outside users; the asset
    // is dropped and the next Load runs the maker a second time.
    Resources::UnloadUnusedAssets();
    Resources::Load<Thing>("Test/thing");
    EXPECT_EQ(made, 2);

    int slowMade = 0;
    Resources::RegisterMaker<Thing>(
        "Test/slow",
        [&] {
            ++slowMade;
            return std::make_shared<Thing>(Thing{7});
        },
        Resources::WhenUnused::Keep);
    // The returned handle dies at the end of this statement, so the Keep flag alone carries the
    // asset through the unload that follows.
    Resources::Load<Thing>("Test/slow");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::Load<Thing>("Test/slow")->value, 7);
    EXPECT_EQ(slowMade, 1) << "an asset kept when unused is not made again";
}

TEST(ResourcesTest, InstantiateBuildsAFreshTreeEachTime) {
    engine::HeadlessHarness harness;
    Resources::RegisterPrefab("Test/prefab", [] {
        auto* root = engine::GameObject::Create("root");
        engine::GameObject::Create("child", root->transform());
        return root;
    });
    auto prefab = Resources::Load<engine::Prefab>("Test/prefab");
    auto* parent = engine::GameObject::Create("parent");
    auto* a = engine::Instantiate(prefab, parent->transform());
    auto* b = engine::Instantiate(prefab);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_NE(b->transform()->Find("child"), nullptr);
}

TEST(ResourcesTest, ReadsDataFilesFromSearchFoldersOnly) {
    namespace fs = std::filesystem;
    fs::path dir = tress_test::UniqueTempPath("tress-resources");
    fs::create_directories(dir / "HairCuts");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // first Load.
    std::ofstream(dir / "HairCuts" / "pako1.txt", std::ios::binary) << "abc";
    std::ofstream(dir / "secret.txt", std::ios::binary) << "no";
    // The trailing `/..` makes this folder mean dir itself, so HairCuts/pako1 is found as
    // dir/HairCuts/pako1.txt although the request has no extension.
    Resources::AddSearchFolder((dir / "HairCuts").string() + "/..");
    auto text = Resources::Load<engine::TextAsset>("HairCuts/pako1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "abc");
    EXPECT_EQ(Resources::Load<engine::TextAsset>("HairCuts/../../secret"), nullptr);
    Resources::ClearSearchFolders();
    fs::remove_all(dir);
}

}  // namespace
