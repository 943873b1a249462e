#pragma once
// Eyes and brows of a character, as separately movable parts under the face:
//   "l_eye" (white, rim)    -> "l_eyeball" (iris, pupil, highlight dots),
//                              "l_over_eye" / "l_under_eye" (skin lids; y scale 1 closes them)
//   "l_eyebrow"             (arched stroke; rotate to tilt)
// and the same with "r_". "l" is the eye on the viewer's left.
#include "content/characters/character_look.h"
#include "engine/scene/transform.h"

namespace content {

// Lid y scale with the eye open; 1 closes it. Clips animate between the two. An open lid is
// flattened to nothing: even a sliver of one lands on the eye's outline, wipes out a strip of
// it and leaves its squashed lash line as broken dark dashes above the eye.
inline constexpr float kLidOpen = 0.0f;

// Builds both eyes and brows under face. lidColor matches the face skin at eye height so lids
// vanish on the skin around the eye.
void BuildEyes(engine::Transform* face, const CharacterLook& look, engine::Color32 lidColor);

}  // namespace content
