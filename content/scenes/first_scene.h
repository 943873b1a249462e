#pragma once
// The first scene: a white screen for a tenth of a second while the intro player registers the
// settings, starts the services and moves on to "StartScreen".
namespace content {

inline constexpr const char* kFirstSceneName = "FirstScene";

void RegisterFirstScene();
void BuildFirstScene();

}  // namespace content
