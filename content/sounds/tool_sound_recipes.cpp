// The tools' sounds: the select blips, the action variants and the salon's looping sources.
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
using synth::Periodic;
using synth::Rng;
using synth::Tone;

// A soft wooden pluck, the base of most select sounds.
Tone Pluck(float f, float seconds = 0.16f, float gain = 0.5f) {
    Tone t;
    t.f0 = t.f1 = f;
    t.seconds = seconds;
    t.attack = 0.004f;
    t.release = 0.04f;
    t.decay = seconds * 0.35f;
    t.brightness = 0.25f;
    t.partial = 4.0f;
    t.gain = gain;
    return t;
}

Tone Glide(float f0, float f1, float seconds, float gain = 0.5f) {
    Tone t;
    t.f0 = f0;
    t.f1 = f1;
    t.seconds = seconds;
    t.attack = 0.01f;
    t.release = seconds * 0.4f;
    t.brightness = 0.2f;
    t.gain = gain;
    return t;
}

Noise Puff(float seconds, float cutoff0, float cutoff1, float gain, Filter f = Filter::kBand) {
    Noise n;
    n.seconds = seconds;
    n.cutoff0 = cutoff0;
    n.cutoff1 = cutoff1;
    n.attack = seconds * 0.2f;
    n.release = seconds * 0.6f;
    n.filter = f;
    n.gain = gain;
    return n;
}

// A water drop: a quick rising sine.
void Bloop(Buffer& b, float at, float f, float gain) {
    Tone t = Glide(f, f * 2.2f, 0.07f, gain);
    t.attack = 0.004f;
    t.release = 0.035f;
    t.brightness = 0.1f;
    AddTone(b, at, t);
}

// A two-note select blip with a touch of the tool's own colour.
Buffer Select(float f0, float f1) {
    Buffer b = synth::Silence(0.3f);
    AddTone(b, 0.0f, Pluck(f0, 0.14f, 0.45f));
    AddTone(b, 0.07f, Pluck(f1, 0.2f, 0.5f));
    return b;
}

// A motor or fan hum that repeats exactly every loopSeconds.
void Hum(Buffer& b, float loopSeconds, float f, float brightness, float gain, float wobbleHz) {
    Tone t;
    t.f0 = t.f1 = Periodic(f, loopSeconds);
    t.seconds = synth::Length(b);
    t.attack = t.release = 0.0f;
    t.harmonics = 6;
    t.brightness = brightness;
    t.tremoloHz = Periodic(wobbleHz, loopSeconds);
    t.tremoloDepth = 0.25f;
    t.gain = gain;
    AddTone(b, 0.0f, t);
}

// Steady noise for a loop, longer than the loop by the crossfade.
void Bed(Buffer& b, float cutoff, float q, Filter f, float gain, Rng& rng, float tremHz = 0.0f) {
    Noise n;
    n.seconds = synth::Length(b);
    n.attack = n.release = 0.0f;
    n.cutoff0 = n.cutoff1 = cutoff;
    n.q = q;
    n.filter = f;
    n.gain = gain;
    n.tremoloHz = tremHz;
    n.tremoloDepth = tremHz > 0.0f ? 0.4f : 0.0f;
    AddNoise(b, 0.0f, n, rng);
}

constexpr float kOverlap = 0.25f;  // seconds crossfaded at a loop's seam

SoundRecipe Loop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> body) {
    return {path, true,
            [seconds, body](Rng& rng) {
                Buffer b = synth::Silence(seconds + kOverlap);
                body(b, rng);
                synth::Crossfade(b, seconds);
                return b;
            },
            0.45f};
}

// Loops of separate events (drops, bubbles) over a steady bed: the events are made past the
// end and folded back, the bed is crossfaded.
SoundRecipe EventLoop(const char* path, float seconds, std::function<void(Buffer&, Rng&)> bed,
                      std::function<void(Buffer&, Rng&)> events) {
    return {path, true,
            [seconds, bed, events](Rng& rng) {
                Buffer b = synth::Silence(seconds + kOverlap);
                bed(b, rng);
                synth::Crossfade(b, seconds);
                Buffer e = synth::Silence(seconds);
                events(e, rng);
                synth::FoldTail(e, seconds);
                for (std::size_t i = 0; i < b.size(); ++i)
                    b[i] += e[i];
                return b;
            },
            0.45f};
}

