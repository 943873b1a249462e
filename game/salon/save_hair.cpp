/*
 * Moves haircuts between record files and live strands. Loading parses the bytes, finds each
 * record's strand by object name below the holder's character, copies the fields over and then
 * bounds and refreshes the strand, so the strands must already exist. Saving goes the other way,
 * turning the strands in the holder's list into records of the same format. Both paths call the
 * holder's ReloadData: loading after the last strand has changed, saving before the list is
 * walked.
 */
#include "game/salon/save_hair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/durable_file.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/prefs/persistent_data.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/common/scene_object_utils.h"
#include "game/salon/character_holder.h"
#include "game/salon/custom_line_renderer.h"
#include "game/salon/hair.h"
#include "game/salon/hair_save_data.h"

namespace game {

namespace {

constexpr float kMaxStoredFactor = 0.96f;  // the last frames are kept for tools
constexpr int kButtonWidth = 100, kButtonHeight = 30;

// A rounded, deep blue face with a darker rim: white text on it reads on the pale salon wall.
std::shared_ptr<engine::Texture2D> MakeButtonFace() {
    const engine::Color32 face{0x2F, 0x7F, 0xC4, 255}, rim{0x1F, 0x5C, 0x93, 255};
    constexpr float kCorner = 9.0f, kRim = 2.0f;
    auto texture = std::make_shared<engine::Texture2D>(kButtonWidth, kButtonHeight);
    std::vector<engine::Color32> pixels(std::size_t(kButtonWidth * kButtonHeight));
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            // Distance outside the rounded rectangle (negative inside), at the pixel's centre.
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // The corner centres lie kCorner inside the edges, so dx and dy are zero except near a
            // side. Pixel (99, 15) has dx = 49.5 - 41 = 8.5 and dy = 0, giving d = -0.5, just
            // inside the right edge. Pixel (99, 29) has 8.5 on both axes, giving d of about 3,
            // outside the rounded corner.
            const float dx = std::max(
                std::fabs(px - 0.5f * kButtonWidth) - (0.5f * kButtonWidth - kCorner), 0.0f);
            const float dy = std::max(
                std::fabs(py - 0.5f * kButtonHeight) - (0.5f * kButtonHeight - kCorner), 0.0f);
            const float d = std::sqrt(dx * dx + dy * dy) - kCorner;
            // Coverage falls from 1 at d = -0.5 to 0 at d = 0.5, a one-pixel ramp that smooths the
            // outline.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The rim colour blends in between d = -2.5 and d = -1.5 and is full from there
            // outwards.
            const float rimAmount = std::clamp(d + kRim + 0.5f, 0.0f, 1.0f);
            engine::Color32 c = engine::Color32::Lerp(face, rim, rimAmount);
            c.a = std::uint8_t(std::lround(255.0f * cover));
            pixels[std::size_t(y * kButtonWidth + x)] = c;
        }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

const engine::GUIStyle& SaveButtonStyle() {
    // Built on the first call and shared afterwards, so the face texture is painted once and not
    // on every GUI pass.
    static const engine::GUIStyle style = [] {
        engine::GUIStyle s;
        s.fontSize = 18;
        s.textColor = engine::Color::White();
        s.background = MakeButtonFace();
        return s;
    }();
    return style;
}

}  // namespace

int SaveHair::LoadHaircutIntoCharacterHolder(CharacterHolder& characterHolder,
                                             std::string_view haircutName) {
    const std::string path = "HairCuts/" + std::string(haircutName);
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    // A missing resource ends here with no strand touched.
    if (!asset) {
        engine::Log::Warning("[salon] no haircut \"" + path + "\"; the template's hair stays");
        return 0;
    }
    return ApplyHaircut(characterHolder, asset->bytes, path);
}

int SaveHair::ApplyHaircut(CharacterHolder& characterHolder, std::span<const std::uint8_t> bytes,
                           std::string_view source) {
    const HaircutFile file = HaircutFile::Parse(bytes);
    // A damaged file is not refused: the records before the bad one are still applied below.
    // badRecord counts from 0, so the log adds 1.
    if (!file.error.empty())
        engine::Log::Warning("[salon] haircut \"" + std::string(source) + "\": record " +
                             std::to_string(file.badRecord + 1) + " " + file.error + "; " +
                             std::to_string(file.records.size()) +
                             " whole records used, the rest ignored");
    engine::GameObject* character = characterHolder.character.Get();
    if (!character) return 0;
    int c = 0;
    for (const HairSaveData& record : file.records) {
        engine::Transform* t =
            SceneObjectUtils::findChildNamed(record.name, character->transform());
        Hair* hair = t ? t->gameObject()->GetComponent<Hair>() : nullptr;
        // A record whose name finds no strand is skipped without raising c, so the texture side
        // alternates over applied strands, not over positions in the file.
        if (!hair) continue;
        hair->p = record.p;
        hair->tipColor = record.tipColor;
        hair->baseColor = record.baseColor;
        hair->centerColor1 = record.centerColor1;
        hair->centerColor2 = record.centerColor2;
        hair->curlFactor = record.curlFactor;
        hair->frizzFactor = record.frizzFactor;
        hair->length = record.length;
        hair->isShaved = record.isShaved;
        // Applied strands alternate their texture side, starting flipped, and show natural
        // ends: the files do not keep which ends were cut.
        if (hair->customLineRenderer) {
            hair->customLineRenderer->flipped = (c % 2 == 0);
            hair->customLineRenderer->cutEnd = false;
        }
        // The raw record values are bounded from here on, before the three refresh calls, so those
        // work from the final length and factors.
        hair->ensureMinimumLength();
        hair->limitLength();
        // A factor byte can hold up to 2.55; a stored 99 reads as 0.99 and becomes 0.96 here.
        hair->curlFactor = std::min(hair->curlFactor, kMaxStoredFactor);
        hair->frizzFactor = std::min(hair->frizzFactor, kMaxStoredFactor);
        hair->updateCurlFactor();
        hair->UpdateColors();
        hair->UpdatePositions();
        ++c;
    }
    // Runs once after the loop, even when no record matched a strand.
    characterHolder.ReloadData();
    return c;
}

bool SaveHair::SaveHaircut() {
    const std::string path = engine::PersistentData::Path() + "/" + kFileName;
    engine::GameObject* setup = engine::GameObject::Find("SetupScene");
    CharacterHolder* holder = setup ? setup->GetComponent<CharacterHolder>() : nullptr;
    // Without a holder the method returns before the file is touched, so an earlier save survives.
    if (!holder) {
        engine::Log::Warning("[salon] no character holder on \"SetupScene\"; nothing saved");
        return false;
    }
    holder->ReloadData();

    std::vector<std::uint8_t> bytes;
    // Records are written in list order, and that order decides which strands ApplyHaircut flips
    // when the file is loaded again.
    for (auto& ref : holder->hairs) {
        Hair* hair = ref.Get();
        if (!hair) continue;
        HairSaveData::From(*hair).WriteToBinary(bytes);
    }

    // The last save stays whole until the new one is on the disk: a full disk loses nothing.
    if (!engine::DurableFile::Replace(path, bytes, "[salon]")) return false;
    engine::Log::Info("[salon] saved " + std::to_string(holder->hairs.size()) + " strands to " +
                      path);
    return true;
}

// Worked out from the current screen width on every call, so the button follows a resize. At 1280
// pixels wide it spans x = 1170 to 1270, leaving a margin of 10.
engine::Rect SaveHair::SaveButtonRect() {
    // At the top right, over the wall: the home button holds the top left corner and the hair
    // the middle, and a developer's tap must not leave the salon or style the hair.
    return engine::Rect(float(engine::Screen::width() - kButtonWidth - 10), 10.0f,
                        float(kButtonWidth), float(kButtonHeight));
}

void SaveHair::OnGUI() {
    // The flag is tested first, so with it off the button is neither drawn nor pressable and its
    // style is never built.
    if (showSaveButton && engine::GUI::Button(SaveButtonRect(), "Save", SaveButtonStyle()))
        SaveHaircut();
}

}  // namespace game
