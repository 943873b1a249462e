#pragma once
// The built-in test scene "TestScene": a few rounded cut-out shapes with soft rims, a swaying
// skinned ribbon (three bones) and a label. tress shows it until the game's scenes exist.
namespace content {

inline constexpr const char* kTestSceneName = "TestScene";
void RegisterTestScene();

}  // namespace content
