#pragma once
// PlatformPhotoPicker: a picture picker of the platform's own, where there is one — the
// browser's file chooser on the web, limited to PNG and JPEG files. The desktop has none (the
// booth draws its own picker there). The browser decodes the chosen file itself, with the same
// limits the desktop's picture reader keeps; the picture reader then takes the pixels by the path
// TakePicked hands out.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class PlatformPhotoPicker {
public:
    static bool available();
    // Shows the chooser (from a tap: browsers open it only soon after a touch).
    static void Open();
    // The path of a picture chosen since the last call, once it is decoded; a refused file is
    // logged and never handed out.
    static std::optional<std::string> TakePicked();
    // The decoded pixels for a path TakePicked handed out (row 0 at the bottom); false for any
    // other path. Each picture is taken once.
    static bool TakePixels(const std::string& path, std::vector<Color32>& pixels, int& width,
                           int& height);
};

}  // namespace engine
