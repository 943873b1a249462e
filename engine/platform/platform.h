#pragma once
// Front door of the OS layer: the screen's size and density, device facts and tilt, the device's
// local time, where the installed data and the user's pictures are, font lookup by name and files
// dropped on the window. Each has a desktop (sdl/) and a browser (web/) side; the build compiles
// the one for its platform.
#include "engine/platform/device_facts.h"
#include "engine/platform/device_tilt.h"
#include "engine/platform/file_drop.h"
#include "engine/platform/font_lookup.h"
#include "engine/platform/installed_data.h"
#include "engine/platform/local_time.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/screen.h"
