/*
 * Plays sounds one after another through an OpenAL device while the rest of the engine runs on
 * null backends. RunSoundCheck hands the player its paths before running the loop, because Start
 * launches the PlayAll coroutine that walks them. PlayAll counts the clips that fail to load, and
 * that count decides the exit code.
 */
#include "app/sound_check.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/sounds/register_sounds.h"
#include "engine/audio/audio.h"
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
                // A missing clip is counted and skipped without the pause, and the remaining paths
                // still play.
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
                // A looping source does not end by itself, so the wait is timed: a 1.5 s clip gets
                // 3 s before Stop.
                co_await engine::Seconds(2.0f * clip->length());
                source->Stop();
            } else {
                while (source->isPlaying())
                    co_await engine::NextFrame();
            }
            co_await engine::Seconds(0.25f);  // a breath between clips
        }
        // Ends FrameLoop::Run, so RunSoundCheck can go on to read the count; an empty path list
        // gets here at once.
        engine::FrameLoop::Quit();
    }
};
}  // namespace

int RunSoundCheck(const std::string& onlyPath) {
    engine::InstallEngineSystems({.nullBackends = true});  // no window: sound only
    engine::AudioSystem::SetBackend(engine::OpenALAudioBackend::Open());
    content::RegisterSounds();

    auto* player = engine::GameObject::Create("SoundCheck")->AddComponent<SoundCheckPlayer>();
    player->paths = onlyPath.empty() ? content::SoundPaths() : std::vector<std::string>{onlyPath};

    engine::LoopOptions loop;  // real time: the device plays at its own pace
    engine::FrameLoop::Run(loop);
    // Copied out before the world that holds the player is reset.
    const int missing = player->missing;
    engine::World::Reset();
    engine::AudioSystem::Shutdown();  // closes the device; the wave writer finishes its file
    return missing ? 1 : 0;
}

}  // namespace app
