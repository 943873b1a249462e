// The scenes' sounds: buttons, the start screen's music, the photo booth, the door bell, the
// accessory box and the street.
#include <algorithm>
#include <cmath>

#include "content/sounds/sound_catalog.h"
#include "content/sounds/sound_names.h"

namespace content {

namespace {
using synth::AddNoise;
using synth::AddTone;
using synth::Buffer;
using synth::Filter;
using synth::Noise;
using synth::Rng;
using synth::Tone;

// Equal temperament: every 12 semitones double the frequency. Note(0) is 440 Hz, Note(3) about 523
// Hz (C5) and Note(-9) about 262 Hz (C4).
float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f);
}

// Marimba-like: round fundamental, a quick fourth partial for the wooden knock.
Tone Mallet(float f, float seconds, float gain) {
    Tone t;
    // Equal start and end frequencies hold the pitch steady; callers that want a slide overwrite
    // f1 afterwards.
    t.f0 = t.f1 = f;
    t.seconds = seconds;
    t.attack = 0.004f;
    t.release = 0.05f;
    // The decay follows the length, so longer notes also ring longer: 0.3 s gives 0.12 s.
    t.decay = seconds * 0.4f;
    t.brightness = 0.15f;
    t.harmonics = 2;
    t.partial = 4.0f;
    t.gain = gain;
    return t;
}

// Starts from a Mallet and replaces what makes it sound wooden: a partial at 2.76 times the
// fundamental is no whole multiple, which the ear takes for struck metal. Attack and release stay
// the Mallet's.
Tone Bell(float f, float seconds, float gain) {
    Tone t = Mallet(f, seconds, gain);
    t.partial = 2.76f;
    t.brightness = 0.3f;
    t.decay = seconds * 0.35f;
    return t;
}

// A noise hit with a 3 ms attack and a release of 70 percent of its length, so it scales from a
// 0.02 s tick to a 0.8 s swish. Callers overwrite the attack or release when the sound should
// swell or hold instead.
Noise Burst(float seconds, float cutoff0, float cutoff1, float gain, Filter f = Filter::kBand) {
    Noise n;
    n.seconds = seconds;
    n.cutoff0 = cutoff0;
    n.cutoff1 = cutoff1;
    n.attack = 0.003f;
    n.release = seconds * 0.7f;
    n.filter = f;
    n.gain = gain;
    return n;
}

Buffer Jingle() {
    // C major, bouncing up to the octave and landing on a chord: about 2.4 s.
    struct Step {
        float at;
        int note;  // semitones from A4
        float len;
    };
    const Step melody[] = {{0.0f, 3, 0.25f}, {0.2f, 7, 0.25f},  {0.4f, 10, 0.25f},
                           {0.6f, 15, 0.4f}, {0.9f, 12, 0.25f}, {1.1f, 15, 0.25f},
                           {1.3f, 19, 0.5f}, {1.7f, 15, 0.7f}};
    Buffer b = synth::Silence(2.5f);
    // The extra 0.3 s lets neighbouring notes overlap: the first lasts 0.55 s while the second
    // enters at 0.2 s.
    for (const Step& s : melody)
        AddTone(b, s.at, Mallet(Note(s.note), s.len + 0.3f, 0.45f));
    const Step bass[] = {{0.0f, -9, 0.8f}, {0.8f, -14, 0.8f}, {1.7f, -9, 0.8f}};
    for (const Step& s : bass)
        AddTone(b, s.at, Mallet(Note(s.note), s.len, 0.35f));
    // The closing chord enters at 1.7 s together with the last melody and bass notes. Adding 12
    // lifts it an octave, to 15, 19 and 22 (C6, E6, G6).
    for (int n : {3, 7, 10})
        AddTone(b, 1.7f, Bell(Note(n + 12), 0.8f, 0.12f));
    return b;
}

// One bar at 120 beats a minute: soft kick, a brushed snap and a shaker, with a little bass.
void DrumBar(Buffer& b, Rng& rng) {
    // Four beats of 0.5 s fill 2 s, the length the drum loop below uses for its buffer and fold. A
    // new tempo has to change those too, along with the 0.25 s half beat of the shaker.
    const float beat = 0.5f;
    for (int i = 0; i < 4; ++i) {
        float t = beat * float(i);
        if (i == 0 || i == 2) {
            Tone kick;
            kick.f0 = 120.0f;
            kick.f1 = 45.0f;
            kick.seconds = 0.3f;
            kick.attack = 0.003f;
            kick.release = 0.1f;
            kick.decay = 0.12f;
            kick.brightness = 0.1f;
            kick.gain = 0.6f;
            AddTone(b, t, kick);
        } else {
            AddNoise(b, t, Burst(0.12f, 1800.0f, 1200.0f, 0.25f), rng);
        }
        // Two shaker strokes per beat, the one between beats softer.
        for (int h = 0; h < 2; ++h) {
            Noise shaker = Burst(0.07f, 3500.0f, 3500.0f, h ? 0.04f : 0.07f);
            // A slower attack than Burst's 3 ms turns the click into a brush.
            shaker.attack = 0.015f;
            AddNoise(b, t + 0.25f * float(h), shaker, rng);
        }
    }
    const int bassline[] = {-21, -21, -16, -18};
    for (int i = 0; i < 4; ++i)
        AddTone(b, beat * float(i), Mallet(Note(bassline[i]), 0.45f, 0.3f));
}

