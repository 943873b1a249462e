#pragma once
// Flat, rounded meshes for the paper cut-out look: filled from the centre, a two-stop vertical
// gradient, wound to face the viewer (+z).
#include <memory>

#include "engine/render/mesh.h"

namespace content {

// A rounded rectangle centred on the origin.
std::shared_ptr<engine::Mesh> RoundedRect(float width, float height, float radius,
                                          engine::Color32 top, engine::Color32 bottom,
                                          int cornerSegments = 8);
// An ellipse centred on the origin.
std::shared_ptr<engine::Mesh> Ellipse(float radiusX, float radiusY, engine::Color32 top,
                                      engine::Color32 bottom, int segments = 48);
// A vertical ribbon of `segments` equal pieces from y = 0 to y = length; vertex pair k belongs
// to bone k * bones / (segments + 1).
std::shared_ptr<engine::Mesh> Ribbon(float width, float length, int segments, int bones,
                                     engine::Color32 root, engine::Color32 tip);

}  // namespace content
