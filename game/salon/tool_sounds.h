#pragma once
// ToolSounds: the salon's tool sounds, on the scene object "Sounds". The select blip of the tool
// in hand, one looping source per continuous tool (set by the scene), a pool of five one-shot
// sources and a dedicated source per "unique" clip that never overlaps itself. Clips are
// "Sounds/" + name.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "game/common/shared_game_state.h"

namespace game {

class ToolSounds : public engine::Component {
public:
    static constexpr int kPoolSize = 5;

    // The select clip name of a tool ("comb_select"), or nullptr for the camera, kNoTool and
    // anything unknown.
    static const char* SelectSoundName(ActiveTool tool);

    // Start a looping source if it is not playing.
    void PlayRazor();
    void PlayBlowDry();
    void PlayShower();
    void PlayGrow();
    void PlayShampoo();
    void PlaySpray();
    // Fade a looping source in if it is not playing.
    void PlayCurl();
    void PlayFrizz();
    void PlayStraighten();
    void PlayWaterHitsHeadSound();
    void StopWaterHitsHeadSound();
    // The finger left the character: motor, water and grow stop at once, the others fade out.
    // shaveMachineHitsHair is the shaver's own business and is left alone.
    void StopAllSounds();

    // Plays the select sound of SharedGameState's active tool.
    void DidSelectTool();
    // A one-shot from the pool; dropped when all five play.
    void PlaySound(const std::string& clipName);
    // A one-shot on the clip's own source; not restarted while it plays.
    void PlayUniqueSound(const std::string& clipName);
    void PlayCamera();

    // Looping sources, set by the scene (empty ones are skipped).
    engine::Ref<engine::AudioSource> razor, blowDry, shower, grow, spray, curl, straighten, frizz,
        shampoo, showerHitsHead;
    // Made at Start: "Sounds/shave_action2", looping, stopped.
    engine::Ref<engine::AudioSource> shaveMachineHitsHair;

    std::vector<engine::Ref<engine::AudioSource>> reusableAudioSources;
    std::map<std::string, engine::Ref<engine::AudioSource>> permanentAudioSources;

protected:
    void Start() override;
};

}  // namespace game
