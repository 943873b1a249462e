#pragma once
// FadeInStartScene: the start screen's white cover. It holds full white while keepFlash is set
// (the portraits clear it once all are rendered) and for at least 0.5 s, then clears over 1 s,
// starting the ambient music halfway. It brings its own AmbientMusic.
#include "engine/scene/component.h"

namespace game {

class FadeInStartScene : public engine::Component {
public:
    static constexpr float kMinimumHold = 0.5f;  // seconds of full white at least
    static constexpr float kClearTime = 1.0f;    // seconds from white to clear

    // Sets keepFlash and runs the cover again.
    void StartFade();

    bool keepFlash = false;
    bool didInitializeSound = false;
    float opacity() const { return opacity_; }  // of the cover drawn this frame

protected:
    void Start() override;

private:
    engine::Sequence Cover();
    float opacity_ = 0.0f;
};

}  // namespace game
