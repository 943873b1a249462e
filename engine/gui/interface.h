#pragma once
// Front door of the interface module: the immediate-mode GUI (OnGUI: textures, rich-text labels,
// buttons, depth), TrueType fonts, and the retained canvas of clickable screen-space elements.
#include "engine/gui/canvas.h"
#include "engine/gui/font.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_style.h"
