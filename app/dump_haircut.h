#pragma once
// --dump-haircut FILE: a designer's check of a saved haircut.
#include <cstdio>
#include <string>

namespace app {

// Prints the file's strand records as a JSON array (name, curlFactor, frizzFactor, length,
// isShaved, p, the four colours) to out. Returns 0, or 1 with a message on stderr when the file
// cannot be read whole; the records before the damage are still printed.
int DumpHaircut(const std::string& path, std::FILE* out = stdout);

}  // namespace app
