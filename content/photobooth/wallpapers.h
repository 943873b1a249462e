#pragma once
// The photo booth's six painted wallpapers, "PhotoBooth/Textures/PhotoBoothBg1" ... "6": stars,
// stripes, a beach, space, flowers and bubbles, the same every time. The build paints them into
// the data folder (PhotoBooth/Textures/PhotoBoothBg<N>.png) so that the game only reads them;
// without the file the game paints the wallpaper at its first load.
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace content {

inline constexpr int kWallpaperWidth = 640;  // pixels; the backdrop's portrait shape
inline constexpr int kWallpaperHeight = 768;
inline constexpr int kWallpaperCount = 6;

// "PhotoBooth/Textures/PhotoBoothBg<number>", number 1 ... 6.
std::string WallpaperPath(int number);
// The file under the data folder the build writes it to: WallpaperPath(number) + ".png".
std::string WallpaperFile(int number);
// Wallpaper number painted now (null for a number outside 1 ... 6).
std::shared_ptr<engine::Texture2D> PaintWallpaper(int number);
// The file from the data folder when it is there and sound, else painted.
std::shared_ptr<engine::Texture2D> LoadWallpaper(int number);

// Registers the six makers (again after Resources::Clear).
void RegisterWallpapers();

}  // namespace content
