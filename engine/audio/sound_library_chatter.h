#pragma once
// OpenAL Soft and the ALSA library it loads write their own lines straight to stderr when there
// is no sound card ("ALSA lib confmisc.c:855: cannot find card '0'", "AL lib: (EE) ..."). Those
// mean nothing to a parent at a terminal, and the audio backend says the same in one line of its
// own. Called before the device opens; with the log showing debug lines (--verbose) the
// libraries speak as they would.
namespace engine {

void QuietSoundLibraries();

}  // namespace engine
