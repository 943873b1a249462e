#pragma once
// Registers every game sound with Resources under its path. A clip is read at its first Load from
// the WAVE file the build made of it (share/tress/Sounds/...), or synthesised then when there is
// none. Safe to call more than once.
#include <string>
#include <vector>

namespace content {

void RegisterSounds();
// Every registered sound path, in catalogue order.
std::vector<std::string> SoundPaths();
bool IsLoopSound(const std::string& path);

}  // namespace content
