#pragma once
// The pictures of the grown-ups' corner: the parental gate's card in its three sizes
// ("parental_lock", "-hd", "-hd2"), the overlay's grown-up button and "for parents" tile, and the
// settings screen's panel, switches and close button ("Services/..."). Registered as makers, so
// each is painted on first use.
#include <memory>

#include "engine/render/texture2d.h"

namespace content {

void RegisterServicesArt();
// The gate's card at a content scale (1, 2 or 4).
std::shared_ptr<engine::Texture2D> MakeParentalLockCard(int scale);

}  // namespace content
