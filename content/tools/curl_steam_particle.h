#pragma once
// The curler's, straightener's and frizz tool's steam: soft white puffs that rise and fade from
// the tip of the tool. One effect serves all three tools; it waits, stopped, until a stroke
// starts it.
namespace content {

inline constexpr const char* kCurlSteamParticlePath = "Particles/CurlSteamParticle";

// Registers the prefab under kCurlSteamParticlePath. Safe to call more than once.
void RegisterCurlSteamParticle();
// Builds the scene object "CurlSteamParticle" into the current world; the salon calls it.
void AddCurlSteamParticle();

}  // namespace content
