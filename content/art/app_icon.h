#pragma once
// The game's icon, as the desktop shows it in menus and task bars: a smiling customer with a
// big fringe and a flower clip on a rounded salon-pink tile. Painted at any size, so each size
// is sharp instead of a scaled copy.
#include <memory>

namespace engine {
class Texture2D;
}

namespace content {

std::shared_ptr<engine::Texture2D> PaintAppIcon(int size);

}  // namespace content
