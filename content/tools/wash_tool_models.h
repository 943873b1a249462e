#pragma once
// The wash page's tool models, in the style of tool_models.h: about 1 unit wide and 0.6 tall,
// centred on the origin, facing the viewer; z is the layer offset.
#include "content/art/shape_builder.h"

namespace content::tool_models {

// A plump pink bottle with a pump and a foam cap.
void ShampooBottle(ShapeBuilder& s, float z);
// A folded, striped towel.
void Towel(ShapeBuilder& s, float z);
// A round blow-dryer with its nozzle to the right and a handle below.
void BlowDryer(ShapeBuilder& s, float z);
// The shower head, its rose facing down; the hose leaves from its top.
void ShowerHead(ShapeBuilder& s, float z);

}  // namespace content::tool_models
