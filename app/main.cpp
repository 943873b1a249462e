// tress: the game's executable. Parses the command line, opens the window (offscreen when there
// is no display), sets up the engine and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dump_haircut.h"
#include "app/game_setup.h"
#include "app/output_paths.h"
#include "app/sound_check.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/pictures_folder.h"
#include "engine/prefs/persistent_data.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/display.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/input_script.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "tress_git_commit.h"

#ifndef TRESS_VERSION
#define TRESS_VERSION "dev"
#endif

// The exit status is 2 when the command line, a path it names or the scene is refused before the
// run, and 1 when a script cannot be loaded or something failed during or after the run. The
// haircut dump and the sound check return their own status.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    // Tested before any option is used, because a failed parse can leave the options half filled.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tress: %s\n", parsed.error.c_str());
        return 2;
    }
    // A copy that can change: the frame count and time step left open by the player are filled in
    // below.
    app::Options options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tress %s (commit %s)\n", TRESS_VERSION, TRESS_GIT_COMMIT);
        return 0;
    }

    // Needs no window, data folder or random seed, so it leaves before any of them is touched.
    if (!options.dumpHaircutPath.empty()) return app::DumpHaircut(options.dumpHaircutPath);

    if (!options.dataDir.empty()) {
        if (std::string why = app::UnusableFolder(options.dataDir); !why.empty()) {
            std::fprintf(stderr, "tress: cannot use data folder '%s': %s\n",
                         options.dataDir.c_str(), why.c_str());
            return 2;
        }
        engine::PersistentData::SetPath(options.dataDir);
    }
    // Found out now, not after a whole session has been played for nothing.
    if (!options.screenshotPath.empty()) {
        if (std::string why = app::UnwritableFile(options.screenshotPath); !why.empty()) {
            std::fprintf(stderr, "tress: cannot write screenshot '%s': %s\n",
                         options.screenshotPath.c_str(), why.c_str());
            return 2;
        }
    }
    if (!options.picturesDir.empty()) engine::PicturesFolder::SetPath(options.picturesDir);
    // Without --seed the seed is always 1, so separate runs start from the same random sequence.
    engine::Random::Seed(options.seed.value_or(1));
    if (options.soundCheck) return app::RunSoundCheck(options.soundClip);

    std::vector<engine::ScriptedEvent> script;
    if (!options.scriptPath.empty()) {
        // Loaded before SetUpGame, so a bad script ends the program before a window opens.
        if (!engine::InputScript::Load(options.scriptPath, script)) return 1;
        // A replay is headless and steps time by a fixed amount, so it repeats exactly.
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A step given with --fixed-dt is kept; only real time, stored as 0, is replaced.
        if (options.fixedDt <= 0.0f) options.fixedDt = 1.0f / 60.0f;
    }

    if (!app::SetUpGame(
            options,
            {.title = "Tress", .width = options.windowWidth, .height = options.windowHeight}))
        return 2;

    if (!options.scriptPath.empty()) {
        engine::InputScript::Play(std::move(script));
        // Long enough for the last line, a tap's up or a drag's end, to be seen.
        if (options.frames <= 0) options.frames = engine::InputScript::lastScriptedFrame() + 2;
    }
    if (!options.recordPath.empty()) engine::InputScript::StartRecording();
    // Comes after the script's own default, so a replay with a screenshot runs to the script's end
    // and only a run with no length at all is cut to two frames.
    if (!options.screenshotPath.empty() && options.frames <= 0) options.frames = 2;
    if (!options.screenshotPath.empty()) {
        // Taken before the last frame is shown, with everything drawn after the cameras.
        const int last = options.frames - 1;
        // The lambda copies last and options, so the frame count must be final before this point.
        engine::World::Get().AddSystem(engine::FramePhase::GuiEnd, "screenshot", [=] {
            if (engine::Time::frameCount() == last)
                engine::Display::CaptureScreenshot(options.screenshotPath);
        });
    }

    engine::LoopOptions loop;
    loop.frames = options.frames;
    loop.fixedDt = options.fixedDt;
    int ran = engine::FrameLoop::Run(loop);

    int status = 0;
    if (const int failed = engine::InputScript::failures(); failed > 0) {
        engine::Log::Error("[app] " + std::to_string(failed) + " script line(s) failed");
        status = 1;
    }
    if (!options.recordPath.empty()) {
        auto recorded = engine::InputScript::StopRecording();
        if (!engine::InputScript::Save(options.recordPath, recorded))
            status = 1;
        else
            engine::Log::Info("[app] recorded " + std::to_string(recorded.size()) + " events to " +
                              options.recordPath);
    }
    // WasWritten also removes the empty file that the check before the run may have left, so it
    // has to be called even when the run went badly.
    if (!options.screenshotPath.empty() && !app::WasWritten(options.screenshotPath)) {
        engine::Log::Error("[app] no screenshot was written to " + options.screenshotPath);
        status = 1;
    }
    engine::Prefs::Save();
    app::TearDownGame();
    engine::Log::Info("ran " + std::to_string(ran) + " frames");
    return status;
}
