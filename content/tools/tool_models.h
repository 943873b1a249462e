#pragma once
// The tool models of the tools table: flat, bright, rounded shapes, each about 1 unit wide and
// 0.6 tall, centred on the origin, facing the viewer; z is the layer offset of the model.
#include "content/art/shape_builder.h"

namespace content::tool_models {

void Comb(ShapeBuilder& s, float z);
void Curler(ShapeBuilder& s, float z);
void Straightener(ShapeBuilder& s, float z);
void FrizzTool(ShapeBuilder& s, float z);
void Scissors(ShapeBuilder& s, float z);
// A soft pad where a tool still to come will lie.
void Slot(ShapeBuilder& s, float z);
// The warm glow behind a chosen tool, and the marker under it.
void Glow(ShapeBuilder& s, float z);
void SelectedMarker(ShapeBuilder& s, float z);
// A page dot, and the moving page indicator.
void PageDot(ShapeBuilder& s, float z);
void PageIndicator(ShapeBuilder& s, float z);

}  // namespace content::tool_models
