// The salon radio's song: a 40-second marimba tune over a soft bass, a warm bell pad and a
// brushed beat, in four little sections (a tune, its answer, a middle part, a homecoming) so it
// stays pleasant for minutes on repeat. It loops seamlessly: the last bar's tails fold onto the
// first.
#include <cmath>

#include "content/sounds/sound_catalog.h"

namespace content {

namespace {

using synth::AddNoise;
using synth::AddTone;
using synth::Buffer;
using synth::Noise;
using synth::Rng;
using synth::Tone;

constexpr float kBeat = 0.625f;  // 96 beats a minute
constexpr float kBar = 4.0f * kBeat;
constexpr int kBars = 16;

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f);
}

Tone Marimba(float f, float seconds, float gain) {
    Tone t;
    t.f0 = t.f1 = f;
    t.seconds = seconds;
    t.attack = 0.006f;
    t.release = 0.08f;
    t.decay = seconds * 0.45f;
    t.brightness = 0.12f;
    t.harmonics = 2;
    t.partial = 4.0f;
    t.gain = gain;
    return t;
}

Tone Pad(float f, float seconds, float gain) {
    Tone t;
    t.f0 = t.f1 = f;
    t.seconds = seconds;
    t.attack = 0.25f;
    t.release = 0.6f;
    t.brightness = 0.2f;
    t.harmonics = 2;
    t.tremoloHz = 3.0f;
    t.tremoloDepth = 0.15f;
    t.gain = gain;
    return t;
}

struct MelodyNote {
    float beat;  // within the bar
    int note;    // semitones from A4
    float beats;
};
struct Bar {
    int bass, fifth;  // semitones from A4
    int pad[3];
    MelodyNote melody[6];
};

// C Am F G, twice; F G Em Am; F G C C.
constexpr Bar kC1{
    -21, -14, {-9, -5, -2}, {{0, 7, 1}, {1, 10, .5f}, {1.5f, 7, .5f}, {2, 3, 1}, {3, 5, 1}}};
constexpr Bar kAm{
    -24, -17, {-12, -9, -5}, {{0, 7, 1}, {1, 12, 1}, {2, 10, .5f}, {2.5f, 7, .5f}, {3, 3, 1}}};
constexpr Bar kF1{-28,
                  -21,
                  {-16, -12, -9},
                  {{0, 8, 1}, {1, 7, .5f}, {1.5f, 5, .5f}, {2, 3, 1.5f}, {3.5f, 0, .5f}}};
constexpr Bar kG1{-26, -19, {-14, -10, -7}, {{0, 2, 1}, {1, 5, 1}, {2, 10, 2}}};
constexpr Bar kG2{-26, -19, {-14, -10, -7}, {{0, 5, 1}, {1, 2, 1}, {2, -2, 1}, {3, 2, 1}}};
constexpr Bar kF2{
    -28, -21, {-16, -12, -9}, {{0, 12, 1.5f}, {1.5f, 10, .5f}, {2, 8, 1}, {3, 12, 1}}};
constexpr Bar kG3{-26, -19, {-14, -10, -7}, {{0, 10, 1.5f}, {1.5f, 8, .5f}, {2, 5, 1}, {3, 10, 1}}};
constexpr Bar kEm{-29, -22, {-17, -14, -10}, {{0, 7, 1}, {1, 10, 1}, {2, 14, 1}, {3, 12, 1}}};
constexpr Bar kAm2{-24, -17, {-12, -9, -5}, {{0, 12, 2}, {2, 10, 1}, {3, 7, 1}}};
constexpr Bar kF3{-28, -21, {-16, -12, -9}, {{0, 8, 1}, {1, 12, 1}, {2, 15, 1}, {3, 12, 1}}};
constexpr Bar kG4{
    -26, -19, {-14, -10, -7}, {{0, 10, 1}, {1, 14, .5f}, {1.5f, 10, .5f}, {2, 5, 1}, {3, 2, 1}}};
constexpr Bar kC2{-21, -14, {-9, -5, -2}, {{0, 3, 1}, {1, 7, 1}, {2, 10, 1}, {3, 15, 1}}};
constexpr Bar kC3{-21, -14, {-9, -5, -2}, {{0, 15, 2}, {2, 10, 1}, {3, 7, 1}}};

constexpr const Bar* kSong[kBars] = {&kC1, &kAm, &kF1, &kG1,  &kC1, &kAm, &kF1, &kG2,
                                     &kF2, &kG3, &kEm, &kAm2, &kF3, &kG4, &kC2, &kC3};

void AddBeat(Buffer& b, float at, Rng& rng) {
    for (int i = 0; i < 4; ++i) {
        const float t = at + kBeat * float(i);
        if (i % 2 == 0) {
            Tone kick;
            kick.f0 = 110.0f;
            kick.f1 = 50.0f;
            kick.seconds = 0.25f;
            kick.attack = 0.004f;
            kick.release = 0.08f;
            kick.decay = 0.1f;
            kick.brightness = 0.05f;
            kick.gain = 0.22f;
            AddTone(b, t, kick);
        }
        // A brushed shaker on the off-beats, lighter on the half beats.
        for (int h = 0; h < 2; ++h) {
            Noise shaker;
            shaker.seconds = 0.08f;
            shaker.attack = 0.02f;
            shaker.release = 0.05f;
            shaker.cutoff0 = shaker.cutoff1 = 3200.0f;
            shaker.gain = h ? 0.035f : 0.02f;
            AddNoise(b, t + 0.5f * kBeat * float(h), shaker, rng);
        }
    }
}

Buffer RadioSong(Rng& rng) {
    const float length = kBar * float(kBars);
    Buffer b = synth::Silence(length + 2.0f);  // room for the last tails, folded back below
    for (int i = 0; i < kBars; ++i) {
        const Bar& bar = *kSong[i];
        const float at = kBar * float(i);
        for (const MelodyNote& m : bar.melody)
            if (m.beats > 0.0f)
                AddTone(b, at + m.beat * kBeat,
                        Marimba(Note(m.note), m.beats * kBeat + 0.35f, 0.4f));
        AddTone(b, at, Marimba(Note(bar.bass), 1.6f * kBeat, 0.32f));
        AddTone(b, at + 2.0f * kBeat, Marimba(Note(bar.fifth), 1.6f * kBeat, 0.24f));
        for (int p : bar.pad)
            AddTone(b, at, Pad(Note(p + 12), kBar + 0.3f, 0.05f));
        AddBeat(b, at, rng);
    }
    synth::FoldTail(b, length);
    return b;
}

}  // namespace

void AddRadioMusicRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"Sounds/radio_song", true, [](Rng& rng) { return RadioSong(rng); }, 0.5f});
}

}  // namespace content
