#include "engine/runtime/sdl/keep_libraries_loaded.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace engine {

void KeepThreadLocalLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    // Names first: the loader's list is locked while it is walked, and dlopen takes it too.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_tls_modid != 0 && info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // A library already loaded is only marked: the handle is never closed, and it stays.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace engine
