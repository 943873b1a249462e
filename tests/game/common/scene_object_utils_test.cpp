/*
 * Builds small GameObject trees and runs the two static searches of SceneObjectUtils over them.
 * The tag search appends transforms to the caller's vector, while the name search returns one
 * transform or null. Expected results follow the order in which siblings are created, so
 * reordering the nodes changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/headless_harness.h"
#include "engine/scene/scene.h"
#include "game/common/scene_object_utils.h"

namespace {

using engine::GameObject;
using engine::Transform;
using game::SceneObjectUtils;

GameObject* Node(const char* name, GameObject* parent, const char* tag = "Untagged") {
    GameObject* g = GameObject::Create(name, parent ? parent->transform() : nullptr);
    g->SetTag(tag);
    return g;
}

std::vector<std::string> Names(const std::vector<Transform*>& list) {
    std::vector<std::string> out;
    for (Transform* t : list)
        out.push_back(t->gameObject()->name());
    return out;
}

// root(Hair1) -> a -> a1(Hair1), a2(Hair1, inactive) ; b(Hair1) -> b1(Hair1)
struct Tree {
    // Members are initialised in declaration order, so a parent has to stand above its children;
    // otherwise Node would be handed a pointer that is not set yet.
    GameObject* root = Node("root", nullptr, "Hair1");
    GameObject* a = Node("a", root);
    GameObject* a1 = Node("a1", a, "Hair1");
    GameObject* a2 = Node("a2", a, "Hair1");
    GameObject* b = Node("b", root, "Hair1");
    GameObject* b1 = Node("b1", b, "Hair1");
    Tree() { a2->SetActive(false); }
};

TEST(SceneObjectUtilsTest, TagSearchIsPreOrderAndIncludesInactiveObjects) {
    engine::HeadlessHarness harness;
    Tree tree;
    std::vector<Transform*> found;
    SceneObjectUtils::findChildrenWithTag("Hair1", tree.root->transform(), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"root", "a1", "a2", "b", "b1"}));
    // Appends to what the list already holds.
    SceneObjectUtils::findChildrenWithTag("Hair1", tree.b->transform(), found);
    // Five from the root search plus b and b1 again: repeats are kept.
    EXPECT_EQ(found.size(), 7u);
}

TEST(SceneObjectUtilsTest, NameSearchGivesTheFirstMatchDepthFirst) {
    engine::HeadlessHarness harness;
    Tree tree;
    // a1 lies under a, which comes before b, so a search from the root meets this twin first.
    Node("twin", tree.a1);
    GameObject* laterTwin = Node("twin", tree.b);
    GameObject* first = tree.a1->transform()->children()[0]->gameObject();
    EXPECT_EQ(SceneObjectUtils::findChildNamed("twin", tree.root->transform()), first->transform());
    EXPECT_EQ(SceneObjectUtils::findChildNamed("twin", tree.b->transform()),
              laterTwin->transform());
    // The start node itself is a candidate, not just its descendants.
    EXPECT_EQ(SceneObjectUtils::findChildNamed("root", tree.root->transform()),
              tree.root->transform());
    EXPECT_EQ(SceneObjectUtils::findChildNamed("nobody", tree.root->transform()), nullptr);
}

}  // namespace
