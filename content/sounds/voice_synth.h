#pragma once
// The characters' voice: a source-and-filter model of a small child's voice. A glottal source
// (harmonics of the pitch falling off as a real voice's do, with a little drift) and breath noise
// go through three formant resonators, whose frequencies glide from vowel to vowel; loudness,
// breath, pitch and vowel follow keys in time, so "wow" is oo-ah-oo under a rising and falling
// pitch and a giggle is a row of breathy "hee"s.
#include <span>

#include "content/sounds/synth.h"

namespace content::synth {

// The vowels the cast makes (no words): and a hum with the mouth closed.
enum class Vowel { kOo, kOh, kAh, kAe, kEe, kMm };

struct VoiceKey {
    float t = 0.0f;      // seconds from the utterance's start
    float pitch = 1.0f;  // times the speaker's pitch
    Vowel vowel = Vowel::kAh;
    float voice = 0.0f;   // loudness of the voiced sound, 0..1
    float breath = 0.0f;  // loudness of the breath noise ("h"), 0..1
};

// Who is speaking: the same keys said by another character.
struct Speaker {
    float pitch = 320.0f;       // Hz at pitch 1
    float formantScale = 1.0f;  // > 1: a smaller mouth, brighter vowels
    float drift = 0.012f;       // slow wander of the pitch, as a fraction
    float breathiness = 0.06f;  // breath mixed under the voice
};

// Adds the utterance at start seconds. Between keys every value moves smoothly; before the first
// and after the last the voice is silent, so the keys should begin and end with voice = 0.
void AddUtterance(Buffer& b, float start, std::span<const VoiceKey> keys, const Speaker& speaker,
                  Rng& rng);

}  // namespace content::synth
