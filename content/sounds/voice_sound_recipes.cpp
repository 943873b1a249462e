// The characters' voices: cute non-verbal sounds, one timbre per character.
#include <cctype>

#include "content/sounds/character_voices.h"
#include "content/sounds/sound_catalog.h"

namespace content {

namespace {
using synth::AddSyllable;
using synth::Buffer;
using synth::Rng;
using synth::Syllable;
using synth::Vowel;

struct VoiceTimbre {
    float pitch;       // Hz of a calm "ah"
    float brightness;  // 0..1
    float vibratoHz, vibratoDepth;
    float breath;
    float pace;  // > 1 is slower
};

// Names must match exactly, capitals included; anything else gets the last timbre.
VoiceTimbre TimbreOf(std::string_view character) {
    if (character == "Lumi") return {420.0f, 0.85f, 5.5f, 0.025f, 0.04f, 1.0f};
    if (character == "Bo") return {500.0f, 0.5f, 6.0f, 0.02f, 0.03f, 0.85f};
    if (character == "Zara") return {370.0f, 0.95f, 6.5f, 0.04f, 0.05f, 1.0f};
    if (character == "Otto") return {150.0f, 0.45f, 4.0f, 0.03f, 0.09f, 1.3f};
    return {320.0f, 0.65f, 5.0f, 0.02f, 0.04f, 1.0f};  // Pako
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// p0 and p1 multiply the character's own pitch, so one phrase fits every voice: 1.2 is 180 Hz for
// Otto and 600 Hz for Bo. Pace stretches the time, so 0.18 s becomes 0.234 s for Otto.
Syllable Say(const VoiceTimbre& v, float seconds, float p0, float p1, Vowel a, Vowel z,
             float gain = 0.5f) {
    Syllable s;
    s.seconds = seconds * v.pace;
    s.pitch0 = v.pitch * p0;
    s.pitch1 = v.pitch * p1;
    s.vowel0 = a;
    s.vowel1 = z;
    s.brightness = v.brightness;
    s.vibratoHz = v.vibratoHz;
    s.vibratoDepth = v.vibratoDepth;
    s.breath = v.breath;
    s.gain = gain;
    return s;
}

// A run of short syllables falling in pitch: a giggle.
void Giggle(Buffer& b, const VoiceTimbre& v, int count, float len, float gap, float from, float to,
            Vowel vowel, Rng& rng) {
    float t = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Needs a count of at least 2, or this divides by zero. Four syllables from 1.7 to 1.35
        // get about 1.7, 1.58, 1.47 and 1.35, each a little quieter than the one before.
        float p = from + (to - from) * float(i) / float(count - 1);
        Syllable s = Say(v, len, p * 1.05f, p, vowel, vowel, 0.5f - 0.05f * float(i));
        s.breath = v.breath * 2.5f;
        AddSyllable(b, t, s, rng);
        // The step is scaled by pace just as Say scales the syllable, so slow voices keep their
        // gaps.
        t += (len + gap) * v.pace;
    }
}

Buffer Speak(std::string_view kind, const VoiceTimbre& v, Rng& rng) {
    Buffer b = synth::Silence(0.1f);
    if (kind == "hello") {  // "oh-hi!"
        AddSyllable(b, 0.0f, Say(v, 0.18f, 1.0f, 1.2f, Vowel::kOh, Vowel::kOh), rng);
        // Starts 0.01 s (times pace) before the first syllable ends, so the two run together.
        AddSyllable(b, 0.17f * v.pace, Say(v, 0.24f, 1.35f, 1.55f, Vowel::kAh, Vowel::kEe), rng);
    } else if (kind == "giggle_1") {  // "hee-hee-hee-hee"
        Giggle(b, v, 4, 0.08f, 0.035f, 1.7f, 1.35f, Vowel::kEe, rng);
    } else if (kind == "giggle_2") {  // "ha-ha-ha"
        Giggle(b, v, 3, 0.11f, 0.04f, 1.35f, 1.1f, Vowel::kAh, rng);
    } else if (kind == "ooh") {
        AddSyllable(b, 0.0f, Say(v, 0.45f, 1.1f, 1.5f, Vowel::kOo, Vowel::kOo), rng);
    } else if (kind == "wow") {
        AddSyllable(b, 0.0f, Say(v, 0.42f, 1.2f, 1.5f, Vowel::kOo, Vowel::kAh), rng);
    } else if (kind == "hmm") {  // a curious "hmm?"
        AddSyllable(b, 0.0f, Say(v, 0.4f, 0.95f, 1.2f, Vowel::kMm, Vowel::kMm), rng);
    } else if (kind == "eek") {  // a tickled squeak and a little laugh
        AddSyllable(b, 0.0f, Say(v, 0.16f, 1.8f, 2.2f, Vowel::kEe, Vowel::kEe), rng);
        // Giggle starts at time 0 of its buffer, so the laugh is made apart and mixed in at 0.2 s
        // times pace, shortly after the 0.16 s squeak.
        Buffer rest = synth::Silence(0.1f);
        Giggle(rest, v, 2, 0.07f, 0.03f, 1.6f, 1.4f, Vowel::kEe, rng);
        const std::size_t at = std::size_t(0.2f * v.pace * synth::kRate);
        if (b.size() < at + rest.size()) b.resize(at + rest.size(), 0.0f);
        for (std::size_t i = 0; i < rest.size(); ++i)
            b[at + i] += rest[i];
    } else {  // "pip": a tiny hum for a blink, kept quiet
        // Any kind not named above also lands here.
        AddSyllable(b, 0.0f, Say(v, 0.09f, 1.6f, 1.7f, Vowel::kMm, Vowel::kMm, 0.25f), rng);
    }
    b.resize(b.size() + std::size_t(0.02f * synth::kRate), 0.0f);
    return b;
}
}  // namespace

std::vector<std::string> VoiceSoundNames(std::string_view character) {
    std::vector<std::string> names;
    bool known = false;
    for (const char* c : kCastNames)
        known = known || character == c;
    // An unknown character gives an empty list, which VoiceRows relies on as its test.
    if (!known) return names;
    for (const char* kind : kVoiceKinds)
        names.push_back(Lower(character) + "_" + kind);
    return names;
}

std::vector<VoiceRow> VoiceRows(std::string_view character) {
    if (VoiceSoundNames(character).empty()) return {};
    const std::string p = Lower(character) + "_";
    return {
        {"enter", p + "hello", 0.4f},          {"blink", p + "pip", 0.0f},
        {"reaction1", p + "giggle_1", 0.1f},   {"reaction1", p + "giggle_2", 0.1f},
        {"reaction1", p + "hmm", 0.1f},        {"razor_start", p + "giggle_2", 0.0f},
        {"face_spray_start", p + "eek", 0.0f}, {"shower_start", p + "ooh", 0.0f},
        {"style_start", p + "wow", 0.1f},
    };
}

void AddVoiceSoundRecipes(std::vector<SoundRecipe>& out) {
    for (const char* character : kCastNames) {
        const VoiceTimbre timbre = TimbreOf(character);
        for (const char* kind : kVoiceKinds) {
            // Must be built the same way as in VoiceSoundNames and VoiceRows, or their names would
            // point at no recipe.
            std::string name = Lower(character) + "_" + kind;
            // The timbre and a string copy of the kind are stored in the lambda, which outlives
            // this loop. The pip needs its own low peak because Finish scales each clip to its
            // peak, which would undo the small gain given in Speak.
            out.push_back(
                {"Sounds/character_sounds/" + name, false,
                 [timbre, k = std::string(kind)](Rng& rng) { return Speak(k, timbre, rng); },
                 std::string(kind) == "pip" ? 0.25f : 0.6f});
        }
    }
}

}  // namespace content
