#pragma once
// The salon's room, made by code: the wall with its wallpaper, skirting and striped floor (one
// mesh that stays in the world while the camera rig slides along the table), the mirror
// ("CameraHolder/Mirror"), the two sides of the room beside it ("RoomLeft": a window onto a
// sunny street, a wall lamp and a potted plant; "RoomRight": a framed picture, the radio's place
// and a shelf of bottles with a little plant), each side one mesh, and the customer's stage
// ("CharacterStage", with the chair) that the character is set on. A SalonFramer on the rig
// frames all of it for the screen's shape and gives it depth.
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/transform.h"

namespace content {

// Returns the stage: the character, its touch areas and the chair hang under it.
engine::Transform* AddSalonRoom(engine::Transform* rig,
                                const std::shared_ptr<engine::Material>& material);

}  // namespace content
