#pragma once
// The salon's tools table: the strip under the character with its pages (styling tools with the
// scissors first in view, then the pages and spaces of the tools still to come), the page dots
// and indicator riding with the camera rig, and the selected-tool marker.
#include <memory>

namespace engine {
class Material;
}

namespace content {

inline constexpr float kToolsPageSpacing = 9.0f;  // wider than the view: one page at a time
inline constexpr int kToolsCameraPage = 5;        // the photo-booth page, the last one

// Builds the "ToolsTable" object and its pages into the current world; the rig is the scene
// object "CameraHolder", found by name.
void AddToolsTable(const std::shared_ptr<engine::Material>& material);

}  // namespace content
