#pragma once
// Radio: a button that switches the sound of its own object on and off — the salon's radio on
// its shelf. An object without an audio source is left alone. A song takes a while to make, so
// the source may start without a clip and get it from `loadClip` when first switched on.
#include <functional>
#include <memory>
#include <string>

#include "game/common/button_listener.h"

namespace engine {
class AudioClip;
}

namespace game {

class Radio : public ButtonListener {
public:
    void ButtonHighlighted() override {}
    void ButtonNormal() override {}
    // Stops the object's audio source if it plays, else starts it.
    void DidSelectButton() override;

    std::string sceneToLoad;  // set by a scene; not read
    // Gives the clip the first time the radio is switched on while its source has none.
    std::function<std::shared_ptr<engine::AudioClip>()> loadClip;
};

}  // namespace game
