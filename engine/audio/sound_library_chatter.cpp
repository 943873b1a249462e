#include "engine/audio/sound_library_chatter.h"

#include "engine/core/log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

// libasound's error hook, declared here so that the game needs no ALSA headers to build.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler);

// ALSA's lines become debug lines: nowhere by default, in the log if debug lines are switched on
// after the device opened.
void AlsaLineAsDebug(const char* file, int line, const char*, int, const char* fmt, ...) {
    if (Log::MinimumLevel() > LogLevel::Debug) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Debug(std::string("[audio] ALSA ") + (file ? file : "?") + ":" + std::to_string(line) +
               ": " + text);
}

}  // namespace

void QuietSoundLibraries() {
    if (Log::MinimumLevel() <= LogLevel::Debug) return;
    // OpenAL Soft reads its log level when the first device opens; a level the user set stays.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // OpenAL Soft loads libasound itself; opening it here first gives the same library, whose
    // error hook then stays set. Never closed: the hook must outlive every device.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA on this machine: nothing to quieten
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(AlsaLineAsDebug);
}
#else
void QuietSoundLibraries() {}  // the browser's audio writes nothing of its own
#endif

}  // namespace engine
