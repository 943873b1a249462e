/*
 * Plays the flash as one sequence of loops, each waiting for the end of the frame before it draws
 * over the picture. The variable t is reset between stages and serves as progress, elapsed seconds
 * or opacity. Other objects steer it through keepFlash and keepBlack, which are read again every
 * frame.
 */
#include "game/photobooth/flash.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/common/fullscreen_quad.h"

namespace game {

using engine::Color;
using engine::EndOfFrame;
using engine::Time;

void Flash::flash() {
    keepFlash = true;
    keepBlack = true;
    StartSequence(Fade(kFlashTime, kReturnTime, Color::White()), "flash");
}

engine::Sequence Flash::Fade(float flashTime, float returnTime, Color color) {
    float t = 0.0f;
    do {  // flash in
        co_await EndOfFrame();
        t = std::clamp(t + Time::deltaTime() / flashTime, 0.0f, 1.0f);
        Draw(color, 1.0f, 0.0f);
    } while (t < 1.0f);
    t = 0.0f;
    do {  // hold the white while the photo is taken
        co_await EndOfFrame();
        t += Time::deltaTime();
        // The hold ends once removeFlash() has been called and 0.5 s have passed, whichever comes
        // later.
        Draw(color, 1.0f, 0.0f);
    } while (keepFlash || t < kMinHold);
    t = 1.0f;
    do {  // fade
        co_await EndOfFrame();
        // With returnTime 2.5 the opacity drops by 0.8 a second, so the fade takes 1.25 s.
        t = std::clamp(t - 2.0f * Time::deltaTime() / returnTime, 0.0f, 1.0f);
        Draw(color, t, 0.0f);
    } while (t > 0.0f);
    t = 0.0f;
    do {  // pause: nothing drawn
        co_await EndOfFrame();
        lastAlpha_ = -1.0f;
        t += Time::deltaTime();
    } while (t < kPause);
    t = 0.0f;
    do {  // dim behind the printed photo
        co_await EndOfFrame();
        t += Time::deltaTime();
        Draw(Color::Black(), t, kDimDepth);
    } while (t < kDimAlpha);
    // Skipped entirely if removeBlack() was called earlier.
    while (keepBlack) {
        co_await EndOfFrame();
        Draw(Color::Black(), kDimAlpha, kDimDepth);
    }
    t = kDimAlpha;
    while (true) {  // undim
        co_await EndOfFrame();
        Draw(Color::Black(), t, kDimDepth);
        t -= Time::deltaTime();
        if (t <= 0.0f) break;
    }
    // Until this point CameraButton counts the shot as in progress.
    engine::Destroy(this);
}

void Flash::Draw(const Color& color, float alpha, float depth) {
    FullscreenQuad::DrawFullScreenQuad(color, alpha, depth);
    lastAlpha_ = alpha;
    lastColor_ = color;
}

}  // namespace game
