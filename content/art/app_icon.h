#pragma once
// The game's icon, as the desktop shows it in menus and task bars: a smiling customer with a
// big fringe and a flower clip on a rounded salon-pink tile. Painted at any size, so each size
// is sharp instead of a scaled copy. Tablets' home screens take the full-bleed form.
#include <memory>

namespace engine {
class Texture2D;
}

namespace content {

enum class AppIconShape {
    kTile,       // the rounded tile on a clear ground, for desktops and browser tabs
    kFullBleed,  // edge to edge, for launchers that cut icons to their own shape
};

std::shared_ptr<engine::Texture2D> PaintAppIcon(int size, AppIconShape shape = AppIconShape::kTile);

}  // namespace content
