#pragma once
// The photo booth's six painted wallpapers, "PhotoBooth/Textures/PhotoBoothBg1" ... "6": stars,
// stripes, a beach, space, flowers and bubbles. Painted by code at first load, the same every
// time.
namespace content {

inline constexpr int kWallpaperWidth = 640;  // pixels; the backdrop's portrait shape
inline constexpr int kWallpaperHeight = 768;

// Registers the six makers (again after Resources::Clear).
void RegisterWallpapers();

}  // namespace content
