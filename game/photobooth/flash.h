#pragma once
// Flash: the photo's full-screen flash and the dimming behind the printed photo. Added to the
// camera button's object for one shot; flash() runs the sequence, which draws at the end of each
// frame: white in over 0.1 s, held while keepFlash (at least 0.5 s), faded out over 1.25 s, a
// pause of 1 s, then black dimmed in to half, held while keepBlack, and lifted over 0.5 s. The
// component removes itself at the end.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/sequence/sequence.h"

namespace game {

class Flash : public engine::Component {
public:
    static constexpr float kFlashTime = 0.1f;   // seconds to full white
    static constexpr float kReturnTime = 2.5f;  // the fade runs at 2 / kReturnTime a second
    static constexpr float kMinHold = 0.5f;     // seconds of full white at least
    static constexpr float kPause = 1.0f;       // seconds between the white and the dimming
    static constexpr float kDimAlpha = 0.5f;
    static constexpr float kDimDepth = -65.1f;

    // Sets keepFlash and keepBlack and starts the sequence.
    void flash();
    void removeFlash() { keepFlash = false; }
    void removeBlack() { keepBlack = false; }

    bool keepFlash = false;  // hold the white
    bool keepBlack = false;  // hold the dimming

    // What the last frame drew (tests): alpha < 0 when nothing.
    float lastAlpha() const { return lastAlpha_; }
    const engine::Color& lastColor() const { return lastColor_; }

private:
    engine::Sequence Fade(float flashTime, float returnTime, engine::Color color);
    void Draw(const engine::Color& color, float alpha, float depth);

    float lastAlpha_ = -1.0f;
    engine::Color lastColor_;
};

}  // namespace game
