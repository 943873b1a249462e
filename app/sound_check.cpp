#include "app/sound_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/capture_analysis.h"
#include "content/sounds/register_sounds.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_decode.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/runtime/engine_systems.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace app {

namespace {
class SoundCheckPlayer : public engine::Component {
public:
    std::vector<std::string> paths;
    int missing = 0;

protected:
    void Start() override { StartSequence(PlayAll(), "sound-check"); }

private:
    engine::Sequence PlayAll() {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        for (const std::string& path : paths) {
            auto clip = engine::AudioClip::Load(path);
            if (!clip) {
                std::printf("%-52s missing\n", path.c_str());
                ++missing;
                continue;
            }
            const bool loop = content::IsLoopSound(path);
            std::printf("%-52s %5.2f s%s\n", path.c_str(), clip->length(),
                        loop ? "  loop, twice round" : "");
            std::fflush(stdout);
            source->SetClip(clip);
            source->SetLoop(loop);
            source->Play();
            if (loop) {
                co_await engine::Seconds(2.0f * clip->length());
                source->Stop();
            } else {
                while (source->isPlaying())
                    co_await engine::NextFrame();
            }
            co_await engine::Seconds(0.25f);  // a breath between clips
        }
        engine::FrameLoop::Quit();
    }
};

// What the capture plays alone: every sound but the other characters' voices (all made the
// same way) — in catalogue order.
std::vector<std::string> CapturedAlone() {
    std::vector<std::string> paths;
    for (const std::string& p : content::SoundPaths())
        if (p.rfind("Sounds/character_sounds/", 0) != 0 ||
            p.rfind("Sounds/character_sounds/pako_", 0) == 0)
            paths.push_back(p);
    return paths;
}

// The names of the sounds the capture should hold, in order: loops twice.
std::vector<std::string> CapturedNames() {
    std::vector<std::string> names;
    for (const std::string& p : CapturedAlone()) {
        names.push_back(p);
        if (content::IsLoopSound(p)) names.push_back(p + " (from part-way)");
    }
    names.push_back("every tool at once");
    return names;
}

// Everything a busy moment in the salon can have sounding at once.
std::vector<std::string> EveryToolAtOnce() {
    namespace s = content::sounds;
    return {s::kShaverMotor,
            s::kBlowDryer,
            s::kRunningWater,
            s::kGrowTonic,
            s::kSpray,
            s::kCurlerSteam,
            s::kStraightener,
            s::kFrizzTool,
            s::kShampooLoop,
            s::kWaterOnHead,
            "Sounds/shave_action2",
            "Sounds/comb_select",
            "Sounds/scissors_action",
            "Sounds/comb_action_01",
            "Sounds/character_sounds/pako_wow"};
}

class CapturePlayer : public engine::Component {
public:
    std::vector<std::string> alone;

protected:
    void Start() override { StartSequence(Play(), "sound-capture"); }

private:
    engine::Sequence Play() {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        co_await engine::Seconds(0.2f);  // the device settles
        for (const std::string& path : alone) {
            auto clip = engine::AudioClip::Load(path);
            if (!clip) continue;
            const bool loop = content::IsLoopSound(path);
            source->SetClip(clip);
            source->SetLoop(loop);
            // A loop twice: from its start, and from part-way round, as a new device or a jump
            // starts it.
            for (float from : loop ? std::vector<float>{0.0f, 0.37f} : std::vector<float>{0.0f}) {
                source->SetTime(from * clip->length());
                source->Play();
                // Cut short while it sounds: the stop is what must not click.
                co_await engine::Seconds(std::min(0.3f, 0.5f * clip->length()));
                source->Stop();
                // A gap the capture finds even when a busy machine's mixer catches up in bursts.
                co_await engine::Seconds(0.2f);
            }
        }
        std::vector<engine::AudioSource*> all;
        for (const std::string& path : EveryToolAtOnce()) {
            auto* s = gameObject()->AddComponent<engine::AudioSource>();
            s->SetClip(engine::AudioClip::Load(path));
            s->SetLoop(content::IsLoopSound(path));
            s->Play();
            all.push_back(s);
        }
        co_await engine::Seconds(1.0f);
        for (auto* s : all)
            s->Stop();
        co_await engine::Seconds(0.3f);  // the fades run out before the device closes
        engine::FrameLoop::Quit();
    }
};

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

int RunSoundCheck(const std::string& onlyPath) {
    engine::InstallEngineSystems({.nullBackends = true});  // no window: sound only
    engine::AudioSystem::SetBackend(engine::OpenALAudioBackend::Open());
    content::RegisterSounds();

    auto* player = engine::GameObject::Create("SoundCheck")->AddComponent<SoundCheckPlayer>();
    player->paths = onlyPath.empty() ? content::SoundPaths() : std::vector<std::string>{onlyPath};

    engine::LoopOptions loop;  // real time: the device plays at its own pace
    engine::FrameLoop::Run(loop);
    const int missing = player->missing;
    engine::World::Reset();
    engine::AudioSystem::Shutdown();  // closes the device; the wave writer finishes its file
    return missing ? 1 : 0;
}

int RunSoundCapture(const std::string& wavPath) {
    // OpenAL Soft reads its configuration when the first device opens, which is below. Its own
    // output limiter is off, so the peak measured is the game's own mix.
    const std::string conf = wavPath + ".alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\noutput-limiter=false\n[wave]\nfile=" << wavPath
                        << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    std::remove(wavPath.c_str());

    engine::InstallEngineSystems({.nullBackends = true});
    auto backend = engine::OpenALAudioBackend::Open();
    if (!backend) {
        std::fprintf(stderr, "tress: no wave writer opened for %s\n", wavPath.c_str());
        return 1;
    }
    engine::AudioSystem::SetBackend(std::move(backend));
    content::RegisterSounds();
    auto* player = engine::GameObject::Create("SoundCapture")->AddComponent<CapturePlayer>();
    player->alone = CapturedAlone();
    engine::LoopOptions loop;
    engine::FrameLoop::Run(loop);
    engine::World::Reset();
    engine::AudioSystem::Shutdown();
    std::remove(conf.c_str());

    const auto capture = engine::DecodeWav("capture", ReadFile(wavPath));
    if (!capture) return 1;
    const CaptureReport report = AnalyseCapture(*capture);
    const auto names = CapturedNames();
    std::printf("%zu sounds found (%zu played); edge step / inside step:\n", report.sounds.size(),
                names.size());
    for (std::size_t i = 0; i < report.sounds.size(); ++i) {
        const CapturedSound& s = report.sounds[i];
        const std::string name =
            report.sounds.size() == names.size() ? names[i] : "sound " + std::to_string(i + 1);
        std::printf("  %-46s %6.2f s  %.4f / %.4f  peak %6.1f dBFS%s\n", name.c_str(), s.start,
                    s.edgeStep, s.innerStep, Dbfs(s.peak), s.clicks() ? "  CLICK" : "");
    }
    const float ceiling = engine::AudioSystem::kBusCeiling;
    std::printf("clicks: %d; peak %.1f dBFS (ceiling %.1f dBFS)\n", report.clicks(),
                Dbfs(report.peak), Dbfs(ceiling));
    const bool ok = report.clicks() == 0 && report.peak < ceiling && !report.sounds.empty();
    return ok ? 0 : 1;
}

}  // namespace app
