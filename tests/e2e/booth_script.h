#pragma once
// Script lines the photo-booth sessions share.
#include <sstream>
#include <string>

namespace tress_e2e {

// Three flicks along the strip, left to right: from the styling tools to the camera page.
inline std::string ToTheCameraPage() {
    std::ostringstream s;
    for (int f : {100, 150, 200}) {
        s << f << " down 0 500 40\n";
        for (int i = 1; i <= 8; ++i)
            s << f + i << " move 0 " << 500 + 20 * i << " 40\n";
        s << f + 9 << " up 0 660 40\n";
    }
    return s.str();
}

}  // namespace tress_e2e
