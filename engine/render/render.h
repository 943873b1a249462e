#pragma once
// Front door of the render module: meshes, materials, textures and render textures, renderers
// (mesh, skinned, line, trail), cameras, and Graphics for immediate drawing (the full-screen
// quad of fades and flashes) and reading pixels back. Game code includes this; the GLES3 and
// null backends behind it are the display's business.
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture2d.h"
