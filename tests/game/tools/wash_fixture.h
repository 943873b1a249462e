#pragma once
// The styling head with what the wash tools look for: the bubble plane and effects, the
// "BubbleParticlesHolder", the salon's strand hooks, test clips for every wash sound, and the
// tool sounds with their looping sources.
#include <string>

#include "content/tools/wash_effects.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/common/hair_hooks.h"
#include "game/common/sound_manager.h"
#include "game/salon/tool_sounds.h"
#include "tests/game/common/sound_test_clips.h"
#include "tests/game/tools/styling_fixture.h"

namespace wash_test {

struct WashFixture : styling_test::StylingFixture {
    WashFixture() {
        game::SharedGameState::Instance().hairHooks = game::HairHooks::Salon();
        content::RegisterWashEffects();
        engine::GameObject::Create("BubbleParticlesHolder");
        for (const char* name :
             {"shampoo_action1", "shampoo_action2", "shampoo_action3", "towel_action_1",
              "towel_action_2", "towel_action_3", "shower_action3_2", "shampoo_bubble_01", "loop"})
            game::testing::RegisterTestClip(std::string("Sounds/") + name, 0.4f);
        engine::GameObject* soundsObject = engine::GameObject::Create("Sounds");
        sounds = soundsObject->AddComponent<game::ToolSounds>();
        for (engine::Ref<engine::AudioSource>* slot :
             {&sounds->blowDry, &sounds->shower, &sounds->showerHitsHead}) {
            auto* source = soundsObject->AddComponent<engine::AudioSource>();
            source->SetClip(engine::AudioClip::Load("Sounds/loop"));
            source->SetLoop(true);
            *slot = source;
        }
        holder->toolSounds = sounds;
    }
    // Whether a pooled one-shot of the sound manager plays a clip whose name starts so.
    static bool ManagerPlays(const std::string& prefix) {
        for (const auto& ref : game::SoundManager::SharedInstance().reusableAudioSources())
            if (engine::AudioSource* s = ref.Get();
                s && s->isPlaying() && s->clip() && s->clip()->name().rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    game::ToolSounds* sounds = nullptr;
};

}  // namespace wash_test
