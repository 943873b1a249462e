#pragma once
// The wash tools' effects: the foam bubble plane that rides on strands ("Hair/ShampooPlane"),
// its foam burst, the little bubbles foamed hair lets go, the drips from wet hair, and the
// blow-dryer's two air streams. Bright and soft, like the steam.
namespace content {

inline constexpr const char* kShampooPlanePath = "Hair/ShampooPlane";
inline constexpr const char* kShampooBurstPath = "Particles/ShampooParticle";
inline constexpr const char* kShampooBubblesPath = "Particles/ShampooBubbleParticle";
inline constexpr const char* kDripPath = "Particles/DripDropFromHair";
inline constexpr const char* kBlowdryStreamPath = "Particles/BlowdryStream";

// Registers the bubble plane and the particle prefabs. Safe to call more than once.
void RegisterWashEffects();
// Builds the scene objects "BlowdryParticle" and "BlowdryParticle2" (stopped) into the world.
void AddBlowdryParticles();

}  // namespace content
