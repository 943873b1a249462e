#pragma once
// Where an accessory settles once the character holder has given it a place: glasses over the
// eyes and as wide as the face, a hat with its brim on the crown, a necklace round the collar,
// a hair thing on its strand rather than in the air beside it, and how far a thrown one falls to
// leave the view. A child aims roughly; these put the thing where she meant it.
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class Accessory;

namespace accessory_places {

// Glasses' width over the distance between the eye centres: rims just outside both eyes.
inline constexpr float kGlassesPerEyeDistance = 1.75f;
// The head's top, as a share of the hat area's height from its bottom edge.
inline constexpr float kCrownShare = 0.3f;
// The collar, as a share of the neck area's height from its bottom edge (the area reaches up
// over the chin, so that a necklace let go there is still taken).
inline constexpr float kCollarShare = 0.3f;
// Strand units an accessory may sit beside the lock it follows: about half a lock's width.
inline constexpr float kMaxHairOffset = 0.04f;
// World units a thrown accessory falls at least; further when the view reaches further down.
inline constexpr float kShortestFall = 2.8f;

// Moves (and for glasses, sizes) an accessory just placed on `area` ("FaceCollider",
// "HatsCollider" or "NeckCollider"; glasses wherever they were placed). Nothing for others.
void Settle(Accessory& accessory, const engine::GameObject& area);
// The offset from a followed point with its part across the strand (whose direction there is
// `along`) shortened to kMaxHairOffset; along the strand it stays, so a drop by the root does
// not jump.
engine::Vector3 OnTheStrand(engine::Vector3 offset, engine::Vector3 along);
// How far an accessory at world point `from`, `halfHeight` tall either side, must fall to be
// wholly below the main camera's view.
float FallDepth(engine::Vector3 from, float halfHeight);

}  // namespace accessory_places
}  // namespace game
