#include "game/salon_setup/setup_scene.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/common/hair_hooks.h"
#include "game/common/shared_game_state.h"
#include "game/salon/character_holder.h"
#include "game/salon/save_hair.h"
#include "game/tools/tools_table.h"
#include "game/tools/touch_handler.h"

namespace game {

using engine::GameObject;

void SetupScene::Start() {
    Setup();
}

void SetupScene::Setup() {
    if (done_) return;
    done_ = true;
    // What strands ask of the accessories, the foam and the sound manager, wired once here.
    SharedGameState::Instance().hairHooks = HairHooks::Salon();

    const std::string path = "Characters/" + SharedGameState::Instance().currentModel;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Warning("[salon] no character template \"" + path +
                             "\"; the salon stays empty");
        return;
    }
    GameObject* made =
        engine::Instantiate(prefab, cameraHolder ? cameraHolder->transform() : nullptr);
    if (!made) return;
    character = made;
    // The head's areas ride on the head, so a hat or a clip on the face turns and bobs with it.
    // (Glasses go to the template's own "face".)
    if (engine::Transform* head = made->transform()->FindDeep("head"))
        for (const char* area : {"FaceCollider", "HatsCollider"})
            if (GameObject* g = GameObject::Find(area)) g->transform()->SetParent(head, true);

    auto* holder = gameObject()->AddComponent<CharacterHolder>();
    holder->character = made;
    holder->SetupHair();
    characterHolder = holder;

    // IgnoreHaircut keeps the template's own hair.
    if (!IgnoreHaircut)
        SaveHair::LoadHaircutIntoCharacterHolder(*holder,
                                                 SharedGameState::Instance().currentHaircut);
    // The save tool lives on "Debug" and only while it is switched on (Find sees active objects).
    if (GameObject* debug = GameObject::Find("Debug"))
        debug->AddComponent<SaveHair>()->showSaveButton = SaveHair::developerSwitch;

    GameObject* handlerObject = GameObject::Create("TouchHandler");
    ToolsTable* table = nullptr;
    if (GameObject* tableObject = GameObject::Find("ToolsTable"))
        table = tableObject->GetComponent<ToolsTable>();
    auto* handler = handlerObject->AddComponent<TouchHandler>();
    handler->characterHolder = holder;
    handler->toolsTable = table;
    touchHandler = handler;
}

}  // namespace game
