#pragma once
// Animation: the named-clip player of one object. Clips are added by name; each becomes an
// AnimationState (time, speed, weight, layer, wrap mode). Players advance and pose their objects
// at FramePhase::Animation, after Update and before LateUpdate, on game time.
//
//   anim->AddClip(Resources::Load<AnimationClip>("Characters/Pako/idle1"), "idle1");
//   anim->CrossFade("idle1", 0.8f);
//   anim->GetState("blink")->layer = 5;
// Clips are built with AnimationClip's authoring calls; tween.h moves objects without clips.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_bindings.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_state.h"
#include "engine/scene/component.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode {
    CompleteOthers,  // starts once every other state on its layer has stopped
    PlayNow,         // starts at once
};

class Animation : public Component {
public:
    std::string defaultClip;  // played when the player starts, if playAutomatically
    bool playAutomatically = true;

    // --- clips
    // Adds (or replaces) a clip under `name` (the clip's own name when empty). A clip is not
    // changed once added.
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    // The state of a clip, or nullptr when there is none of that name.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }
    bool HasClip(std::string_view name) const { return GetState(name) != nullptr; }
    int clipCount() const { return int(states_.size()); }

    // --- playback (an unknown name is logged once and ignored)
    // Plays at full weight at once, stopping the others on its layer (or all). Does not rewind a
    // state that is already playing; a stopped state plays from its time (0 unless set).
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play();  // the default clip
    // Fades the state in to weight 1 over fadeLength seconds and the others on its layer (or
    // all) out, stopping them when they reach 0.
    void CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    // Fades the state's weight towards target without touching the others.
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    // Cross-fades once the others on its layer have finished, or at once.
    void CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                         QueueMode queue = QueueMode::CompleteOthers,
                         PlayMode mode = PlayMode::StopSameLayer);
    void PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                    PlayMode mode = PlayMode::StopSameLayer) {
        CrossFadeQueued(name, 0.0f, queue, mode);
    }
    // Stops and rewinds every state (and drops what was queued), or one.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;  // any state
    // Poses the objects for the states' current times now, without advancing them.
    void Sample();

    // Advances and applies every enabled player (the engine's Animation phase).
    static void UpdateAll(float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationState;
    struct Queued {
        AnimationState* state;
        float fade;
        PlayMode mode;
    };
    AnimationState* Require(std::string_view name);
    void StopOthers(AnimationState* keep, PlayMode mode, bool fade, float fadeLength);
    void DropQueued(int layer, PlayMode mode);
    void Advance(float deltaTime);
    void StartQueued();
    void ApplyPose();
    void Rebind(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<AnimationState*> byLayer_;  // states, highest layer first; sorted each frame
    std::vector<Queued> queue_;
    std::vector<std::string> warned_;  // unknown names already logged
    AnimationBindings bindings_;
};

}  // namespace engine