// Each entry only stores a function; the samples are computed when the sound is made. A number
// after the function replaces the recipe's default peak of 0.7, as the quieter page swipe and drum
// loop do.
void AddUi(std::vector<SoundRecipe>& out) {
    out.push_back({"Sounds/ui_button_pressed", false, [](Rng&) {
                       Buffer b = synth::Silence(0.16f);
                       Tone pop = Mallet(520.0f, 0.14f, 0.5f);
                       // Slides up from 520 to 700 Hz, which makes the knock a pop.
                       pop.f1 = 700.0f;
                       AddTone(b, 0.0f, pop);
                       return b;
                   }});
    // The tools table turning a page: a soft breath of air sweeping up, under the fingers.
    out.push_back({"Sounds/ui_page_swipe", false,
                   [](Rng& rng) {
                       Buffer b = synth::Silence(0.32f);
                       Noise air;
                       air.seconds = 0.28f;
                       // Attack and release together take 0.26 of the 0.28 s, so the air swells
                       // and fades with hardly any level part between.
                       air.attack = 0.09f;
                       air.release = 0.17f;
                       air.cutoff0 = 500.0f;
                       air.cutoff1 = 1600.0f;
                       air.q = 1.2f;
                       air.gain = 0.5f;
                       AddNoise(b, 0.01f, air, rng);
                       return b;
                   },
                   0.45f});
    out.push_back({"Sounds/ui_startbutton_pressed", false, [](Rng&) {
                       Buffer b = synth::Silence(0.6f);
                       const int notes[] = {3, 7, 10, 15};
                       // A rising C major chord, one note every 0.08 s; the last starts at 0.24 s
                       // and ends at 0.54 s, inside the 0.6 s buffer.
                       for (int i = 0; i < 4; ++i)
                           AddTone(b, 0.08f * float(i), Mallet(Note(notes[i]), 0.3f, 0.45f));
                       return b;
                   }});
    out.push_back({"Sounds/mq3_jingle", false, [](Rng&) { return Jingle(); }});
    out.push_back({"Sounds/mq3_drumloop", true,
                   [](Rng& rng) {
                       Buffer b = synth::Silence(2.0f);
                       DrumBar(b, rng);
                       synth::FoldTail(b, 2.0f);
                       return b;
                   },
                   0.5f});
}

void AddSalonScene(std::vector<SoundRecipe>& out) {
    out.push_back({"Sounds/camera_action", false, [](Rng& rng) {
                       Buffer b = synth::Silence(0.45f);
                       // Two short clicks 0.12 s apart, the second duller, then a rising whirr
                       // that starts as the second click ends.
                       AddNoise(b, 0.0f, Burst(0.03f, 2000.0f, 1500.0f, 0.5f), rng);
                       AddNoise(b, 0.12f, Burst(0.04f, 1500.0f, 1000.0f, 0.45f), rng);
                       Noise whirr = Burst(0.25f, 700.0f, 1100.0f, 0.12f);
                       whirr.attack = 0.05f;
                       AddNoise(b, 0.16f, whirr, rng);
                       return b;
                   }});
    out.push_back({"Sounds/customer_enters", false, [](Rng&) {
                       Buffer b = synth::Silence(1.3f);
                       // The second bell starts while the first still rings, and its 1.0 s ends
                       // exactly with the 1.3 s buffer.
                       AddTone(b, 0.0f, Bell(Note(19), 0.8f, 0.45f));  // E6
                       AddTone(b, 0.3f, Bell(Note(15), 1.0f, 0.45f));  // C6
                       return b;
                   }});
    out.push_back({"Sounds/photobooth_background_action", false, [](Rng& rng) {
                       // A blind rolling up: quickening soft ticks over a rising swish.
                       Buffer b = synth::Silence(0.85f);
                       Noise swish = Burst(0.8f, 400.0f, 1800.0f, 0.25f, Filter::kLow);
                       swish.attack = 0.1f;
                       // Burst would give a release of 0.56 s here; 0.3 s keeps the swish up for
                       // longer under the ticks.
                       swish.release = 0.3f;
                       AddNoise(b, 0.0f, swish, rng);
                       float t = 0.02f, gap = 0.09f;
                       while (t < 0.7f) {
                           AddNoise(b, t, Burst(0.02f, 1500.0f, 1500.0f, 0.3f), rng);
                           t += gap;
                           // The gaps run 0.09, 0.077, 0.065 and so on down to 0.03 s. The lower
                           // limit also ends the loop: without it the shrinking gaps would add up
                           // to only 0.6 s, and t would stall near 0.62, short of 0.7.
                           gap = std::max(gap * 0.85f, 0.03f);
                       }
                       return b;
                   }});
}

