// The audio system's frame step with the salon's worth of sources: ten looping tool sources,
// the pools and the voice channel, as many one-shots starting and ending as a busy stroke makes.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/runtime/headless_harness.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

// Argument 1: through OpenAL Soft (run with ALSOFT_DRIVERS=null for a silent device).
void BM_AudioFrame(benchmark::State& state) {
    engine::HeadlessHarness harness;
    if (state.range(0) == 1) {
        auto device = engine::OpenALAudioBackend::Open();
        if (!device) {
            state.SkipWithError("no OpenAL device");
            return;
        }
        engine::AudioSystem::SetBackend(std::move(device));
    }
    auto loop = engine::AudioClip::FromFloat("loop", std::vector<float>(22050, 0.1f), 1, 22050);
    auto shot = engine::AudioClip::FromFloat("shot", std::vector<float>(2205, 0.1f), 1, 22050);
    auto* object = engine::GameObject::Create("Sounds");
    std::vector<engine::AudioSource*> loops, shots;
    for (int i = 0; i < 10; ++i) {
        loops.push_back(object->AddComponent<engine::AudioSource>());
        loops.back()->SetClip(loop);
        loops.back()->SetLoop(true);
        loops.back()->Play();
    }
    for (int i = 0; i < 11; ++i) {
        shots.push_back(object->AddComponent<engine::AudioSource>());
        shots.back()->SetClip(shot);
    }
    harness.Step(3);
    std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        for (auto* s : shots)
            if (!s->isPlaying()) s->Play();  // a 0.1 s clip: restarted every sixth frame
        loops[std::size_t(frames % 10)]->SetVolume(0.5f + 0.05f * float(frames % 10));
        harness.Step(1);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(bench::AllocationCount() - before) / double(frames ? frames : 1);
    engine::World::Reset();
    engine::AudioSystem::SetBackend(nullptr);
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
