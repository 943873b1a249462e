// The salon's looping sources, one per continuous tool, and the shaver's touch on the hair.
#include "content/sounds/recipe_parts.h"
#include "content/sounds/sound_names.h"

namespace content {

namespace {
using namespace recipes;
using synth::AddNoise;
using synth::AddTone;
using synth::Periodic;

// A body sees a buffer longer than its loop (1.25 s for a 1 s loop), so Hum and Periodic must be
// given the loop length itself, the same number that is passed to Loop.
void AddLoops(std::vector<SoundRecipe>& out) {
    // The shaver touching hair: a buzzier motor under a crunch of cut hair.
    out.push_back(Loop("Sounds/shave_action2", 1.0f, [](Buffer& b, Rng& rng) {
        Hum(b, 1.0f, 140.0f, 0.7f, 0.35f, 12.0f);
        // The noise pulses at 24 Hz, twice the motor's 12 Hz wobble, and both complete whole
        // cycles in the one-second loop.
        Bed(b, 2500.0f, 0.8f, Filter::kBand, 0.25f, rng, 24.0f);
    }));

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
            // Left alone, 523.25 Hz would make 1046.5 cycles in 2 s and meet the start half a
            // cycle out, which clicks or cancels in the crossfade.
            t.f0 = t.f1 = Periodic(f, 2.0f);
            t.seconds = synth::Length(b);
            t.attack = t.release = 0.0f;
            t.brightness = 0.15f;
            // Dividing by 130 gives each note its own slow pulse, about 4, 5 and 6 Hz, so the
            // three swell at different moments and the chord shimmers.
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
        // Set up by hand because Hum offers no vibrato. The pitch wavers 14 times and the level 8
        // times in the 2 s loop, so both return to their starting point.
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
            // One drop in each 0.2 s slot, shifted at random by up to half a slot if Uniform spans
            // 0 to 1, so the drops sound irregular but never bunch up or swap places.
            for (int k = 0; k < 10; ++k)
                Bloop(b, 0.2f * float(k) + 0.1f * rng.Uniform(), 350.0f + 450.0f * rng.Uniform(),
                      0.3f);
        }));
    out.push_back(EventLoop(
        sounds::kWaterOnHead, 2.0f,
        [](Buffer& b, Rng& rng) { Bed(b, 900.0f, 0.6f, Filter::kLow, 0.25f, rng); },
        [](Buffer& b, Rng& rng) {
            // Drops start about 0.071 s apart. The last can start as late as 1.979 s and lasts
            // 0.03 s, so it may run past the 2 s loop and relies on EventLoop folding it back.
            for (int k = 0; k < 28; ++k) {
                Noise drop = Puff(0.03f, 2200.0f, 1500.0f, 0.25f);
                drop.q = 2.0f;
                AddNoise(b, 2.0f * float(k) / 28.0f + 0.05f * rng.Uniform(), drop, rng);
            }
        }));
}
}  // namespace

void AddSalonLoopRecipes(std::vector<SoundRecipe>& out) {
    AddLoops(out);
}

}  // namespace content
