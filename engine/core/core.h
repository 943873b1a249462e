#pragma once
// Front door of the core module: math on glm, bounds and rays, game time, the seedable random
// generator, the log and multicast events. Everything else in the engine builds on these.
#include "engine/core/bounds.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ray.h"
#include "engine/core/time.h"
