#pragma once
// Front door of the scene module: game objects, transforms, components, weak handles, the world
// and its frame, and scenes by name. Game code includes this.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/sequence/sequence.h"
