#pragma once
// The "Salon" scene: the camera rig with the main camera and the character's place, the salon
// backdrop (wall, mirror, chair back), the tool-use and head-area colliders, the objects the salon
// code finds by name ("SetupScene", "Sounds", "BubbleParticlesHolder", "Debug", "ToolsTable",
// "AccessoryBox"; glasses find the character's own "face") and the table strip.
namespace content {

inline constexpr const char* kSalonSceneName = "Salon";

// Registers the scene builder (and the characters and strand material it loads).
void RegisterSalonScene();
// Builds the scene's objects into the current world (the registered builder calls it).
void BuildSalonScene();
// Starts making, on a worker, what the first frame of the salon loads that takes a while (after
// RegisterSalonScene).
void PrefetchSalonScene();

}  // namespace content
