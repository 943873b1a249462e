// The desktop has no picker of its own: the booth's picker lists the pictures folder instead.
#include "engine/platform/platform_photo_picker.h"

namespace engine {

bool PlatformPhotoPicker::available() {
    return false;
}
void PlatformPhotoPicker::Open() {}
std::optional<std::string> PlatformPhotoPicker::TakePicked() {
    return std::nullopt;
}
bool PlatformPhotoPicker::TakePixels(const std::string&, std::vector<Color32>&, int&, int&) {
    return false;
}

}  // namespace engine
