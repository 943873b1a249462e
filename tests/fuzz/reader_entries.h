#pragma once
// Each reader of outside input as a fuzz entry point, shared by its libFuzzer target and the
// corpus replay in the ordinary suite. Each returns 0, and aborts when a result breaks the
// reader's promises (a crash is found by the sanitizers on their own).
#include <cstddef>
#include <cstdint>

namespace tress_fuzz {

// A haircut file: whole records are read, and written back they read the same.
int HaircutInput(const std::uint8_t* data, std::size_t size);
// An input script: what parses formats and parses back to the same events.
int InputScriptInput(const std::uint8_t* data, std::size_t size);
// A prefs.json put in place: read, changed, saved and read again through a real file.
int PrefsInput(const std::uint8_t* data, std::size_t size);
// The same, with the input (after two bytes giving a depth of up to 65535) as the value of one
// key inside that many arrays: a mutation of two bytes reaches nesting that no short flat input
// does.
int PrefsNestedInput(const std::uint8_t* data, std::size_t size);
// A WAVE sound: every sample of a decoded clip is a finite number in [-1, 1].
int WavInput(const std::uint8_t* data, std::size_t size);
// A font file: loaded, measured and baked at two sizes.
int FontInput(const std::uint8_t* data, std::size_t size);

}  // namespace tress_fuzz
