#pragma once
// IntroPlayer: the first scene's behaviour. It registers the game's four on/off settings with
// the settings registry, picks the intro movie for the screen, starts the services layer and
// plays the movie through it (a no-op where there is no player), and loads "StartScreen"
// directly, without a fade.
#include <string>

#include "engine/scene/component.h"

namespace game {

class IntroPlayer : public engine::Component {
public:
    static constexpr float kStartDelay = 0.1f;  // seconds between the log line and the start
    static constexpr const char* kStartScene = "StartScreen";

    // "IntroMovie.mp4" on screens at least 1280 wide and more than 844 high, else
    // "IntroMovie_android.mp4".
    static std::string ClipFor(int screenWidth, int screenHeight);
    // The four switches, each a toggle defaulting to on, in this order.
    static void RegisterSettings();

protected:
    void Start() override;

private:
    engine::Sequence Play();
};

}  // namespace game