void AddSelects(std::vector<SoundRecipe>& out) {
    out.push_back({"Sounds/comb_select", false, [](Rng& rng) {
                       Buffer b = Select(660.0f, 880.0f);
                       AddNoise(b, 0.02f, Puff(0.12f, 2500.0f, 3500.0f, 0.08f), rng);
                       return b;
                   }});
    out.push_back({"Sounds/curl_select", false, [](Rng&) {
                       Buffer b = Select(520.0f, 780.0f);
                       Tone t = Glide(500.0f, 1000.0f, 0.3f, 0.3f);
                       t.vibratoHz = 18.0f;
                       t.vibratoDepth = 0.05f;
                       AddTone(b, 0.05f, t);
                       return b;
                   }});
    out.push_back({"Sounds/straightener_select", false, [](Rng& rng) {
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
                       snip.q = 2.0f;
                       AddNoise(b, 0.02f, snip, rng);
                       AddNoise(b, 0.11f, snip, rng);
                       return b;
                   }});
    out.push_back({"Sounds/hairdry_select", false, [](Rng& rng) {
                       Buffer b = Select(440.0f, 660.0f);
                       AddNoise(b, 0.05f, Puff(0.25f, 500.0f, 1500.0f, 0.12f, Filter::kLow), rng);
                       return b;
                   }});
    out.push_back({"Sounds/grow_select", false, [](Rng&) {
                       Buffer b = synth::Silence(0.45f);
                       const float notes[] = {523.0f, 659.0f, 784.0f, 1047.0f};
                       for (int i = 0; i < 4; ++i)
                           AddTone(b, 0.06f * float(i), Pluck(notes[i], 0.2f, 0.35f));
                       return b;
                   }});
    out.push_back({"Sounds/frizz_select", false, [](Rng&) {
                       Buffer b = Select(554.0f, 831.0f);
                       Tone boing = Glide(300.0f, 450.0f, 0.3f, 0.3f);
                       boing.vibratoHz = 11.0f;
                       boing.vibratoDepth = 0.12f;
                       AddTone(b, 0.02f, boing);
                       return b;
                   }});
    out.push_back({"Sounds/shave_select", false, [](Rng&) {
                       Buffer b = Select(392.0f, 523.0f);
                       Tone buzz = Glide(120.0f, 120.0f, 0.18f, 0.2f);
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
        out.push_back({"Sounds/comb_action_0" + std::to_string(i + 1), false,
                       [len, i](Rng& rng) {
                           Buffer b = synth::Silence(len + 0.02f);
                           Noise n = Puff(len, 2200.0f + 300.0f * float(i), 3000.0f, 0.5f);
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
                           float f = 500.0f + 120.0f * float(i);
                           AddNoise(b, 0.0f, Puff(0.2f, f, f * 1.6f, 0.5f, Filter::kLow), rng);
                           AddNoise(b, 0.2f, Puff(0.22f, f * 1.6f, f, 0.45f, Filter::kLow), rng);
                           return b;
                       },
                       0.5f});
    }
    // Shampoo: squishy little bubbles.
    for (int i = 0; i < 3; ++i) {
        out.push_back({"Sounds/shampoo_action" + std::to_string(i + 1), false, [](Rng& rng) {
                           Buffer b = synth::Silence(0.45f);
                           AddNoise(b, 0.0f, Puff(0.35f, 700.0f, 500.0f, 0.2f, Filter::kLow), rng);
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
                       splash.decay = 0.2f;
                       AddNoise(b, 0.0f, splash, rng);
                       for (int k = 0; k < 3; ++k)
                           Bloop(b, 0.1f + 0.12f * float(k), 400.0f + 150.0f * float(k), 0.3f);
                       return b;
                   }});
    // Foam bubbles on a strand popping one by one.
    for (int i = 0; i < 5; ++i) {
        out.push_back({"Sounds/shampoo_bubble_0" + std::to_string(i + 1), false,
                       [i](Rng&) {
                           Buffer b = synth::Silence(0.14f);
                           Bloop(b, 0.0f, 420.0f + 110.0f * float(i), 0.5f);
                           return b;
                       },
                       0.5f});
    }
    // The shaver touching hair: a buzzier motor under a crunch of cut hair.
    out.push_back(Loop("Sounds/shave_action2", 1.0f, [](Buffer& b, Rng& rng) {
        Hum(b, 1.0f, 140.0f, 0.7f, 0.35f, 12.0f);
        Bed(b, 2500.0f, 0.8f, Filter::kBand, 0.25f, rng, 24.0f);
    }));
}

void AddLoops(std::vector<SoundRecipe>& out) {
    out.push_back(Loop(sounds::kShaverMotor, 1.0f, [](Buffer& b, Rng& rng) {
        Hum(b, 1.0f, 110.0f, 0.55f, 0.5f, 8.0f);
        Bed(b, 900.0f, 0.7f, Filter::kLow, 0.08f, rng);
    }));
    out.push_back(Loop(sounds::kBlowDryer, 2.0f, [](Buffer& b, Rng& rng) {
        Bed(b, 1300.0f, 0.6f, Filter::kLow, 0.5f, rng);
        Hum(b, 2.0f, 190.0f, 0.3f, 0.12f, 3.0f);
    }));
    out.push_back(Loop(sounds::kRunningWater, 2.0f, [](Buffer& b, Rng& rng) {
        Bed(b, 1800.0f, 0.5f, Filter::kBand, 0.45f, rng);
        Bed(b, 500.0f, 0.7f, Filter::kLow, 0.2f, rng, 6.0f);
    }));
    out.push_back(Loop(sounds::kGrowTonic, 2.0f, [](Buffer& b, Rng&) {
        // A warm shimmering chord; every note completes whole cycles in the loop.
        for (float f : {523.25f, 659.25f, 783.99f}) {
            Tone t;
            t.f0 = t.f1 = Periodic(f, 2.0f);
            t.seconds = synth::Length(b);
            t.attack = t.release = 0.0f;
            t.brightness = 0.15f;
            t.tremoloHz = Periodic(f / 130.0f, 2.0f);
            t.tremoloDepth = 0.6f;
            t.gain = 0.3f;
            AddTone(b, 0.0f, t);
        }
    }));
    out.push_back(Loop(sounds::kSpray, 1.0f, [](Buffer& b, Rng& rng) {
        Bed(b, 2800.0f, 0.6f, Filter::kBand, 0.5f, rng);
    }));
    out.push_back(Loop(sounds::kCurlerSteam, 2.0f, [](Buffer& b, Rng& rng) {
        Bed(b, 1600.0f, 0.7f, Filter::kBand, 0.3f, rng, 2.0f);
        Bed(b, 400.0f, 0.8f, Filter::kLow, 0.15f, rng);
    }));
    out.push_back(Loop(sounds::kStraightener, 1.5f, [](Buffer& b, Rng& rng) {
        Bed(b, 1100.0f, 0.9f, Filter::kBand, 0.35f, rng, 10.0f);
        Hum(b, 1.5f, 220.0f, 0.2f, 0.08f, 2.0f);
    }));
    out.push_back(Loop(sounds::kFrizzTool, 2.0f, [](Buffer& b, Rng& rng) {
        Tone t;
        t.f0 = t.f1 = Periodic(260.0f, 2.0f);
        t.seconds = synth::Length(b);
        t.attack = t.release = 0.0f;
        t.brightness = 0.35f;
        t.vibratoHz = Periodic(7.0f, 2.0f);
        t.vibratoDepth = 0.06f;
        t.tremoloHz = Periodic(4.0f, 2.0f);
        t.tremoloDepth = 0.5f;
        t.gain = 0.4f;
        AddTone(b, 0.0f, t);
        Bed(b, 3000.0f, 1.5f, Filter::kBand, 0.08f, rng, 14.0f);
    }));
    out.push_back(EventLoop(
        sounds::kShampooLoop, 2.0f,
        [](Buffer& b, Rng& rng) { Bed(b, 600.0f, 0.7f, Filter::kLow, 0.12f, rng); },
        [](Buffer& b, Rng& rng) {
            for (int k = 0; k < 10; ++k)
                Bloop(b, 0.2f * float(k) + 0.1f * rng.Uniform(), 350.0f + 450.0f * rng.Uniform(),
                      0.3f);
        }));
    out.push_back(EventLoop(
        sounds::kWaterOnHead, 2.0f,
        [](Buffer& b, Rng& rng) { Bed(b, 900.0f, 0.6f, Filter::kLow, 0.25f, rng); },
        [](Buffer& b, Rng& rng) {
            for (int k = 0; k < 28; ++k) {
                Noise drop = Puff(0.03f, 2200.0f, 1500.0f, 0.25f);
                drop.q = 2.0f;
                AddNoise(b, 2.0f * float(k) / 28.0f + 0.05f * rng.Uniform(), drop, rng);
            }
        }));
}
}  // namespace

void AddToolSoundRecipes(std::vector<SoundRecipe>& out) {
    AddSelects(out);
    AddActions(out);
    AddLoops(out);
}

}  // namespace content
