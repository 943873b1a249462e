#include "game/scenes/load_scene_button.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/common/sound_manager.h"
#include "game/scenes/auto_fade.h"

namespace game {

void LoadSceneButton::SelectAction() {
    if (sceneToLoad.empty()) {
        engine::Log::Warning("[scenes] " + gameObject()->name() + ": no scene to load");
        return;
    }
    if (AutoFade::Fading()) return;  // the change would be ignored: no tune promising one
    SoundManager::SharedInstance().PlaySoundClip(kClickSound);
    AutoFade::LoadLevel(sceneToLoad);
}

}  // namespace game
