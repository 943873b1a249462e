// tress: the game's executable. Parses the command line, sets up the engine and runs the frame
// loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/sound_check.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/engine_systems.h"
#include "engine/platform/frame_loop.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"

#ifndef TRESS_VERSION
#define TRESS_VERSION "dev"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tress: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tress %s\n", TRESS_VERSION);
        return 0;
    }

    if (!options.dataDir.empty()) engine::PersistentData::SetPath(options.dataDir);
    engine::Random::Seed(options.seed.value_or(1));
    if (options.soundCheck) return app::RunSoundCheck(options.soundClip);

    engine::InstallEngineSystems({.nullBackends = true});
    engine::SceneManager::Register("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");

    engine::LoopOptions loop;
    loop.frames = options.frames;
    loop.fixedDt = options.fixedDt;
    engine::Log::Info("running headless with no window (drawing comes with the window module)");
    int ran = engine::FrameLoop::Run(loop);
    engine::Prefs::Save();
    engine::World::Reset();
    engine::Log::Info("ran " + std::to_string(ran) + " frames");
    return 0;
}
