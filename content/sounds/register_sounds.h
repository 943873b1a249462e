#pragma once
// Registers every game sound with Resources under its path; clips are made at their first Load.
// Safe to call more than once.
#include <string>
#include <vector>

namespace content {

void RegisterSounds();
// Start-up: synthesises the loops on a worker thread while the window opens; a Load waits for
// its own sound only. Main thread only.
void PrepareSoundsInBackground();
// Every registered sound path, in catalogue order.
std::vector<std::string> SoundPaths();
bool IsLoopSound(const std::string& path);

}  // namespace content
