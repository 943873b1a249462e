#pragma once
// Hooks every engine module into the world's frame (see FramePhase). The game's executable and
// the headless harness call this once; installing twice does nothing.
namespace engine {

struct EngineSystemsOptions {
    bool nullBackends = true;  // tests: no window, no sound device
};

void InstallEngineSystems(const EngineSystemsOptions& options = {});
bool EngineSystemsInstalled();

}  // namespace engine
