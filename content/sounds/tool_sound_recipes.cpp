// The tools' sounds: the select blips and the action variants.
#include <cmath>

#include "content/sounds/recipe_parts.h"

namespace content {

namespace {
using namespace recipes;
using synth::AddNoise;
using synth::AddTone;

// A two-note select blip with a touch of the tool's own colour.
Buffer Select(float f0, float f1) {
    // The second note starts 0.07 s after the first. Callers layer the tool's colour into the
    // returned buffer, which grows if a layer runs past 0.3 s.
    Buffer b = synth::Silence(0.3f);
    AddTone(b, 0.0f, Pluck(f0, 0.14f, 0.45f));
    AddTone(b, 0.07f, Pluck(f1, 0.2f, 0.5f));
    return b;
}

// Only the functions are stored here; no samples are made until a recipe's make is called. Entries
// that end at the lambda keep the default peak of 0.7, so the gains inside set the balance between
// layers and not the clip's loudness.
void AddSelects(std::vector<SoundRecipe>& out) {
    out.push_back({"Sounds/comb_select", false, [](Rng& rng) {
                       Buffer b = Select(660.0f, 880.0f);
                       AddNoise(b, 0.02f, Puff(0.12f, 2500.0f, 3500.0f, 0.08f), rng);
                       return b;
                   }});
    // The generator is unnamed where a recipe draws no noise. 780 is one and a half times 520, a
    // musical fifth, while the comb's 660 to 880 is a fourth.
    out.push_back({"Sounds/curl_select", false, [](Rng&) {
                       Buffer b = Select(520.0f, 780.0f);
                       Tone t = Glide(500.0f, 1000.0f, 0.3f, 0.3f);
                       // Depth 0.05 bends the pitch 5% either way, 18 times a second, on top of
                       // the glide.
                       t.vibratoHz = 18.0f;
                       t.vibratoDepth = 0.05f;
                       AddTone(b, 0.05f, t);
                       return b;
                   }});
    out.push_back({"Sounds/straightener_select", false, [](Rng& rng) {
                       // The same pitch twice, so the blip repeats where the others rise.
                       Buffer b = Select(587.0f, 587.0f);
                       AddNoise(b, 0.0f, Puff(0.05f, 1200.0f, 900.0f, 0.15f), rng);
                       return b;
                   }});
    out.push_back({"Sounds/spray_select", false, [](Rng& rng) {
                       Buffer b = Select(700.0f, 1050.0f);
                       AddNoise(b, 0.1f, Puff(0.18f, 3000.0f, 2500.0f, 0.12f), rng);
                       return b;
                   }});
    out.push_back({"Sounds/shower_select", false, [](Rng&) {
                       Buffer b = Select(494.0f, 740.0f);
                       Bloop(b, 0.15f, 500.0f, 0.35f);
                       return b;
                   }});
    out.push_back({"Sounds/scissors_select", false, [](Rng& rng) {
                       Buffer b = Select(784.0f, 988.0f);
                       Noise snip = Puff(0.04f, 3200.0f, 2600.0f, 0.12f);
                       // A higher q lowers the filter's damping (1 / 2 = 0.5), so the noise
                       // gathers more tightly around its cutoff. AddNoise evens out the loudness
                       // afterwards, so this changes the colour and not the level.
                       snip.q = 2.0f;
                       AddNoise(b, 0.02f, snip, rng);
                       // The same settings are used again, but the generator has moved on, so the
                       // second snip isn't an exact copy of the first.
                       AddNoise(b, 0.11f, snip, rng);
                       return b;
                   }});
    out.push_back({"Sounds/hairdry_select", false, [](Rng& rng) {
                       Buffer b = Select(440.0f, 660.0f);
                       AddNoise(b, 0.05f, Puff(0.25f, 500.0f, 1500.0f, 0.12f, Filter::kLow), rng);
                       return b;
                   }});
    out.push_back({"Sounds/grow_select", false, [](Rng&) {
                       // Starts from silence instead of Select because it plays four notes, at 0,
                       // 0.06, 0.12 and 0.18 s, climbing a C major chord.
                       Buffer b = synth::Silence(0.45f);
                       const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
                       for (int i = 0; i < 4; ++i)
                           AddTone(b, 0.06f * float(i), Pluck(notes[i], 0.2f, 0.35f));
                       return b;
                   }});
    out.push_back({"Sounds/frizz_select", false, [](Rng&) {
                       Buffer b = Select(554.0f, 831.0f);
                       Tone boing = Glide(300.0f, 450.0f, 0.3f, 0.3f);
                       // 11 slow, wide swings a second, 12% either way, are heard as a wobble.
                       boing.vibratoHz = 11.0f;
                       boing.vibratoDepth = 0.12f;
                       AddTone(b, 0.02f, boing);
                       return b;
                   }});
    out.push_back({"Sounds/shave_select", false, [](Rng&) {
                       Buffer b = Select(392.0f, 523.0f);
                       Tone buzz = Glide(120.0f, 120.0f, 0.18f, 0.2f);
                       // The harmonics fall off slowly (1, 0.6, 0.36 and so on), which gives the
                       // buzz. At 120 Hz the sixth is only 720 Hz, far below the limit where
                       // AddTone drops them.
                       buzz.harmonics = 6;
                       buzz.brightness = 0.6f;
                       AddTone(b, 0.08f, buzz);
                       return b;
                   }});
    out.push_back({"Sounds/shampoo_select", false, [](Rng&) {
                       Buffer b = Select(622.0f, 932.0f);
                       Bloop(b, 0.12f, 600.0f, 0.25f);
                       Bloop(b, 0.19f, 800.0f, 0.2f);
                       return b;
                   }});
    out.push_back({"Sounds/towel_select", false, [](Rng& rng) {
                       Buffer b = Select(466.0f, 698.0f);
                       AddNoise(b, 0.0f, Puff(0.22f, 600.0f, 900.0f, 0.12f, Filter::kLow), rng);
                       return b;
                   }});
    out.push_back({"Sounds/razor_select", false, [](Rng&) {
                       Buffer b = Select(698.0f, 1047.0f);
                       Tone shine = Pluck(2093.0f, 0.3f, 0.12f);
                       // The partial sounds at 2.76 * 2093, about 5777 Hz. AddTone leaves it out
                       // from 9000 Hz up, so a base note above roughly 3260 Hz would lose it.
                       shine.partial = 2.76f;
                       AddTone(b, 0.1f, shine);
                       return b;
                   }});
}

void AddActions(std::vector<SoundRecipe>& out) {
    // Comb: teeth brushing through hair, a soft rippled scratch.
    const float combLengths[] = {0.28f, 0.34f, 0.24f};
    for (int i = 0; i < 3; ++i) {
        float len = combLengths[i];
        // len and i are captured by value because the lambda runs after this function has
        // returned. The peak of 0.45 keeps these repeated strokes below the select blips.
        out.push_back({"Sounds/comb_action_0" + std::to_string(i + 1), false,
                       [len, i](Rng& rng) {
                           Buffer b = synth::Silence(len + 0.02f);
                           Noise n = Puff(len, 2200.0f + 300.0f * float(i), 3000.0f, 0.5f);
                           // The ripple runs at 28, 34 and 40 dips a second, and depth 0.7 lets
                           // the level fall to 0.3 in each dip.
                           n.tremoloHz = 28.0f + 6.0f * float(i);
                           n.tremoloDepth = 0.7f;
                           AddNoise(b, 0.0f, n, rng);
                           return b;
                       },
                       0.45f});
    }
    // Towel: a fluffy rub back and forth.
    for (int i = 0; i < 3; ++i) {
        out.push_back({"Sounds/towel_action_" + std::to_string(i + 1), false,
                       [i](Rng& rng) {
                           Buffer b = synth::Silence(0.45f);
                           // The base is 500, 620 or 740 Hz. The second puff gets the two
                           // frequencies in reverse and starts at 0.2 s, so the rub turns back:
                           // 500 and 800, then 800 and 500.
                           float f = 500.0f + 120.0f * float(i);
                           AddNoise(b, 0.0f, Puff(0.2f, f, f * 1.6f, 0.5f, Filter::kLow), rng);
                           AddNoise(b, 0.2f, Puff(0.22f, f * 1.6f, f, 0.45f, Filter::kLow), rng);
                           return b;
                       },
                       0.5f});
    }
    // Shampoo: squishy little bubbles.
    for (int i = 0; i < 3; ++i) {
        // Nothing is captured, so the three takes run the same code and differ only through the
        // generator seeded from each path.
        out.push_back({"Sounds/shampoo_action" + std::to_string(i + 1), false, [](Rng& rng) {
                           Buffer b = synth::Silence(0.45f);
                           AddNoise(b, 0.0f, Puff(0.35f, 700.0f, 500.0f, 0.2f, Filter::kLow), rng);
                           // Starts are 0.08 s apart with up to 0.03 s of jitter, so the bubbles
                           // stay in order; the last begins between 0.27 and 0.3 s.
                           for (int k = 0; k < 4; ++k)
                               Bloop(b, 0.03f + 0.08f * float(k) + 0.03f * rng.Uniform(),
                                     350.0f + 400.0f * rng.Uniform(), 0.3f);
                           return b;
                       }});
    }
    // Razor: a light, smooth glide over the skin.
    for (int i = 0; i < 4; ++i) {
        out.push_back({"Sounds/razor_action_" + std::to_string(i + 1), false,
                       [i](Rng& rng) {
                           // Later takes are longer and higher: 0.22 s from 1400 Hz for the first,
                           // 0.34 s from 2000 Hz for the fourth.
                           float len = 0.22f + 0.04f * float(i);
                           Buffer b = synth::Silence(len + 0.02f);
                           float f = 1400.0f + 200.0f * float(i);
                           Noise n = Puff(len, f, f * 1.8f, 0.5f);
                           n.q = 1.2f;
                           AddNoise(b, 0.0f, n, rng);
                           return b;
                       },
                       0.45f});
    }
    // Scissors: snip-snip, two soft metal clicks.
    out.push_back({"Sounds/scissors_action", false, [](Rng& rng) {
                       Buffer b = synth::Silence(0.3f);
                       for (float at : {0.0f, 0.13f}) {
                           Noise snip = Puff(0.06f, 3000.0f, 2200.0f, 0.35f);
                           snip.q = 1.5f;
                           // 0.004 s is about 88 samples, quick enough to be heard as a click yet
                           // still a ramp and not a step.
                           snip.attack = 0.004f;
                           AddNoise(b, at, snip, rng);
                           AddTone(b, at, Pluck(1760.0f, 0.08f, 0.12f));
                       }
                       return b;
                   }});
    // Shower head put back: a short splash and gurgle.
    out.push_back({"Sounds/shower_action3_2", false, [](Rng& rng) {
                       Buffer b = synth::Silence(0.65f);
                       Noise splash = Puff(0.5f, 2000.0f, 600.0f, 0.4f, Filter::kLow);
                       splash.attack = 0.01f;
                       // Set after Puff has filled in the rest. At 0.5 s the decay alone has
                       // brought the splash down to exp(-2.5), about 8%.
                       splash.decay = 0.2f;
                       AddNoise(b, 0.0f, splash, rng);
                       // The gurgle climbs while the splash fades: 400, 550 and 700 Hz at 0.1,
                       // 0.22 and 0.34 s.
                       for (int k = 0; k < 3; ++k)
                           Bloop(b, 0.1f + 0.12f * float(k), 400.0f + 150.0f * float(k), 0.3f);
                       return b;
                   }});
    // Foam bubbles on a strand popping one by one.
    for (int i = 0; i < 5; ++i) {
        out.push_back({"Sounds/shampoo_bubble_0" + std::to_string(i + 1), false,
                       [i](Rng&) {
                           Buffer b = synth::Silence(0.14f);
                           // The five pops step up by 110 Hz, from 420 to 860.
                           Bloop(b, 0.0f, 420.0f + 110.0f * float(i), 0.5f);
                           return b;
                       },
                       0.5f});
    }
}

}  // namespace

void AddToolSoundRecipes(std::vector<SoundRecipe>& out) {
    AddSelects(out);
    AddActions(out);
}

}  // namespace content
