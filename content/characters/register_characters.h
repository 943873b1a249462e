#pragma once
// The customers of the salon, registered as prefabs "Characters/<Name>".
#include <span>
#include <string_view>

namespace content {

// Pako, Lumi, Bo, Zara, Otto, in portrait order.
std::span<const std::string_view> CharacterNames();
// Registers every character template with the resources (safe to call again).
void RegisterCharacters();

}  // namespace content
