#pragma once
// AudioSource: a component that plays one clip. Its play state is kept in game time by the
// engine, whatever the backend: a 0.5 s clip at pitch 1 stops being played 0.5 s of game time
// after Play (at pitch 2, after 0.25 s); a looping clip plays until stopped. The backend is told
// once a frame, in the audio phase after LateUpdate.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Changing the clip stops the source.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Starts the clip from the beginning (from time() when it was set while stopped). Without a
    // clip, or on a disabled or inactive source, nothing plays.
    void Play();
    void Stop();  // time back to 0
    bool isPlaying() const;

    float volume() const { return volume_; }  // 0..1; default 1
    void SetVolume(float volume);             // clamped to 0..1
    bool loop() const { return loop_; }       // default false
    void SetLoop(bool loop);
    float pitch() const { return pitch_; }  // playback speed; default 1
    void SetPitch(float pitch);             // clamped to 0.01..10 (the backends need it positive)
    float time() const;                     // seconds into the clip
    void SetTime(float seconds);            // clamped to the clip; a playing source jumps there

    // Accepted for the scene's sake; every sound of the game plays flat (2D), unshifted.
    float spatialBlend() const { return spatialBlend_; }  // 0 = 2D .. 1 = 3D; default 0
    void SetSpatialBlend(float blend);
    float dopplerLevel() const { return dopplerLevel_; }  // default 1
    void SetDopplerLevel(float level);

    // The loudest this source can be now: its clip's peak times its volume, 0 when silent.
    float soundingPeak() const;

    // The audio system's frame step: ends a finished clip and tells the backend what changed.
    void SyncToBackend();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float PositionNow() const;  // clip seconds now, before wrapping or clamping
    void Fold();                // takes the time played so far into position_

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float dopplerLevel_ = 1.0f;

    bool playing_ = false;
    float position_ = 0.0f;  // clip seconds at syncTime_
    float syncTime_ = 0.0f;  // game time position_ was taken at
    bool startPending_ = false;
    bool stopPending_ = false;
    bool paramsDirty_ = true;
    int voice_ = -1;  // backend voice, made at the first start
    std::uint32_t voiceGeneration_ = 0;
};

}  // namespace engine
