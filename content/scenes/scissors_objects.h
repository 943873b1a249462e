#pragma once
// What the salon adds for cutting: the scissors' trail "ScissorsTrailRenderer", the snip puff
// "Particles/ShaveParticle", the stored haircuts under "HairCuts/" (content/data), the tool
// sounds on "Sounds" and the development key for the scissors.
namespace content {

// Registers the puff prefab and the haircut folder. Safe to call more than once.
void RegisterScissorsResources();
// Builds the cutting objects into the current world; the salon scene builder calls it.
void AddScissorsObjects();

}  // namespace content
