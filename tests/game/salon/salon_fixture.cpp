/*
 * Builds the scene pieces that the salon tests share: a character with tagged strand placeholders,
 * a main camera, and a conversion from world to screen points. The camera has to be made before a
 * screen point is asked for.
 */
#include "tests/game/salon/salon_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/salon/hair_info.h"

namespace salon_test {

using engine::GameObject;

Template MakeTemplate(int hair, int beard, int mustache) {
    Template t;
    t.root = GameObject::Create("Character");
    t.head = GameObject::Create("head", t.root->transform());
    // A sibling of the strands: they hang directly under the head, not under this group.
    t.placeholderHair = GameObject::Create("HeadHairGroup", t.head->transform());
    // Numbering restarts for each tag, giving names such as "Hair1_0", by which haircut records
    // find their strand. Strands are appended over the three calls, so hair comes first in the
    // list.
    auto add = [&](const char* tag, int count, float y) {
        for (int i = 0; i < count; ++i) {
            GameObject* g =
                GameObject::Create(std::string(tag) + "_" + std::to_string(i), t.head->transform());
            g->SetTag(tag);
            g->transform()->SetLocalPosition({float(i) * 0.04f, y, 0.0f});
            g->transform()->SetLocalScale({0.05f, 1.0f, 1.0f});
            g->AddComponent<game::HairInfo>();
            g->AddComponent<engine::MeshFilter>();
            g->AddComponent<engine::MeshRenderer>();
            t.strands.push_back(g);
        }
    };
    add("Hair1", hair, 0.4f);
    add("Beard1", beard, -0.4f);
    add("Mustache", mustache, -0.2f);
    return t;
}

GameObject* MakeCamera() {
    GameObject* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    g->AddComponent<engine::Camera>();
    return g;
}

engine::Vector2 ScreenPointOf(engine::Vector3 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace salon_test
