#pragma once
// The start screen's street traffic, registered as prefabs "OutdoorObjects/<name>": three cars and
// three pedestrians in the cut-out style, each an OutdoorObject with its speed, lane, loop and a
// "Body" child that bobs along with its "idle" clip.
#include <span>
#include <string>

namespace content {

std::span<const std::string> StreetCarNames();
std::span<const std::string> StreetPedestrianNames();
// Registers every street object (safe to call again).
void RegisterStreetObjects();

}  // namespace content