void AddAccessories(std::vector<SoundRecipe>& out) {
    // Taking: a light sparkle upwards. Dropping: a soft plop downwards.
    const int take[3][2] = {{15, 22}, {17, 24}, {19, 27}};
    for (int i = 0; i < 3; ++i) {
        int a = take[i][0], c = take[i][1];
        // The notes are captured by value because the function runs long after this loop's
        // variables are gone.
        out.push_back(
            {"Sounds/accessories/deco_take_" + std::to_string(i + 1), false, [a, c](Rng&) {
                 Buffer b = synth::Silence(0.3f);
                 AddTone(b, 0.0f, Bell(Note(a), 0.2f, 0.35f));
                 AddTone(b, 0.06f, Bell(Note(c), 0.22f, 0.3f));
                 return b;
             }});
    }
    for (int i = 0; i < 3; ++i) {
        // The three variants start at 330, 290 and 250 Hz, and each falls to 60 percent of its
        // start, the first to 198 Hz.
        float f = 330.0f - 40.0f * float(i);
        out.push_back(
            {"Sounds/accessories/deco_drop_" + std::to_string(i + 1), false, [f](Rng& rng) {
                 Buffer b = synth::Silence(0.3f);
                 Tone plop = Mallet(f, 0.22f, 0.5f);
                 plop.f1 = f * 0.6f;
                 AddTone(b, 0.0f, plop);
                 AddNoise(b, 0.0f, Burst(0.05f, 900.0f, 600.0f, 0.12f, Filter::kLow), rng);
                 return b;
             }});
    }
}

void AddStreet(std::vector<SoundRecipe>& out) {
    out.push_back({std::string("Sounds/OutdoorSounds/") + sounds::kOutdoorCar, true,
                   [](Rng& rng) {
                       // The loop is 2 s long; the extra 0.25 s is the overhang that Crossfade
                       // blends into the start.
                       Buffer b = synth::Silence(2.25f);
                       Tone engine;
                       // A tone joins its own start only after whole cycles: 62 Hz makes 124 in 2
                       // s, and the 5 Hz tremolo makes 10.
                       engine.f0 = engine.f1 = synth::Periodic(62.0f, 2.0f);
                       engine.seconds = synth::Length(b);
                       // Any fade in or out would be heard as a dip each time the loop comes
                       // round; the tyres drop theirs for the same reason.
                       engine.attack = engine.release = 0.0f;
                       engine.harmonics = 5;
                       engine.brightness = 0.5f;
                       engine.tremoloHz = synth::Periodic(5.0f, 2.0f);
                       engine.tremoloDepth = 0.2f;
                       engine.gain = 0.5f;
                       AddTone(b, 0.0f, engine);
                       Noise tyres = Burst(synth::Length(b), 500.0f, 500.0f, 0.2f, Filter::kLow);
                       tyres.attack = tyres.release = 0.0f;
                       AddNoise(b, 0.0f, tyres, rng);
                       // Noise has no period to line up, so the seam has to be hidden by this
                       // blend. Its length must match the 2 s used for the periods above.
                       synth::Crossfade(b, 2.0f);
                       return b;
                   },
                   0.4f});
    out.push_back({std::string("Sounds/OutdoorSounds/") + sounds::kOutdoorFootsteps, true,
                   [](Rng& rng) {
                       Buffer b = synth::Silence(1.0f);
                       // Steps at 0 and 0.5 s in a 1 s loop keep an even pace across the seam.
                       // Each is a low thud followed 0.04 s later by a brighter, quieter scuff.
                       for (float at : {0.0f, 0.5f}) {
                           AddNoise(b, at, Burst(0.08f, 400.0f, 250.0f, 0.4f, Filter::kLow), rng);
                           AddNoise(b, at + 0.04f, Burst(0.05f, 1200.0f, 900.0f, 0.12f), rng);
                       }
                       synth::FoldTail(b, 1.0f);
                       return b;
                   },
                   0.4f});
}
}  // namespace

// Appends the four groups to what the list already holds, and their order here becomes their order
// in the catalogue. The recipes touch nothing but their own buffer and the generator passed in, so
// they share no state with each other.
void AddSceneSoundRecipes(std::vector<SoundRecipe>& out) {
    AddUi(out);
    AddSalonScene(out);
    AddAccessories(out);
    AddStreet(out);
}

}  // namespace content
