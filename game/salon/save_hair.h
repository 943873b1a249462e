#pragma once
// SaveHair: haircut files in and out. The loader lays a stored haircut ("HairCuts/<name>") over
// a character holder's freshly built strands; the developer tool writes the salon character's
// current styling to "hair.txt" in the persistent data folder, which is how haircut resources
// are made. The tool's "Save" button shows only when showSaveButton is set (--show-save-button).
#include <span>
#include <string>
#include <string_view>

#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace game {

class CharacterHolder;
struct HaircutFile;

class SaveHair : public engine::Component {
public:
    static constexpr const char* kFileName = "hair.txt";
    static inline bool developerSwitch = false;  // set by the command line before the salon starts

    // Applies the haircut resource "HairCuts/" + haircutName to the holder's strands (after
    // SetupHair). A missing resource, or the bad tail of a damaged one, is logged; strands
    // without a whole, valid record keep the template's hair. Returns the records applied.
    static int LoadHaircutIntoCharacterHolder(CharacterHolder& characterHolder,
                                              std::string_view haircutName);
    // The same for haircut bytes already in hand; `source` names them in log lines.
    static int ApplyHaircut(CharacterHolder& characterHolder, std::span<const std::uint8_t> bytes,
                            std::string_view source);
    // Writes the strands of the holder on "SetupScene" to "hair.txt" in the persistent data
    // folder, replacing the file. False (and a log line) when there is nothing to save or the
    // file could not be written whole.
    bool SaveHaircut();

    // Where the "Save" button is drawn (GUI pixels, top-left origin) on the screen as it is now.
    static engine::Rect SaveButtonRect();

    bool showSaveButton = false;  // designer flag: draw the "Save" button

protected:
    void OnGUI() override;
};

}  // namespace game
