#pragma once
// The accessory models: glossy, chunky stickers drawn at the size they have in the box, centred
// on the origin, facing the viewer. The hair ones are about 0.36 wide, glasses 0.55, hats up to
// 0.7; the box's lift and the child's fingers make them bigger.
#include "content/accessories/sticker.h"

namespace content::accessory_models {

// --- in the hair
void BowPink(Sticker& s);
void BowBlue(Sticker& s);
void BowDots(Sticker& s);
void HairClip(Sticker& s);
void HeartClip(Sticker& s);
void StarClip(Sticker& s);
void Daisy(Sticker& s);
void PinkFlower(Sticker& s);
void Sunflower(Sticker& s);

// --- on the face, the head and the neck
void RoundGlasses(Sticker& s);
void Sunglasses(Sticker& s);
void HeartSunglasses(Sticker& s);
void PartyHat(Sticker& s);
void SunHat(Sticker& s);
void Crown(Sticker& s);
void Headband(Sticker& s);
void PearlNecklace(Sticker& s);
void BeadNecklace(Sticker& s);

// An ellipse outline turned by degrees about its centre (petals, bow loops).
std::vector<engine::Vector2> TurnedEllipse(engine::Vector2 c, engine::Vector2 r, float degrees);

}  // namespace content::accessory_models
