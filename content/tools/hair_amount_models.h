#pragma once
// The models of the grow-and-shave page: the grow-tonic bottle, the electric shaver and the
// razor. Same conventions as tool_models: about 1 unit wide and 0.6 tall, centred on the origin,
// facing the viewer; z is the layer offset.
#include "content/art/shape_builder.h"

namespace content::tool_models {

void GrowTonic(ShapeBuilder& s, float z);
void Shaver(ShapeBuilder& s, float z);
void Razor(ShapeBuilder& s, float z);

}  // namespace content::tool_models
