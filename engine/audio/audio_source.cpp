/*
 * Keeps a source's play state in game time and passes it to the backend in one step per frame.
 * Play, Stop and the setters touch no voice: they change fields and raise pending flags, which
 * SyncToBackend turns into backend calls. The position is a pair, position_ and the game time it
 * was taken at, so anything that changes how time maps to position has to fold the elapsed part in
 * first.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
// A clip counts as finished this close to its end, so float game time cannot keep a clip alive
// one frame longer than its length.
constexpr float kEndSlack = 1e-4f;

// Written as a negated comparison because NaN fails every ordering test and so falls to lo.
float ClampValue(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;  // NaN too
    return v > hi ? hi : v;
}
}  // namespace

void AudioSource::Awake() {
    AudioSystem::Register(this);
    voiceGeneration_ = AudioSystem::backendGeneration();
}

// Only marks the stop; the source stays registered, so the next sync still silences the voice.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // A voice id means something only to the backend that issued it; after a swap the same number
    // could belong to another source.
    if (voice_ >= 0 && voiceGeneration_ == AudioSystem::backendGeneration())
        AudioSystem::backend().DestroyVoice(voice_);
    voice_ = -1;
    AudioSystem::Unregister(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the clip it already has does not interrupt playback.
    if (clip == clip_) return;
    if (playing_) Stop();
    clip_ = std::move(clip);
    position_ = 0.0f;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("[audio] can not play a disabled audio source on '" + gameObject()->name() +
                     "'");
        return;
    }
    if (!clip_) return;  // a missing clip plays silence
    // A playing source restarts; a stopped one keeps the position SetTime gave it.
    if (playing_) position_ = 0.0f;
    playing_ = true;
    syncTime_ = Time::time();
    startPending_ = true;
    stopPending_ = false;
}

void AudioSource::Stop() {
    // Stopping an idle source raises no flag, so the backend is not called for nothing.
    if (playing_ || startPending_) stopPending_ = true;
    playing_ = false;
    startPending_ = false;
    position_ = 0.0f;
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    return loop_ || PositionNow() < clip_->length() - kEndSlack;
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampValue(volume, 0.0f, 1.0f);
    paramsDirty_ = true;
}

void AudioSource::SetLoop(bool loop) {
    // Folds under the old mode: 1.3 s into a looping 0.5 s clip becomes 0.3, so with looping off
    // the last 0.2 s still play out.
    Fold();
    loop_ = loop;
    paramsDirty_ = true;
}

void AudioSource::SetPitch(float pitch) {
    // Time already played must count at the old pitch: 0.2 s at pitch 1 stays 0.2 when the pitch
    // goes to 2, not 0.4.
    Fold();
    pitch_ = ClampValue(pitch, 0.01f, 10.0f);
    paramsDirty_ = true;
}

float AudioSource::time() const {
    // A clip that has run out but is not yet synced reads 0, as it will after the sync.
    if (!clip_ || !isPlaying()) return playing_ ? 0.0f : position_;
    float p = PositionNow();
    return loop_ ? std::fmod(p, clip_->length()) : p;
}

void AudioSource::SetTime(float seconds) {
    position_ = ClampValue(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
    syncTime_ = Time::time();
    // The backend takes an offset only in Start, so a jump is a new start.
    if (playing_) startPending_ = true;
}

float AudioSource::soundingPeak() const {
    return isPlaying() ? volume_ * clip_->peak() : 0.0f;
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = ClampValue(blend, 0.0f, 1.0f);
}

void AudioSource::SetDopplerLevel(float level) {
    dopplerLevel_ = ClampValue(level, 0.0f, 5.0f);
}

void AudioSource::SyncToBackend() {
    AudioBackend& backend = AudioSystem::backend();
    if (voiceGeneration_ != AudioSystem::backendGeneration()) {
        // A new backend: a playing source is heard again from where it stands.
        voiceGeneration_ = AudioSystem::backendGeneration();
        voice_ = -1;
        if (playing_) startPending_ = true;
    }
    // Runs before the start is handled, so an empty clip ends here without ever reaching the
    // backend.
    if (playing_ && !isPlaying()) {
        playing_ = false;
        position_ = 0.0f;
        startPending_ = false;
        stopPending_ = true;
    }
    if (playing_ && loop_) Fold();  // keeps the position small over a long loop

    if (startPending_) {
        if (voice_ < 0) voice_ = backend.CreateVoice();
        if (voice_ >= 0) {
            // Parameters go first, so the sound does not begin at the voice's previous gain or
            // pitch.
            backend.SetParams(voice_, volume_, pitch_, loop_);
            backend.Start(voice_, clip_, time());
            paramsDirty_ = false;
        }
        // Cleared even when no voice was to be had: the source plays on silently in game time, and
        // the next start asks again.
        startPending_ = false;
        stopPending_ = false;
    } else if (stopPending_) {
        if (voice_ >= 0) backend.Stop(voice_);
        stopPending_ = false;
    }
    if (paramsDirty_ && voice_ >= 0) backend.SetParams(voice_, volume_, pitch_, loop_);
    paramsDirty_ = false;
}

float AudioSource::PositionNow() const {
    // From 0.1 with 0.2 s elapsed at pitch 2 this gives 0.1 + 0.2 * 2 = 0.5.
    return playing_ ? position_ + (Time::time() - syncTime_) * pitch_ : position_;
}

void AudioSource::Fold() {
    if (!playing_) return;
    position_ = PositionNow();
    // The length test keeps fmod from dividing by zero, which would turn the position into NaN.
    if (loop_ && clip_ && clip_->length() > 0.0f) position_ = std::fmod(position_, clip_->length());
    // Moves together with position_; otherwise the elapsed time would be counted twice.
    syncTime_ = Time::time();
}

}  // namespace engine
