#pragma once
// Reads back what the sound device played (OpenAL Soft's wave writer) and finds clicks and
// clipping. The capture is cut into sounds by the silences between them; at each sound's start
// and end the largest sample-to-sample step must be no larger than the largest step inside it,
// so a clip that begins or is cut in one sample shows, whatever its own loudness.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace app {

inline constexpr float kHeardLevel = 0.00316f;  // -50 dBFS

struct CapturedSound {
    float start = 0.0f, end = 0.0f;  // seconds into the capture
    float edgeStep = 0.0f;           // largest step within kEdgeSeconds of either end
    float innerStep = 0.0f;          // largest step between those
    float peak = 0.0f;
    // A wisp below kHeardLevel (the last ringing of a fade) has no edge anyone could hear.
    bool clicks() const { return peak >= kHeardLevel && edgeStep > innerStep; }
};

struct CaptureReport {
    std::vector<CapturedSound> sounds;
    float peak = 0.0f;  // of the whole capture, 0..1
    int clicks() const;
};

inline constexpr float kEdgeSeconds = 0.002f;            // the part of a sound counted as its edge
inline constexpr float kSilenceSeconds = 0.1f;           // a gap this long separates two sounds
inline constexpr float kSilenceLevel = 2.0f / 32768.0f;  // below this a sample is silence

// Sounds of the first channel, in order.
CaptureReport AnalyseCapture(const engine::AudioClip& capture);
// A peak as dBFS ("-6.0"); -inf for silence.
float Dbfs(float peak);

}  // namespace app
