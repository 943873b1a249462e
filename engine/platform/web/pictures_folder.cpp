// The browser build's PicturesFolder: a page has no pictures folder, so photos are not kept
// there (Screenshot logs that once per photo). FromUserDirs is not part of the browser build.
#include "engine/platform/pictures_folder.h"

namespace engine {

std::string PicturesFolder::Path() {
    return {};
}
void PicturesFolder::SetPath(std::string) {}
void PicturesFolder::ClearOverride() {}

}  // namespace engine
