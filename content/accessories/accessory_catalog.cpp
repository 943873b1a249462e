/*
 * Turns a fixed table of designs into prefabs and says which names share a slot of the box.
 * RegisterAccessories hands the resource registry one builder per row; running it draws the row's
 * model through a Sticker into a fresh mesh and hangs the collider, the holder and perhaps a
 * shadow on a new object. Slots refer to designs by name alone, so a slot name must match a row's
 * name letter for letter.
 */
#include "content/accessories/accessory_catalog.h"

#include <array>
#include <memory>
#include <string>

#include "content/accessories/accessory_models.h"
#include "content/accessories/accessory_shadow.h"
#include "content/art/shape_attach.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/accessories/accessory_holder.h"

namespace content {

namespace {

using engine::Vector2;
namespace models = accessory_models;

// Becomes the holder's two flags in Build: kFace sets isGlasses, kArea sets isHat, kHair leaves
// both false.
enum class Sits { kHair, kFace, kArea };

// Sizes are those of the model; boxScale is its size in the box (and the smallest two fingers
// can make of it), maxScale what the lift grows it to and the largest.
struct Design {
    // Used as the end of the prefab path, the object's and mesh's name and the holder's
    // accessoryName, so a rename here must reach Slots() too.
    std::string_view name;
    void (*draw)(Sticker&);
    Sits sits;
    Vector2 collider;  // width, height
    // An x of 0 means no shadow at all; Build tests only x.
    Vector2 shadow;    // radii of its footprint
    float boxScale;
    float maxScale;
};

// With these, the 0.4 wide collider of a bow measures 0.54 in the box and 0.7 at its largest.
constexpr float kHairBox = 1.35f, kHairMax = 1.75f;
// The size must equal the number of rows: one row too many does not compile, while one too few
// leaves a blank design with a null draw pointer that would still be registered.
const std::array<Design, 18> kDesigns = {{
    {"BowPink", models::BowPink, Sits::kHair, {0.4f, 0.3f}, {0.17f, 0.09f}, kHairBox, kHairMax},
    {"BowBlue", models::BowBlue, Sits::kHair, {0.4f, 0.3f}, {0.17f, 0.09f}, kHairBox, kHairMax},
    {"BowDots", models::BowDots, Sits::kHair, {0.4f, 0.3f}, {0.17f, 0.09f}, kHairBox, kHairMax},
    {"HairClip", models::HairClip, Sits::kHair, {0.4f, 0.16f}, {0.18f, 0.05f}, kHairBox, kHairMax},
    {"HeartClip",
     models::HeartClip,
     Sits::kHair,
     {0.34f, 0.32f},
     {0.14f, 0.12f},
     kHairBox,
     kHairMax},
    {"StarClip", models::StarClip, Sits::kHair, {0.36f, 0.34f}, {0.14f, 0.13f}, kHairBox, kHairMax},
    {"Daisy", models::Daisy, Sits::kHair, {0.34f, 0.34f}, {0.15f, 0.15f}, kHairBox, kHairMax},
    {"PinkFlower",
     models::PinkFlower,
     Sits::kHair,
     {0.34f, 0.34f},
     {0.14f, 0.14f},
     kHairBox,
     kHairMax},
    {"Sunflower",
     models::Sunflower,
     Sits::kHair,
     {0.36f, 0.36f},
     {0.16f, 0.16f},
     kHairBox,
     kHairMax},
    {"RoundGlasses", models::RoundGlasses, Sits::kFace, {0.6f, 0.24f}, {0.0f, 0.0f}, 1.15f, 1.55f},
    {"Sunglasses", models::Sunglasses, Sits::kFace, {0.6f, 0.2f}, {0.0f, 0.0f}, 1.15f, 1.55f},
    {"HeartSunglasses",
     models::HeartSunglasses,
     Sits::kFace,
     {0.6f, 0.24f},
     {0.0f, 0.0f},
     1.15f,
     1.55f},
    {"PartyHat", models::PartyHat, Sits::kArea, {0.42f, 0.5f}, {0.14f, 0.15f}, 1.3f, 1.9f},
    {"SunHat", models::SunHat, Sits::kArea, {0.74f, 0.36f}, {0.34f, 0.1f}, 1.1f, 1.65f},
    {"Crown", models::Crown, Sits::kArea, {0.48f, 0.34f}, {0.22f, 0.1f}, 1.25f, 1.7f},
    {"Headband", models::Headband, Sits::kArea, {0.72f, 0.36f}, {0.0f, 0.0f}, 1.15f, 1.75f},
    {"PearlNecklace",
     models::PearlNecklace,
     Sits::kArea,
     {0.54f, 0.36f},
     {0.0f, 0.0f},
     1.25f,
     1.5f},
    {"BeadNecklace", models::BeadNecklace, Sits::kArea, {0.54f, 0.36f}, {0.0f, 0.0f}, 1.25f, 1.5f},
}};

// Hair things, glasses, then what sits on the head and the neck.
const std::array<AccessorySlotNames, 6>& Slots() {
    // Built on the first call and kept for the whole run, so spans over it stay valid. The number
    // of slots also sets the tray's width and the number of anchors in the box.
    static const std::array<AccessorySlotNames, 6> slots = {{
        {{"BowPink", "BowBlue", "BowDots"}},
        {{"HeartClip", "StarClip", "HairClip"}},
        {{"Daisy", "PinkFlower", "Sunflower"}},
        {{"Sunglasses", "RoundGlasses", "HeartSunglasses"}},
        {{"PartyHat", "Crown", "SunHat", "Headband"}},
        {{"PearlNecklace", "BeadNecklace"}},
    }};
    return slots;
}

// Made afresh for each copy, like every mesh of a scene (a few hundred vertices).
engine::GameObject* Build(const Design& d) {
    // The sticker only refers to the builder, so the builder is declared first and Finish waits
    // until the model is drawn.
    ShapeBuilder b;
    Sticker sticker(b);
    d.draw(sticker);
    auto* g = engine::GameObject::Create(std::string(d.name));
    g->SetTag("Accessory");
    g->SetLayer(kAccessoryLayer);
    AttachShape(g, b.Finish(std::string(d.name)));
    // Glasses, bands and strings of beads cast no blob: it would dim the eyes or fill the gaps.
    if (d.shadow.x > 0.0f) {
        auto* shadow = g->AddComponent<AccessoryShadow>();
        // The mesh is made for this copy from its own footprint, while the material is one object
        // shared by all copies.
        shadow->mesh = AccessoryShadow::Make(d.shadow);
        shadow->material = AccessoryShadow::SharedMaterial();
    }
    // Centred on the object's origin, which works because the models are drawn around it.
    g->AddComponent<engine::BoxCollider>(engine::Vector3(0.0f), engine::Vector3(d.collider, 0.1f));
    auto* holder = g->AddComponent<game::AccessoryHolder>();
    holder->accessoryName = std::string(d.name);
    // Necklaces are kArea as well, so PearlNecklace carries isHat just as Crown does.
    holder->isHat = d.sits == Sits::kArea;
    holder->isGlasses = d.sits == Sits::kFace;
    holder->minAccessoryScale = d.boxScale;
    holder->maxAccessoryScale = d.maxScale;
    return g;
}

}  // namespace

void RegisterAccessories() {
    // Capturing the row by reference is sound because kDesigns has static storage; a table local
    // to this function would be gone by the time a builder runs.
    for (const Design& d : kDesigns)
        engine::Resources::RegisterPrefab("Accessories/" + std::string(d.name),
                                          [&d] { return Build(d); });
}

std::span<const AccessorySlotNames> AccessoryBoxSlots() {
    return Slots();
}

std::vector<std::string_view> AccessoryNames() {
    std::vector<std::string_view> names;
    for (const Design& d : kDesigns)
        names.push_back(d.name);
    return names;
}

}  // namespace content
