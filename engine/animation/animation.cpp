/*
 * Plays named clips on one object and steps all enabled players once a frame. Play, CrossFade,
 * Blend and the queue only change the states' flags, times and weights; the object itself moves
 * when ApplyPose hands the states to the bindings, from UpdateAll or Sample. Each frame a player
 * starts queued clips, advances time and fades, poses, and then stops the states that ended.
 * States are held by unique_ptr, so the raw pointers in byLayer_ and queue_ survive growth of
 * states_, but must be dropped before a state is freed.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// Enabled players; a removed one leaves a null until the next compaction, so players may be
// enabled or disabled (by a clip's Active curve, say) while UpdateAll runs.
std::vector<Animation*>& Players() {
    static std::vector<Animation*> players;
    return players;
}
// A depth count, not a flag: if UpdateAll is entered again from within itself, only the outermost
// call may compact the list.
int gUpdating = 0;
}  // namespace

void Animation::Start() {
    // The empty check keeps a player without a default clip from logging an unknown name.
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void Animation::OnEnable() {
    // Appending leaves other players' indices alone. One enabled during UpdateAll is reached in
    // that same pass, since the loop rereads the size.
    Players().push_back(this);
}

void Animation::OnDisable() {
    auto& players = Players();
    auto it = std::find(players.begin(), players.end(), this);
    if (it == players.end()) return;
    // Erasing here would shift the list under the loop: with i at 2, player 3 would slide into
    // slot 2 and miss its frame.
    if (gUpdating)
        *it = nullptr;
    else
        players.erase(it);
}

void Animation::OnDestroy() {
    queue_.clear();
    bindings_.Clear();
}

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::Warning("[animation] AddClip on '" + gameObject()->name() + "' with no clip");
        return nullptr;
    }
    if (name.empty()) name = clip->name();
    AnimationState* state = GetState(name);
    if (!state) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
        byLayer_.push_back(state);
    } else {
        // The state object is reused, so pointers callers got from GetState stay valid, but its
        // layer, speed and other settings return to their defaults. Resetting it also forgets the
        // old clip's bindings, so the next play binds the new curves. Queued requests for the old
        // clip are dropped.
        std::erase_if(queue_, [&](const Queued& q) { return q.state == state; });
        *state = AnimationState();
    }
    state->name_ = std::move(name);
    // Copied so that a player can change its wrap mode without touching a clip that others share.
    state->wrapMode = clip->wrapMode;
    state->clip_ = std::move(clip);
    state->owner_ = this;
    return state;
}

void Animation::RemoveClip(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) return;
    // The raw pointers in queue_ and byLayer_ go first, because the last erase frees the state.
    std::erase_if(queue_, [&](const Queued& q) { return q.state == state; });
    std::erase(byLayer_, state);
    std::erase_if(states_, [&](const auto& s) { return s.get() == state; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Require(name);
    if (!s) return false;
    // The new state is left out, so replaying a running clip does not interrupt it.
    StopOthers(s, mode, false, 0.0f);
    DropQueued(s->layer, mode);
    if (!s->enabled) {
        s->enabled = true;
        // A reversed state at time 0 would count as finished on its first Advance, so it starts
        // from the end: at speed -1 a 0.36 s clip runs from 0.36 down to 0.
        if (s->speed < 0.0f && s->time <= 0.0f) s->time = s->length();
    }
    // Cancels a fade still under way and a pending finish; otherwise the state could fade out or
    // be stopped after this call.
    s->fading_ = s->stopWhenFaded_ = s->finishing_ = false;
    s->weight = 1.0f;
    Rebind(*s);
    return true;
}

bool Animation::Play() {
    return Play(defaultClip);
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    // With no time to fade over, the switch is immediate. PlayQueued relies on this by queueing a
    // fade of 0.
    if (fadeLength <= 0.0f) {
        Play(name, mode);
        return;
    }
    AnimationState* s = Require(name);
    if (!s) return;
    StopOthers(s, mode, true, fadeLength);
    DropQueued(s->layer, mode);
    if (!s->enabled) {
        s->enabled = true;
        // Only a stopped state starts from weight 0. One that is already playing fades on from its
        // present weight, so reversing a cross-fade midway causes no jump.
        s->weight = 0.0f;
        if (s->speed < 0.0f && s->time <= 0.0f) s->time = s->length();
    }
    s->finishing_ = false;
    s->FadeTo(1.0f, fadeLength, false);
    Rebind(*s);
}

// Other states keep their weights, so a layer's sum may exceed 1. AnimationBindings::Apply then
// shares it out: two states at weight 1 count half each.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = Require(name);
    if (!s) return;
    if (!s->enabled) {
        s->enabled = true;
        s->weight = 0.0f;
    }
    s->FadeTo(targetWeight, fadeLength, false);
    Rebind(*s);
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                PlayMode mode) {
    AnimationState* s = Require(name);
    if (!s) return;
    if (queue == QueueMode::PlayNow) {
        CrossFade(name, fadeLength, mode);
        return;
    }
    // Nothing starts here, even on an idle layer; StartQueued picks the entry up in the next
    // UpdateAll.
    queue_.push_back({s, fadeLength, mode});
}

void Animation::Stop() {
    for (auto& s : states_)
        s->StopNow();
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    AnimationState* s = GetState(name);
    if (!s) return;
    s->StopNow();
    std::erase_if(queue_, [&](const Queued& q) { return q.state == s; });
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

void Animation::Sample() {
    // Only enabled states with a weight above 0 take part, so setting a stopped state's time and
    // sampling shows nothing of it.
    ApplyPose();
}

void Animation::UpdateAll(float deltaTime) {
    auto& players = Players();
    ++gUpdating;
    // Goes by index and rereads the size because posing can enable players, and the push_back may
    // move the vector's storage.
    for (std::size_t i = 0; i < players.size(); ++i) {
        Animation* a = players[i];
        if (!a) continue;
        a->StartQueued();
        a->Advance(deltaTime);
        a->ApplyPose();
        // States that ended are stopped only after ApplyPose, so their last pose is shown. A clip
        // queued behind one starts in the next frame's StartQueued.
        for (auto& s : a->states_)
            if (s->finishing_) s->StopNow();
    }
    --gUpdating;
    if (!gUpdating) std::erase(players, nullptr);
}

AnimationState* Animation::Require(std::string_view name) {
    if (AnimationState* s = GetState(name)) return s;
    // Each player remembers the names it has warned about, so a wrong name asked for every frame
    // logs one line.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.emplace_back(name);
        Log::Warning("[animation] '" + std::string(name) + "' is not a clip of '" +
                     gameObject()->name() + "'");
    }
    return nullptr;
}

void Animation::StopOthers(AnimationState* keep, PlayMode mode, bool fade, float fadeLength) {
    for (auto& s : states_) {
        if (s.get() == keep || !s->enabled) continue;
        if (mode != PlayMode::StopAll && s->layer != keep->layer) continue;
        if (fade)
            s->FadeTo(0.0f, fadeLength, true);
        else
            s->StopNow();
    }
}

void Animation::DropQueued(int layer, PlayMode mode) {
    std::erase_if(queue_, [&](const Queued& q) {
        return mode == PlayMode::StopAll || q.state->layer == layer;
    });
}

void Animation::Advance(float deltaTime) {
    for (auto& owned : states_) {
        AnimationState& s = *owned;
        if (!s.enabled) continue;
        if (s.fading_) {
            // Moves by at most rate times time: from 0.2 towards 1 at 4 per second, a 0.1 s step
            // gives 0.6.
            s.weight = MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * deltaTime);
            // Snap the last crumb that float steps leave, so a fade ends on the frame it should.
            if (std::abs(s.weight - s.fadeTarget_) < 1e-4f) s.weight = s.fadeTarget_;
            if (s.weight == s.fadeTarget_) {
                s.fading_ = false;
                // Only fades that are meant to end in a stop do so here; the continue keeps the
                // stopped state's time from moving on.
                if (s.stopWhenFaded_ && s.weight <= 0.0f) {
                    s.StopNow();
                    continue;
                }
            }
        }
        s.time += deltaTime * s.speed;
        const float len = s.length();
        // The end depends on direction: the length going forward, 0 going backward. Other wrap
        // modes let time run past the length.
        if (s.wrapMode == WrapMode::Once &&
            ((s.speed > 0.0f && s.time >= len) || (s.speed < 0.0f && s.time <= 0.0f))) {
            s.time = std::clamp(s.time, 0.0f, len);
            s.finishing_ = true;  // this frame still shows its last pose
        }
    }
}

void Animation::StartQueued() {
    for (bool fired = true; fired && !queue_.empty();) {
        fired = false;
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            // Copied because the entry is erased before its fields are used. Erasing first also
            // keeps CrossFade, which edits queue_ itself, from invalidating the index.
            const Queued q = queue_[i];
            const bool othersPlaying = std::any_of(states_.begin(), states_.end(), [&](auto& s) {
                return s.get() != q.state && s->enabled && s->layer == q.state->layer;
            });
            if (othersPlaying) continue;
            queue_.erase(queue_.begin() + std::ptrdiff_t(i));
            CrossFade(q.state->name(), q.fade, q.mode);
            // CrossFade may have changed both queue and states, so the scan restarts at the front.
            // Each start removes an entry, so the loop ends.
            fired = true;
            break;
        }
    }
}

void Animation::ApplyPose() {
    // Highest layer first; insertion sort keeps equal layers in the order clips were added and
    // allocates nothing.
    for (std::size_t i = 1; i < byLayer_.size(); ++i) {
        // Sorts every time because layer can be changed freely between frames. The strict
        // comparison keeps ties in order: layers 0, 5, 0 become 5, 0, 0 with the two zeros
        // unswapped.
        AnimationState* s = byLayer_[i];
        std::size_t j = i;
        while (j > 0 && byLayer_[j - 1]->layer < s->layer) {
            byLayer_[j] = byLayer_[j - 1];
            --j;
        }
        byLayer_[j] = s;
    }
    bindings_.Apply(byLayer_);
}

void Animation::Rebind(AnimationState& state) {
    // Paths are looked up on the first play only; later plays just refresh which curves the mixing
    // list lets through.
    if (!state.bound_) {
        bindings_.Bind(transform(), state);
        return;
    }
    bindings_.ApplyMixing(state);
}

}  // namespace engine
