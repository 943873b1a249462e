#pragma once
// ParentalLock: the gate in front of everything meant for grown-ups. Darkens the screen, shows a
// card asking for a two-finger swipe in a random direction (in the device language) and, for a
// computer without a touch screen, four digits spelled out in words to type; it answers its
// caller exactly once, true only for one of those. Any completed touch, mouse press or key that
// began on the gate closes it; there is no cancel button and no time-out. After a wrong answer
// the gate rests for a few seconds: asking again meanwhile is answered no at once. Drawn with
// the immediate-mode GUI, its words sized from the screen's physical size.
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "game/services/parental_gate/display_metrics_util.h"
#include "game/services/parental_gate/parental_lock_decision.h"
#include "game/services/parental_gate/parental_lock_localization.h"

namespace engine {
class CanvasElement;
class Font;
class Texture2D;
}  // namespace engine

namespace game {

using ParentalLockDelegate = std::function<void(bool success)>;

class ParentalLock final : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.1f;   // seconds the card stays after the last finger
    static constexpr float kFadeDelay = 0.3f;    // seconds undrawn before the answer
    static constexpr float kRestSeconds = 3.0f;  // after a wrong answer, before the next gate
    // Letter heights on the card: readable at arm's length whatever the screen.
    static constexpr float kInstructionMm = 4.0f;
    static constexpr float kMinInstructionPixels = 20.0f;

    // Opens the gate; onComplete(success) is called once it has closed. While a gate is open a
    // second request is answered false at once (its caller is never left waiting).
    static void Show(ParentalLockDelegate onComplete);
    // True from an accepted Show until the gate object is gone.
    static bool visible();
    // The open gate, or null (tests, screenshots).
    static ParentalLock* Current();
    // Seconds the gate still rests after a wrong answer; 0 when it may open.
    static float RestRemaining();
    // Pixel size of the instruction's font for a screen: letters about kInstructionMm tall
    // (at least kMinInstructionPixels), from its dots per inch (0: unknown, the floor alone).
    static int InstructionFontSize(float dpi);

    ParentalLockSize Size() const;
    const ParentalLockTexts& texts() const { return texts_; }
    const ParentalLockDecision& decision() const { return decision_; }
    engine::SwipeDirection direction() const { return decision_.direction(); }
    const ParentalLockDecision::Code& code() const { return decision_.code(); }
    const std::string& instruction() const { return instruction_; }
    const std::string& keyboardInstruction() const { return keyboard_; }
    bool result() const { return decision_.result(); }

    bool guiActive = true;
    ParentalLockDelegate OnComplete;
    std::shared_ptr<engine::Font> titleFont, messageFont;
    int fontPadding = 0;
    std::shared_ptr<engine::Texture2D> background;
    DisplayMetricsUtil::ResolutionType resolution = DisplayMetricsUtil::ResolutionType::mdpi;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeginClosing();
    engine::Sequence Closing();

    ParentalLockTexts texts_;
    std::string instruction_;  // the asked direction's text, made once per opening
    std::string keyboard_;     // the code's line, made once per opening
    ParentalLockDecision decision_;
    engine::Ref<engine::CanvasElement> blocker_;
    engine::SubscriptionId downId_ = 0, upId_ = 0, swipeId_ = 0;
    bool answered_ = false;
};

}  // namespace game
