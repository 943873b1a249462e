#pragma once
// tress --sound-check: plays every registered game sound in turn (loops twice round) through the
// sound device — or through whatever OpenAL driver ALSOFT_DRIVERS / ALSOFT_CONF name, such as the
// wave writer on a headless machine — prints each path with its length, and returns.
#include <string>

namespace app {

// Returns the process exit code: 0 when every clip played, 1 when a path had no clip.
int RunSoundCheck(const std::string& onlyPath);

}  // namespace app
