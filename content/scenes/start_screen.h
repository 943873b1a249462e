#pragma once
// "StartScreen": the salon's shop front on a living street. A big round play button on the
// pavement flies the camera to the shop window, where every character hangs as a portrait
// rendered with its stored haircut; a tap on one brings it to life and leads into the salon.
namespace content {

inline constexpr const char* kStartScreenName = "StartScreen";

// Registers the scene and what it loads (characters, street objects; safe to call again).
void RegisterStartScreen();
void BuildStartScreen();

}  // namespace content
