/*
 * Toggles the object's audio source, asking loadClip for a clip only when the source has none at
 * the moment it is started.
 */
#include "game/common/radio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace game {

void Radio::DidSelectButton() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (source->isPlaying()) {
        source->Stop();
        return;
    }
    if (!source->clip() && loadClip) source->SetClip(loadClip());
    source->Play();
}

}  // namespace game
