/*
 * Drives the character's clips, voice and small finger-following offsets. Awake loads the voice,
 * attaches the helper components and starts a sequence that holds everything back until the
 * "enter" clip is nearly over. From then on LateUpdate advances the repeating clips and lays the
 * offsets over the pose, while tools call the reaction methods and PlayIdleAnimation to end them.
 * These share canAnimate as the gate, canPlayAnimations as the per-touch draw, and
 * isPlayingReactionAnimation, which keeps a reaction called on every frame from restarting.
 */
#include "game/character/character_animation.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/finger_gestures.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/character/character_sounds.h"
#include "game/character/follow_animation.h"
#include "game/character/repeating_animation.h"
#include "game/character/rotation_animation.h"
#include "game/common/scene_object_utils.h"
#include "game/common/shared_game_state.h"
#include "game/common/sound_manager.h"

namespace game {

namespace {

// One row per body part, handed unchanged to AddFollowAnimation by Awake.
struct OffsetRow {
    const char* name;
    float responsiveness, offsetFactor, returnFactor;
    AnimationGroup group;
};

constexpr OffsetRow kFollowRows[] = {
    {"l_eyeball", 0.4f, 0.02f, 0.8f, kAnimationGroupAlways},
    {"r_eyeball", 0.4f, 0.02f, 0.8f, kAnimationGroupAlways},
    {"face", 0.2f, 0.02f, 0.95f, kAnimationGroupBlowDry},
    {"head", 0.2f, 0.03f, 0.95f, kAnimationGroupBlowDry},
    {"r_eyebrow", 0.2f, 0.01f, 0.95f, kAnimationGroupBlowDry},
    {"l_eyebrow", 0.2f, 0.01f, 0.95f, kAnimationGroupBlowDry},
};

std::string IdleName(int index) {
    return "idle" + std::to_string(index);
}

}  // namespace

// The voice must be loaded before the repeating animations are added, because
// AddRepeatingAnimation copies characterSounds into each of them.
void CharacterAnimation::Awake() {
    const std::string voicePath =
        "Characters/" + SharedGameState::Instance().currentCharacterName + "_Sounds";
    if (auto prefab = engine::Resources::Load<engine::Prefab>(voicePath)) {
        if (engine::GameObject* voice = engine::Instantiate(prefab, transform())) {
            voiceObject_ = voice;
            characterSounds = voice->GetComponent<CharacterSounds>();
        }
    }
    if (!characterSounds.Get()) engine::Log::Warning("[character] no voice set " + voicePath);

    for (const OffsetRow& row : kFollowRows)
        AddFollowAnimation(row.name, row.responsiveness, row.offsetFactor, row.returnFactor,
                           row.group);
    // The head gets this turning offset in addition to its follow row in the table.
    AddRotationAnimation("head", 0.1f, 0.03f, 0.95f, kAnimationGroupBlowDry);

    AddRepeatingAnimation(gameObject(), {"blink"},
                          {"l_eyeball", "l_eyebrow", "l_over_eye", "l_under_eye", "r_eyeball",
                           "r_eyebrow", "r_over_eye", "r_under_eye"},
                          5, 0.5f, false, 1.5f, 0.6f);
    // Unlike the blink, this one asks for a cross-fade to idle when it finishes, plays on layer 0
    // and names no objects of its own.
    AddRepeatingAnimation(gameObject(), {"reaction1"}, {}, 0, 0.5f, true, 10.0f, 0.8f);

    numberOfIdleAnimations = 0;
    if (engine::Animation* anim = player()) {
        // Idle clips must be numbered from 1 without gaps, as the count stops at the first missing
        // name. With idle1, idle2 and idle4 present, n stops at 3 and the count is 2, so idle4 is
        // never drawn.
        for (int n = 1; n <= kMaxIdleLookup; ++n) {
            if (!anim->HasClip(IdleName(n))) {
                numberOfIdleAnimations = n - 1;
                break;
            }
        }
    }

    if (CharacterSounds* sounds = characterSounds.Get()) sounds->PlaySoundForAnimation("enter");
    SoundManager::SharedInstance().PlaySoundClip(kEnterSound);
    StartSequence(EnableWhenEntered(), "enable");
}

// Works after the clips have posed the parts for this frame, so the offsets are added to the pose
// instead of being overwritten by it.
void CharacterAnimation::LateUpdate() {
    if (!canAnimate) return;
    const float dt = engine::Time::smoothDeltaTime();
    const bool fingerDown = engine::Input::touchCount() > 0;
    const engine::Vector3 target = fingerDown ? GetMousePosition() : engine::Vector3(0.0f);

    // The repeating clips get their time before the frame-length check below, so their timers also
    // advance on frames where the offsets are skipped.
    for (std::size_t i = 0; i < repeatingAnimations.size(); ++i) {
        RepeatingAnimation* r = repeatingAnimations[i].Get();
        if (r && r->checkAnimationDidFinish(dt)) PlayIdleAnimation();
    }
    // A stalled or a runaway frame would jerk the parts: leave them where the clips put them.
    if (dt > 0.1f || dt < 0.001f) return;
    for (auto& ref : animations)
        if (FollowAnimation* f = ref.Get()) f->follow(target, fingerDown, dt);
    for (auto& ref : rotationAnimations)
        if (RotationAnimation* r = ref.Get()) r->follow(target, fingerDown, dt);
}

void CharacterAnimation::OnDestroy() {
    // The handler is registered only once the entry is over, so a character destroyed earlier has
    // nothing to unsubscribe.
    if (subscribed_) engine::FingerGestures::OnFingerDown.Unsubscribe(fingerDown_);
    subscribed_ = false;
}

// The counterpart of every reaction: it undoes the blow-dryer's inversion and clears the reaction
// flag, without which PlayTwoStage would not start another reaction.
void CharacterAnimation::PlayIdleAnimation() {
    if (!canAnimate) return;
    StopRepeating();
    SetBlowDryInverted(false);
    PlayRandomIdleAnimation();
    isPlayingReactionAnimation = false;
}

// Leaves isPlayingReactionAnimation alone, so the cross-fade is requested on each call. The
// inversion it sets lasts until PlayIdleAnimation clears it.
void CharacterAnimation::PlayHairDryerAnimation() {
    if (!canAnimate) return;
    StopRepeating();
    SetBlowDryInverted(true);
    engine::Animation* anim = player();
    if (engine::AnimationState* s = anim ? anim->GetState("blowdry") : nullptr) {
        s->speed = 2.0f;
        anim->CrossFade("blowdry", kBlowDryFade);
    }
}

void CharacterAnimation::PlayRazorAnimation() {
    PlayTwoStage("razor_start", "razor");
}

void CharacterAnimation::PlayFaceSprayAnimation() {
    PlayTwoStage("face_spray_start", "face_spray");
}

void CharacterAnimation::PlayShowerAnimation() {
    PlayTwoStage("shower_start", "shower");
}

void CharacterAnimation::PlayStyleAnimation() {
    PlayTwoStage("style_start", "style");
}

void CharacterAnimation::PlayFaceAnimation() {
    if (!canAnimate || !canPlayAnimations) return;
    engine::Animation* anim = player();
    engine::AnimationState* s = anim ? anim->GetState("photo_faces") : nullptr;
    if (!s) return;
    anim->Play("photo_faces");
    // A random point in the clip combined with speed 0 gives a still pose, and each call that gets
    // this far draws a new one.
    s->SetNormalizedTime(engine::Random::value());
    s->speed = 0.0f;
}

void CharacterAnimation::PlayRandomIdleAnimation() {
    // A character without idle clips simply keeps its pose.
    if (numberOfIdleAnimations <= 0) return;
    // The upper bound is exclusive, hence the + 1: with 3 idle clips the draw is 1, 2 or 3.
    int idleIndex = engine::Random::Range(1, numberOfIdleAnimations + 1);
    const int frame = engine::Time::frameCount();
    // Drawing the same idle again renews its hold. Say idle 2 was confirmed at frame 1000: a 3
    // drawn at frame 1100 is replaced by 2, and one drawn at 1180 is accepted. Had 2 been drawn at
    // 1100, it would be held until 1280. The starting lastIdleTime of -200 lets the very first
    // draw through, so the initial index 0 is not played.
    if (idleIndex == lastIdleIndex)
        lastIdleTime = frame;
    else if (frame < lastIdleTime + kIdleKeepFrames)
        idleIndex = lastIdleIndex;
    else
        lastIdleTime = frame;
    lastIdleIndex = idleIndex;
    PlayIdleAnimation(idleIndex, false);
}

void CharacterAnimation::PlayIdleAnimation(int idleIndex, bool /*queueAnimation*/) {
    engine::Animation* anim = player();
    const std::string name = IdleName(idleIndex);
    if (!anim || !anim->HasClip(name)) return;
    // PlayNow starts the fade at once instead of waiting for the current clip, which may be a loop
    // that never ends.
    anim->CrossFadeQueued(name, kIdleFade, engine::QueueMode::PlayNow);
}

void CharacterAnimation::AddFollowAnimation(std::string_view name, float responsiveness,
                                            float offsetFactor, float returnFactor,
                                            AnimationGroup animationGroup) {
    engine::GameObject* part = FindPart(name);
    if (!part) return;
    auto* f = part->AddComponent<FollowAnimation>();
    f->responsiveness = responsiveness;
    f->offsetFactor = offsetFactor;
    f->returnFactor = returnFactor;
    f->animationGroup = animationGroup;
    animations.emplace_back(f);
}

void CharacterAnimation::AddRotationAnimation(std::string_view name, float responsiveness,
                                              float offsetFactor, float returnFactor,
                                              AnimationGroup animationGroup) {
    engine::GameObject* part = FindPart(name);
    if (!part) return;
    auto* r = part->AddComponent<RotationAnimation>();
    r->responsiveness = responsiveness;
    r->offsetFactor = offsetFactor;
    r->returnFactor = returnFactor;
    r->animationGroup = animationGroup;
    rotationAnimations.emplace_back(r);
}

// Initialize runs after all the fields are set and decides through initializationOk whether the
// component is kept. A failed one is destroyed and never enters the list that LateUpdate walks.
void CharacterAnimation::AddRepeatingAnimation(engine::GameObject* target,
                                               std::vector<std::string> animationNames,
                                               std::vector<std::string> objectNames, int layer,
                                               float weight, bool crossFadeToIdle, float interval,
                                               float breakTime) {
    auto* r = target->AddComponent<RepeatingAnimation>();
    r->animationNames = std::move(animationNames);
    r->objectNames = std::move(objectNames);
    r->layer = layer;
    r->weight = weight;
    r->shouldCrossFadeToIdle = crossFadeToIdle;
    r->interval = interval;
    r->normalizedBreakTime = breakTime;
    r->characterSounds = characterSounds;
    r->Initialize();
    if (r->initializationOk)
        repeatingAnimations.emplace_back(r);
    else
        engine::Destroy(r);
}

engine::Vector3 CharacterAnimation::GetMousePosition() const {
    const engine::Vector2 screen = engine::Input::touchCount() > 0
                                       ? engine::Input::GetTouch(0).position
                                       : engine::Input::mousePosition();
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the result is the raw screen position, not a world point.
    if (!camera) return engine::Vector3(screen, 0.0f);
    return camera->ScreenToWorldPoint(engine::Vector3(screen, camera->transform()->position().z));
}

void CharacterAnimation::OnFingerDown(int /*fingerIndex*/, engine::Vector2 /*fingerPos*/) {
    // Drawn once per touch, so the outcome holds for every reaction until the next finger goes
    // down. With an even draw from 0 to 1, about 70 percent of touches allow start clips.
    canPlayAnimations = engine::Random::value() > kPlayChance;
}

// Checks "enter" once per frame and looks the state up afresh each time, so no pointer to it is
// kept across the wait. A missing clip ends the wait immediately, so the character still becomes
// usable.
engine::Sequence CharacterAnimation::EnableWhenEntered() {
    bool seenPlaying = false;
    for (;;) {
        engine::Animation* anim = player();
        const engine::AnimationState* enter = anim ? anim->GetState("enter") : nullptr;
        if (!enter) {
            engine::Log::Warning("[character] no \"enter\" clip: starting at once");
            break;
        }
        // Ending at 95 percent leaves the tail of the entry to blend into the first idle.
        if (enter->normalizedTime() >= kEnterDoneAt) break;
        // A long frame can carry a once clip past its end, where it rewinds: that is over too.
        if (enter->enabled)
            seenPlaying = true;
        else if (seenPlaying)
            break;
        co_await engine::EndOfFrame();
    }
    // This overload does not test canAnimate, so it can run before the gate opens; the one without
    // arguments would return at once here.
    PlayIdleAnimation(1, false);
    canAnimate = true;
    canPlayAnimations = true;
    // The handler holds a Ref and checks it on each call, rather than keeping a bare pointer to a
    // component that may be gone.
    engine::Ref<CharacterAnimation> self(this);
    fingerDown_ =
        engine::FingerGestures::OnFingerDown.Subscribe([self](int index, engine::Vector2 position) {
            if (CharacterAnimation* c = self.Get()) c->OnFingerDown(index, position);
        });
    subscribed_ = true;
}

engine::Animation* CharacterAnimation::player() const {
    return gameObject()->GetComponent<engine::Animation>();
}

engine::GameObject* CharacterAnimation::FindPart(std::string_view name) const {
    // This character's own part first, so another character in the scene cannot lend one.
    engine::GameObject* part = nullptr;
    if (engine::Transform* t = SceneObjectUtils::findChildNamed(name, transform()))
        part = t->gameObject();
    else
        part = engine::GameObject::Find(name);
    // A missing part is only logged; the Add helpers then skip it and the rest of the character
    // still moves.
    if (!part) engine::Log::Warning("[character] could not find: " + std::string(name));
    return part;
}

void CharacterAnimation::StopRepeating() {
    for (auto& ref : repeatingAnimations)
        if (RepeatingAnimation* r = ref.Get()) r->stopAnimation();
}

// Only parts in the blow-dry group change direction, so the eyeballs go on following the finger.
void CharacterAnimation::SetBlowDryInverted(bool inverted) {
    for (auto& ref : animations)
        if (FollowAnimation* f = ref.Get(); f && f->animationGroup == kAnimationGroupBlowDry)
            f->isInverted = inverted;
    for (auto& ref : rotationAnimations)
        if (RotationAnimation* r = ref.Get(); r && r->animationGroup == kAnimationGroupBlowDry)
            r->isInverted = inverted;
}

void CharacterAnimation::PlayTwoStage(const char* startClip, const char* loopClip) {
    if (!canAnimate) return;
    // Comes before the reaction check so that repeats stay stopped on every frame the tool acts,
    // even while the reaction is already running.
    StopRepeating();
    if (isPlayingReactionAnimation) return;
    engine::Animation* anim = player();
    if (!anim) return;
    bool started = false;
    // The voice belongs to the start clip: when the touch's draw forbids that clip, or it does not
    // exist, the reaction goes straight to its loop in silence.
    if (canPlayAnimations && anim->HasClip(startClip)) {
        anim->CrossFade(startClip, kStartFade);
        if (CharacterSounds* sounds = characterSounds.Get())
            sounds->PlaySoundForAnimation(startClip);
        started = true;
    }
    if (anim->HasClip(loopClip)) {
        // Queued behind the idle, which loops for ever, the loop would never come: without a
        // start clip it fades in at once.
        if (started)
            anim->CrossFadeQueued(loopClip, kLoopFade, engine::QueueMode::CompleteOthers);
        else
            anim->CrossFade(loopClip, kLoopFade);
    }
    // Set even when neither clip exists, so further calls do no more than stop the repeats until
    // PlayIdleAnimation clears it.
    isPlayingReactionAnimation = true;
}

}  // namespace game
