// The characters' voices: cute non-verbal sounds in each character's own voice and melody.
#include <cctype>

#include "content/sounds/character_voices.h"
#include "content/sounds/sound_catalog.h"
#include "content/sounds/voice_synth.h"

namespace content {

namespace {
using synth::Buffer;
using synth::Rng;
using synth::Speaker;
using synth::VoiceKey;
using synth::Vowel;

// One character's way of saying the shared key lists. The speaker goes to the synthesiser as it
// is, setting base pitch and timbre, while lift and pace only reshape the keys beforehand in In.
struct VoiceStyle {
    Speaker speaker;
    float lift;  // how far the pitch moves: 1 is Pako's melody, more is more sing-song
    float pace;  // > 1 is slower
};

// Speaker values run pitch in Hz, formant scale, drift, breathiness; lift and pace follow.
// Matching is exact and case-sensitive, and an unmatched name gets Pako's voice without complaint,
// so a new cast member needs a line here. Otto's 0.78 formant scale lowers an open "ah" from a
// 1000 Hz first formant to 780 Hz.
VoiceStyle StyleOf(std::string_view character) {
    if (character == "Lumi") return {{420.0f, 1.08f, 0.012f, 0.07f}, 1.2f, 0.95f};
    if (character == "Bo") return {{500.0f, 1.14f, 0.015f, 0.05f}, 1.35f, 0.85f};
    if (character == "Zara") return {{350.0f, 1.05f, 0.012f, 0.08f}, 1.55f, 1.05f};
    if (character == "Otto") return {{150.0f, 0.78f, 0.018f, 0.1f}, 0.8f, 1.3f};  // a grandpa
    return {{320.0f, 1.0f, 0.012f, 0.06f}, 1.0f, 1.0f};                           // Pako
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for a negative char.
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keys written for Pako, said in the style: times stretched by the pace, every pitch moved
// from 1 by the lift.
std::vector<VoiceKey> In(const VoiceStyle& style, std::vector<VoiceKey> keys) {
    for (VoiceKey& k : keys) {
        k.t *= style.pace;
        // Lift widens the distance from 1 both ways: Bo's 1.35 turns the squeak's 2.3 into 2.755,
        // about 1378 Hz over a 500 Hz base. The floor keeps pitch above zero, because the
        // synthesiser takes ratios of neighbouring pitches and divides by the resulting frequency.
        k.pitch = std::max(0.5f, 1.0f + (k.pitch - 1.0f) * style.lift);
    }
    return keys;
}

// A laugh: syllables each opened by a breath ("h") and falling in pitch, row after row.
std::vector<VoiceKey> Laugh(int count, Vowel vowel, float from, float to, float length, float gap,
                            float at = 0.0f) {
    std::vector<VoiceKey> keys;
    for (int i = 0; i < count; ++i) {
        // The max avoids dividing by zero for a single syllable, which then stays at the starting
        // pitch. Four syllables from 1.7 to 1.35 land on about 1.7, 1.58, 1.47 and 1.35.
        const float p = from + (to - from) * float(i) / float(std::max(1, count - 1));
        // Each syllable is 0.12 quieter than the last. The tenth would go below zero, so count
        // must stay at nine or fewer.
        const float loud = 1.0f - 0.12f * float(i);
        keys.push_back({at, p, vowel, 0.0f, 0.0f});
        keys.push_back({at + 0.015f, p, vowel, 0.05f, 0.7f});         // h
        keys.push_back({at + 0.035f, p * 1.06f, vowel, loud, 0.1f});  // ee / ah
        // Keys must stay in time order, so length has to exceed 0.055 s for this one to fall after
        // the key at 0.035 s.
        keys.push_back({at + length - 0.02f, p * 0.94f, vowel, 0.6f * loud, 0.05f});
        keys.push_back({at + length, p * 0.9f, vowel, 0.0f, 0.0f});
        at += length + gap;
    }
    return keys;
}

// Times are not shifted: b must already be placed after a's last key, as "eek" does by starting
// its laugh at 0.21 s after a squeak that ends at 0.17 s.
std::vector<VoiceKey> Append(std::vector<VoiceKey> a, const std::vector<VoiceKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Key fields are time, pitch, vowel, voice, breath. Every list starts and ends with voice 0, as
// AddUtterance expects. There is no test for "pip": it is the fallback, so a misspelt kind also
// comes out as that hum.
std::vector<VoiceKey> KeysOf(std::string_view kind) {
    using V = Vowel;
    if (kind == "hello")  // "oh-hi!"
        return {{0.0f, 1.0f, V::kOh, 0.0f, 0.0f},   {0.03f, 1.05f, V::kOh, 1.0f, 0.05f},
                {0.13f, 1.15f, V::kOh, 0.8f, 0.0f}, {0.16f, 1.2f, V::kAh, 0.1f, 0.6f},
                {0.2f, 1.35f, V::kAh, 1.0f, 0.1f},  {0.3f, 1.6f, V::kEe, 0.9f, 0.0f},
                {0.36f, 1.55f, V::kEe, 0.6f, 0.0f}, {0.42f, 1.45f, V::kEe, 0.0f, 0.0f}};
    if (kind == "giggle_1") return Laugh(4, V::kEe, 1.7f, 1.35f, 0.085f, 0.035f);  // hee-hee
    if (kind == "giggle_2") return Laugh(3, V::kAh, 1.4f, 1.1f, 0.11f, 0.045f);    // ha-ha
    if (kind == "ooh")  // wonder: up and gently down
        return {{0.0f, 1.0f, V::kOo, 0.0f, 0.1f},
                {0.05f, 1.05f, V::kOo, 1.0f, 0.05f},
                {0.25f, 1.5f, V::kOo, 1.0f, 0.0f},
                {0.4f, 1.25f, V::kOo, 0.7f, 0.0f},
                {0.48f, 1.15f, V::kOo, 0.0f, 0.0f}};
    if (kind == "wow")  // oo-ah-oo, the pitch leaping up and coming down
        return {{0.0f, 1.1f, V::kOo, 0.0f, 0.0f},   {0.04f, 1.15f, V::kOo, 0.9f, 0.0f},
                {0.15f, 1.55f, V::kAh, 1.0f, 0.0f}, {0.29f, 1.45f, V::kAh, 0.9f, 0.0f},
                {0.39f, 1.1f, V::kOo, 0.6f, 0.0f},  {0.46f, 1.0f, V::kOo, 0.0f, 0.0f}};
    if (kind == "hmm")  // a curious "hmm?", rising at the end
        return {{0.0f, 0.95f, V::kMm, 0.0f, 0.0f},
                {0.05f, 0.95f, V::kMm, 1.0f, 0.0f},
                {0.25f, 1.0f, V::kMm, 1.0f, 0.0f},
                {0.37f, 1.3f, V::kMm, 0.8f, 0.0f},
                {0.42f, 1.35f, V::kMm, 0.0f, 0.0f}};
    if (kind == "eek")  // a tickled squeak and a little laugh
        return Append({{0.0f, 1.8f, V::kEe, 0.0f, 0.3f},
                       {0.03f, 1.9f, V::kEe, 1.0f, 0.05f},
                       {0.12f, 2.3f, V::kEe, 0.9f, 0.0f},
                       {0.17f, 2.2f, V::kEe, 0.0f, 0.0f}},
                      Laugh(2, V::kEe, 1.6f, 1.4f, 0.075f, 0.03f, 0.21f));
    // "pip": a tiny hum for a blink, kept quiet
    return {{0.0f, 1.6f, V::kMm, 0.0f, 0.0f},
            {0.025f, 1.65f, V::kMm, 1.0f, 0.0f},
            {0.07f, 1.75f, V::kEe, 0.6f, 0.0f},
            {0.1f, 1.7f, V::kEe, 0.0f, 0.0f}};
}

// The utterance starts 10 ms in, inside the opening silence, and AddUtterance lengthens the buffer
// to fit the keys and their ring-out. The resize then adds about 441 zero samples, so the clip
// ends in silence.
Buffer Speak(std::string_view kind, const VoiceStyle& style, Rng& rng) {
    Buffer b = synth::Silence(0.02f);
    const std::vector<VoiceKey> keys = In(style, KeysOf(kind));
    synth::AddUtterance(b, 0.01f, keys, style.speaker, rng);
    b.resize(b.size() + std::size_t(0.02f * synth::kRate), 0.0f);
    return b;
}
}  // namespace

// An unknown character gives an empty list, which VoiceRows relies on as its test for cast
// membership.
std::vector<std::string> VoiceSoundNames(std::string_view character) {
    std::vector<std::string> names;
    bool known = false;
    for (const char* c : kCastNames)
        known = known || character == c;
    if (!known) return names;
    for (const char* kind : kVoiceKinds)
        names.push_back(Lower(character) + "_" + kind);
    return names;
}

std::vector<VoiceRow> VoiceRows(std::string_view character) {
    if (VoiceSoundNames(character).empty()) return {};
    const std::string p = Lower(character) + "_";
    // The suffixes must be spelt as in KeysOf, since the full name has to equal the one a recipe
    // is registered under. Three rows share "reaction1", each with a different clip.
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
        const VoiceStyle style = StyleOf(character);
        for (const char* kind : kVoiceKinds) {
            std::string name = Lower(character) + "_" + kind;
            // The lambda owns copies of the style and kind because it runs after this loop's
            // locals are gone. The kind is wrapped in std::string for the "pip" test, since
            // comparing two char pointers would compare addresses instead of text.
            out.push_back(
                {"Sounds/character_sounds/" + name, false,
                 [style, k = std::string(kind)](Rng& rng) { return Speak(k, style, rng); },
                 std::string(kind) == "pip" ? 0.25f : 0.6f});
        }
    }
}

}  // namespace content
