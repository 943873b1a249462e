#include "hanging_head.h"

#include <string>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/salon/character_holder.h"
#include "game/salon/hair_info.h"

namespace bench {

game::CharacterHolder* MakeHangingHead(int strands) {
    using engine::GameObject;
    GameObject* character = GameObject::Create("Character");
    for (int i = 0; i < strands; ++i) {
        GameObject* g = GameObject::Create("Hair1_" + std::to_string(i), character->transform());
        g->SetTag("Hair1");
        g->transform()->SetLocalPosition({-0.6f + 0.02f * float(i), 0.6f, 0.0f});
        g->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // hanging down
        g->transform()->SetLocalScale({0.07f, 1.0f, 1.0f});
        g->AddComponent<game::HairInfo>();
        g->AddComponent<engine::MeshFilter>();
        g->AddComponent<engine::MeshRenderer>();
    }
    auto* holder = GameObject::Create("SetupScene")->AddComponent<game::CharacterHolder>();
    holder->character = character;
    holder->SetupHair();
    return holder;
}

}  // namespace bench
