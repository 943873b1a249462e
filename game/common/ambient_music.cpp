#include "game/common/ambient_music.h"

#include "engine/audio/audio_clip.h"

namespace game {

void AmbientMusic::Start() {
    if (!jingle) AddJingle();
}

void AmbientMusic::PlayAmbient() {
    if (!jingle) AddJingle();  // asked before the first frame
    // Asked again (the start screen's cover ran once more): the jingle starts over and the one
    // drum loop waits for it; never a second loop beside the first.
    StopSequence("ambient");
    if (drumloop) drumloop->Stop();
    jingle->Play();
    StartSequence(StartDrumLoopAfterJingle(), "ambient");
}

void AmbientMusic::AddJingle() {
    jingle = gameObject()->AddComponent<engine::AudioSource>();
    jingle->SetClip(engine::AudioClip::Load("Sounds/mq3_jingle"));
}

engine::Sequence AmbientMusic::StartDrumLoopAfterJingle() {
    do {
        co_await engine::EndOfFrame();
    } while (jingle && jingle->isPlaying());
    if (!drumloop) {
        auto* loop = gameObject()->AddComponent<engine::AudioSource>();
        loop->SetClip(engine::AudioClip::Load("Sounds/mq3_drumloop"));
        loop->SetLoop(true);
        drumloop = loop;
    }
    drumloop->Play();
}

}  // namespace game
