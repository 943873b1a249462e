/*
 * Describes each salon customer as a function that returns a filled-in CharacterLook, and pairs
 * that function with a hair builder in one table. Registration walks the table and gives the
 * resources a closure per customer, which calls the look function and passes the result with the
 * hair builder to BuildCharacter. A look is therefore made when its closure runs, not at
 * registration. The public names sit in a separate table, matched to the cast by index alone.
 */
#include "content/characters/register_characters.h"

#include <array>
#include <string>

#include "content/art/palette.h"
#include "content/characters/character_template.h"
#include "content/characters/hair_styles.h"
#include "engine/resources/resources.h"

namespace content {

namespace pal = palette;

namespace {

// Entry i names the prefab built from kCast[i], so both arrays must keep the same order and
// length. The voice sets build their "_Sounds" keys from these names too.
constexpr std::array<std::string_view, 5> kNames = {"Pako", "Lumi", "Bo", "Zara", "Otto"};

// The default customer: round face, big grin, messy chestnut mop.
CharacterLook Pako() {
    // Fields a look leaves unassigned keep what CharacterLook starts them with, here the eye and
    // ear radii among others, so changing those defaults alters such customers.
    CharacterLook l;
    l.name = "Pako";
    l.skin = pal::kSkin2;
    l.iris = pal::kIrisBrown;
    l.brow = pal::Darken(pal::kChestnut, 0.15f);
    l.cape = pal::kAccentBlue;
    l.faceShape = FaceShape::kRound;
    l.faceRadii = {0.6f, 0.6f};
    l.mouth = MouthStyle::kGrin;
    l.mouthWidth = 0.32f;
    return l;
}

// Freckles, rosy cheeks, long blond hair.
CharacterLook Lumi() {
    CharacterLook l;
    l.name = "Lumi";
    l.skin = pal::kSkin1;
    l.iris = pal::kIrisBlue;
    l.brow = pal::Darken(pal::kBlond, 0.3f);
    l.cape = pal::Mix(pal::kAccentBlue, pal::kAccentPink, 0.5f);  // lavender: the chair is pink
    l.faceShape = FaceShape::kOval;
    l.faceRadii = {0.56f, 0.62f};
    l.eyeRadii = {0.125f, 0.15f};
    l.browThickness = 0.035f;
    l.browTilt = 6.0f;
    l.mouth = MouthStyle::kSmile;
    l.mouthY = -0.31f;
    l.mouthWidth = 0.28f;
    l.nose = NoseStyle::kTiny;
    l.freckles = true;
    l.rosyCheeks = true;
    l.lashes = true;
    l.earRadius = 0.1f;
    return l;
}

// Small boy with big ears and a cowlick.
CharacterLook Bo() {
    CharacterLook l;
    l.name = "Bo";
    l.skin = pal::kSkin2;
    l.iris = pal::kIrisGreen;
    l.brow = pal::kBlack;
    l.cape = pal::kAccentGreen;
    l.faceShape = FaceShape::kSoftSquare;
    l.faceRadii = {0.55f, 0.56f};
    l.eyeSpacing = 0.21f;
    l.eyeY = 0.0f;
    l.eyeRadii = {0.12f, 0.14f};
    l.irisRadius = 0.09f;
    l.browTilt = -4.0f;
    l.mouth = MouthStyle::kToothy;
    l.mouthY = -0.29f;
    l.mouthWidth = 0.3f;
    l.earRadius = 0.2f;
    return l;
}

// Dark skin, bright amber eyes, big ginger curls.
CharacterLook Zara() {
    CharacterLook l;
    l.name = "Zara";
    l.skin = pal::kSkin4;
    l.iris = pal::kIrisAmber;
    // Derived from the skin tone, not from a hair colour as Pako's and Lumi's are: changing kSkin4
    // moves skin and brows together.
    l.brow = pal::Darken(pal::kSkin4, 0.55f);
    l.cape = pal::kMirrorFrame;
    l.faceShape = FaceShape::kOval;
    l.faceRadii = {0.57f, 0.62f};
    l.eyeRadii = {0.135f, 0.16f};
    l.irisRadius = 0.1f;
    l.browThickness = 0.04f;
    l.browTilt = 8.0f;
    l.mouth = MouthStyle::kGrin;
    l.mouthWidth = 0.3f;
    l.nose = NoseStyle::kWide;
    l.lashes = true;
    l.earRadius = 0.1f;
    return l;
}

// Friendly grandpa: round glasses, big round nose, bald top, grey beard and moustache.
CharacterLook Otto() {
    CharacterLook l;
    l.name = "Otto";
    l.skin = pal::kSkin3;
    l.iris = pal::kIrisBlue;
    l.brow = pal::Lighten(pal::kGrey, 0.2f);
    l.cape = pal::Mix(pal::kAccentBlue, pal::kGrey, 0.45f);
    l.faceShape = FaceShape::kPear;
    l.faceRadii = {0.58f, 0.64f};
    l.eyeY = 0.05f;
    l.eyeRadii = {0.11f, 0.125f};
    l.irisRadius = 0.08f;
    l.browLift = 0.1f;
    l.browThickness = 0.055f;
    l.browTilt = -8.0f;
    l.mouth = MouthStyle::kSmile;
    l.mouthY = -0.38f;
    l.mouthWidth = 0.28f;
    l.nose = NoseStyle::kRound;
    l.earRadius = 0.13f;
    l.glasses = true;
    l.baldTop = true;
    l.restLid = 0.22f;  // kind, heavy lids
    return l;
}

struct Entry {
    CharacterLook (*look)();
    HairStyleBuilder hair;
};

// Index 2, for instance, pairs Bo and BuildTuftHair with kNames[2], "Bo". Swapping two rows here
// alone would register each customer under the other's prefab name.
constexpr std::array<Entry, 5> kCast = {{{Pako, BuildMopHair},
                                         {Lumi, BuildLongHair},
                                         {Bo, BuildTuftHair},
                                         {Zara, BuildCurlyHair},
                                         {Otto, BuildGrandpaHair}}};

}  // namespace

// The span views a constant array with static storage, so a caller may keep it for the whole run.
std::span<const std::string_view> CharacterNames() {
    return kNames;
}

void RegisterCharacters() {
    for (std::size_t i = 0; i < kCast.size(); ++i) {
        // A copy for the closure to capture by value, since the builder may run after this loop
        // has ended.
        Entry e = kCast[i];
        engine::Resources::RegisterPrefab("Characters/" + std::string(kNames[i]),
                                          [e] { return BuildCharacter(e.look(), e.hair); });
    }
}

}  // namespace content
