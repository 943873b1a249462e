#pragma once
// AmbientMusic: the start screen's music. PlayAmbient plays the jingle; once it has ended, a
// drum loop starts and runs for the life of the object.
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

class AmbientMusic : public engine::Component {
public:
    // Called by the start screen's fade-in when the sound comes up.
    void PlayAmbient();

    engine::Ref<engine::AudioSource> jingle;    // added at Start, clip "Sounds/mq3_jingle"
    engine::Ref<engine::AudioSource> drumloop;  // added once the jingle has ended
    engine::Ref<engine::GameObject> logo;       // set by the scene; unused

protected:
    void Start() override;

private:
    void AddJingle();
    engine::Sequence StartDrumLoopAfterJingle();
};

}  // namespace game
