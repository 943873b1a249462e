#pragma once
// The photo booth's shapes: the curtain frame around the backdrop, the booth's back wall, the
// buttons on the camera page, the roller of the roll-up backdrop and the printed photo's white
// border. Centred on the origin, facing the viewer; z is the layer offset.
#include "content/art/shape_builder.h"

namespace content::photo_booth_models {

// Curtains, valance and rod around an opening of the given size, centred on the origin; the
// valance's band rises kValanceRise over the opening's top edge.
inline constexpr float kValanceRise = 0.15f;
inline constexpr float kDrapeWidth = 1.2f;  // each drape's reach beyond the opening's edge
void CurtainFrame(ShapeBuilder& s, engine::Vector2 opening, float z);
// The plain wall the rolled-up backdrop uncovers.
void BackWall(ShapeBuilder& s, engine::Vector2 backdrop, float z);
// The roller tube along the backdrop's lower edge, `width` long.
void Roller(ShapeBuilder& s, float width, float z);
// Buttons, each about 1.2 units wide: the big shutter, the wallpaper, photo-roll and webcam.
void Shutter(ShapeBuilder& s, float z);
void WallpaperIcon(ShapeBuilder& s, float z);
void PhotoRollIcon(ShapeBuilder& s, float z);
void WebcamIcon(ShapeBuilder& s, float z);
// The white border of a printed photo whose picture is `picture` big, with its soft shadow.
void PrintBorder(ShapeBuilder& s, engine::Vector2 picture, float z);

}  // namespace content::photo_booth_models
