// The browser build's InstalledData: the data folder packaged with the page (cmake/web_page.cmake
// preloads content/data and the game font there), so there is nothing to look for.
#include "engine/platform/installed_data.h"

namespace engine {

namespace {

constexpr const char* kPackagedFolder = "/share/tress";
std::string gOverride;

}  // namespace

std::vector<std::string> InstalledData::Candidates() {
    return {kPackagedFolder};
}

const std::string& InstalledData::Folder() {
    static const std::string packaged = kPackagedFolder;
    return gOverride.empty() ? packaged : gOverride;
}

void InstalledData::SetFolder(std::string folder) {
    gOverride = std::move(folder);
}

}  // namespace engine
