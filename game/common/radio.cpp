#include "game/common/radio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace game {

void Radio::DidSelectButton() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (source->isPlaying())
        source->Stop();
    else
        source->Play();
}

}  // namespace game
