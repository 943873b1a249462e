#pragma once
// The salon's tools table: the strip under the character with its pages (styling tools with the
// scissors first in view, then the pages and spaces of the tools still to come), the page dots
// and indicator riding with the camera rig, and the selected-tool marker.
#include <memory>

namespace engine {
class Material;
}

namespace content {

// One page in view at a time on every screen up to a 21:9 phone: the view reaches 2.6 x 21/9 =
// 6.07 units to each side, and no page reaches further than 3.7 from its middle (the accessory
// box; the photo booth's curtains are drawn to match), so the next page starts past the edge.
inline constexpr float kToolsPageSpacing = 10.0f;
inline constexpr int kToolsCameraPage = 5;  // the photo-booth page, the last one

// Builds the "ToolsTable" object and its pages into the current world; the rig is the scene
// object "CameraHolder", found by name.
void AddToolsTable(const std::shared_ptr<engine::Material>& material);

}  // namespace content
