#pragma once
// SceneLoader: the loading scene's one behaviour. When "LoaderScene" has started it lets go of
// resources nothing uses any more and loads the scene named by the game state's levelToLoad in
// the background; the engine switches to it when it is ready. A name no scene answers to is
// logged and the start screen is loaded instead, so a child is never left on the loader.
#include "engine/scene/component.h"

namespace game {

class SceneLoader : public engine::Component {
public:
    static constexpr const char* kFallbackScene = "StartScreen";

protected:
    void Start() override;
};

}  // namespace game
