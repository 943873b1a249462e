#pragma once
// The press clips every 3D button of the game shares: it sinks a little under the finger, comes
// back when the finger slides off, and pops when tapped.
#include "engine/scene/game_object.h"

namespace content {

// Adds an Animation with "button_highlighted", "button_normal" and "button_select" on the
// object, scaling it around its own scale of 1.
void AddButtonClips(engine::GameObject* button);

}  // namespace content
