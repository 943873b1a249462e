// The browser build's PicturesFolder: a page has no pictures folder; a kept photo is offered to
// the family by the browser instead (engine/resources/web/picture_io.cpp), which chooses where
// it goes. The path names that, for the log. FromUserDirs is not part of the browser build.
#include "engine/platform/pictures_folder.h"

namespace engine {

std::string PicturesFolder::Path() {
    return "browser";
}
void PicturesFolder::SetPath(std::string) {}
void PicturesFolder::ClearOverride() {}

}  // namespace engine
