#pragma once
// tress --sound-check: plays every registered game sound in turn (loops twice round) through the
// sound device — or through whatever OpenAL driver ALSOFT_DRIVERS / ALSOFT_CONF name, such as the
// wave writer on a headless machine — prints each path with its length, and returns.
//
// tress --sound-check --sound-capture OUT.wav: the click and headroom check. Writes the device's
// output to OUT.wav through OpenAL Soft's wave writer while it starts and cuts short every tool
// sound, every loop and one character's voice, one at a time, then plays every tool at once;
// reads the file back and prints, per sound, its edges against its inside, and the peak.
#include <string>

namespace app {

// Returns the process exit code: 0 when every clip played, 1 when a path had no clip.
int RunSoundCheck(const std::string& onlyPath);
// Returns 0 when no sound clicks and the peak stays below -1 dBFS, 1 otherwise or when the
// capture could not be made.
int RunSoundCapture(const std::string& wavPath);

}  // namespace app
