#pragma once
// SharedGameState: the one process-wide record of what the game is doing — the tool in the hand,
// the character and haircut the salon shows, the paint colours, and a few values that survive
// scene changes. Made on first use, never destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/common/hair_hooks.h"

namespace game {

// The numbers index the character holder's tool-operation table; they are fixed.
enum ActiveTool : std::int32_t {
    kNoTool = 0,
    kComb = 1,
    kCurl = 2,
    kStraighten = 3,
    kColor = 4,
    kShower = 5,
    kCut = 6,
    kBlowDry = 7,
    kGrow = 8,
    kFrizz = 9,
    kShave = 10,
    kShampoo = 11,
    kCamera = 12,
    kTowel = 13,
    kRazor = 14,
};
inline constexpr int kActiveToolCount = 15;

// Who owns the finger that is down in the salon.
enum TouchReceiver : std::int32_t {
    kTouchReceiverNone = 0,
    kTouchReceiverCharacter = 1,
    kTouchReceiverTable = 2,
};

class SharedGameState {
public:
    static SharedGameState& Instance();

    ActiveTool activeTool() const { return activeTool_; }
    // Stores the tool, then tells every subscriber the PREVIOUS tool — on every write, also when
    // the value does not change.
    void setActiveTool(ActiveTool tool);
    engine::Event<ActiveTool> ChangedActiveTool;

    // Reports the choice, then sets currentModel and currentCharacterName.
    void setCharacterName(const std::string& characterName);
    bool shouldUseLowPolyCharacters() const { return false; }

    engine::Color activeColor{0, 0, 0, 0};
    engine::Color activeTipColor{0, 0, 0, 0};
    engine::Color activeCenterColor1{0, 0, 0, 0};
    engine::Color activeCenterColor2{0, 0, 0, 0};
    engine::Color activeCanColor{0, 0, 0, 0};
    engine::Color outdoorColor{0, 0, 0, 0};
    int numberOfPointsPerHair = 18;
    int numberOfCutoffs = 5;
    std::string currentHaircut = "pako1";
    std::string currentModel = "Pako";
    std::string currentCharacterName = "Pako";
    std::string levelToLoad;
    std::string currentBackgroundName;
    bool didShowStartScreen = false;
    // What strands ask of the modules above the salon core; the salon set-up fills it.
    HairHooks hairHooks;

    // Tests only: back to the values of a fresh start, subscribers dropped.
    static void ResetForTests();

private:
    SharedGameState() = default;
    ActiveTool activeTool_ = kComb;
};

}  // namespace game
