#pragma once
// Where an accessory let go over the character lands: on a strand, or on an area of the head.
// The accessory box calls these when a child drops what it carries.

namespace game {

class Accessory;
class CharacterHolder;

// Places a dropped accessory on the nearest strand within 0.1, or on an area of the head.
bool DropAccessory(CharacterHolder& holder, Accessory* accessory);
// Places a dropped accessory on the face (not hats), hats or neck area if it overlaps one.
bool DropHat(Accessory* hat);

}  // namespace game
