#pragma once
// ParentalLock: the gate in front of everything meant for grown-ups. Darkens the screen, shows a
// card asking for a two-finger swipe in a random direction (in the device language), and answers
// its caller exactly once, true only for that swipe. Any completed touch that began on the gate
// closes it; there is no cancel button and no time-out. Drawn with the immediate-mode GUI.
//
// Desktop: a touch screen and a touchpad's two-finger scroll pass as on a tablet; with a mouse
// alone, a drag with the right button in the asked direction (see ParentalLockDecision).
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
    static constexpr float kCloseDelay = 0.1f;  // seconds the card stays after the last finger
    static constexpr float kFadeDelay = 0.3f;   // seconds undrawn before the answer

    // Opens the gate; onComplete(success) is called once it has closed. While a gate is open a
    // second request is answered false at once (its caller is never left waiting).
    static void Show(ParentalLockDelegate onComplete);
    // True from an accepted Show until the gate object is gone.
    static bool visible();
    // The open gate, or null (tests, screenshots).
    static ParentalLock* Current();

    ParentalLockSize Size() const;
    const ParentalLockTexts& texts() const { return texts_; }
    const ParentalLockDecision& decision() const { return decision_; }
    engine::SwipeDirection direction() const { return decision_.direction(); }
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
    ParentalLockDecision decision_;
    engine::Ref<engine::CanvasElement> blocker_;
    engine::SubscriptionId downId_ = 0, upId_ = 0, swipeId_ = 0;
    bool answered_ = false;
};

}  // namespace game
