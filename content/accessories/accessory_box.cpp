#include "content/accessories/accessory_box.h"

#include <string>

#include "content/accessories/accessory_catalog.h"
#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "game/accessories/accessories.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace pal = palette;

// On the page, in the table's frame: the tray fills the strip above the page dots.
constexpr float kTrayY = -1.6f;
constexpr float kTrayZ = 0.62f;  // just over the table top (0.6)
constexpr float kSlotSpacing = 1.12f;
constexpr engine::Vector2 kWell{1.0f, 0.9f};
constexpr float kAnchorZ = 0.72f;  // where the waiting accessories lie, over the tray
// Each waiting accessory lies a little askew; it turns upright when it is lifted out.
constexpr float kTilts[] = {-12.0f, 9.0f, -8.0f, 11.0f, -9.0f, 8.0f};

}  // namespace

void AddAccessoryBoxSpace(engine::Transform* page,
                          const std::shared_ptr<engine::Material>& material) {
    GameObject* space = GameObject::Create(kAccessoryBoxSpace, page);
    const int count = int(AccessoryBoxSlots().size());
    const float width = kSlotSpacing * float(count) + 0.14f;

    ShapeBuilder tray;
    const engine::Color32 lid = pal::Lighten(pal::kAccentBlue, 0.4f);
    tray.RimmedRoundedRect({0.0f, kTrayY}, {width, kWell.y + 0.16f}, 0.24f,
                           Fill(pal::Lighten(lid, 0.2f), lid),
                           Rim{0.035f, pal::Darken(pal::kAccentBlue, 0.05f)}, kTrayZ);
    const float first = -0.5f * kSlotSpacing * float(count - 1);
    for (int i = 0; i < count; ++i) {
        const float x = first + kSlotSpacing * float(i);
        // A soft, slightly shaded well for each slot.
        tray.RoundedRect({x, kTrayY}, kWell, 0.2f,
                         Fill(pal::Lighten(pal::kTableRim, 0.3f), pal::kWhite), kTrayZ + 0.01f);
        GameObject* anchor =
            GameObject::Create("AccessorySlot" + std::to_string(i + 1), space->transform());
        anchor->transform()->SetLocalPosition({x, kTrayY, kAnchorZ});
        anchor->transform()->SetLocalEulerAngles({0.0f, 0.0f, kTilts[i % 6]});
    }
    space->AddComponent<engine::MeshFilter>()->mesh = tray.Finish("AccessoryTray");
    space->AddComponent<engine::MeshRenderer>()->material = material;
}

void AddAccessoryBox() {
    RegisterAccessories();
    GameObject* boxObject = GameObject::Create("AccessoryBox");
    boxObject->SetActive(false);  // the slots are set before it fills them
    auto* box = boxObject->AddComponent<game::Accessories>();

    engine::Transform* space = nullptr;
    if (GameObject* table = GameObject::Find("ToolsTable"))
        space = table->transform()->FindDeep(kAccessoryBoxSpace);
    if (!space) engine::Log::Warning("[accessories] no accessory page on the table: an empty box");
    const auto slots = AccessoryBoxSlots();
    for (std::size_t i = 0; space && i < slots.size(); ++i) {
        engine::Transform* anchor = space->Find("AccessorySlot" + std::to_string(i + 1));
        if (!anchor) continue;
        auto group = std::make_shared<game::AccessoryGroup>();
        for (std::string_view name : slots[i].names)
            group->accessories.emplace_back(name);
        group->spawnObject = anchor->gameObject();
        box->accessoryGroups.push_back(std::move(group));
    }
    boxObject->SetActive(true);
}

}  // namespace content
