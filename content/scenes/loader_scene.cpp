/*
 * Builds the scene shown while another one loads, and registers it together with the material
 * found under FullscreenQuad's path. RegisterLoaderScene has to run before either is asked for by
 * name; the builder itself runs later, through the scene manager.
 */
#include "content/scenes/loader_scene.h"

#include <memory>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "game/common/fullscreen_quad.h"
#include "game/scenes/scene_loader.h"

namespace content {

namespace pal = palette;

void BuildLoaderScene() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Half the view's height in world units, so 5.2 units are visible from top to bottom whatever
    // the screen's shape.
    camera->orthographicSize = 2.6f;
    camera->backgroundColor = engine::Color(pal::Lighten(pal::kSalonWall, 0.5f));

    // Three dots in the accent colours: something friendly under the fade, nothing to read.
    ShapeBuilder dots;
    const engine::Color32 colours[] = {pal::kAccentPink, pal::kMirrorFrame, pal::kAccentBlue};
    // Centres fall at x = -0.6, 0 and 0.6; with a radius of 0.16 that leaves clear gaps between
    // the dots. All three go into one mesh, drawn with a single material.
    for (int i = 0; i < 3; ++i)
        dots.RimmedEllipse({-0.6f + 0.6f * float(i), 0.0f}, {0.16f, 0.16f}, colours[i],
                           Rim{0.03f, pal::Darken(colours[i], 0.2f)}, 0.0f);
    engine::GameObject* dotsObject = engine::GameObject::Create("LoadingDots");
    dotsObject->AddComponent<engine::MeshFilter>()->mesh = dots.Finish("LoadingDots");
    dotsObject->AddComponent<engine::MeshRenderer>()->material =
        std::make_shared<engine::Material>("LoaderScene");

    engine::GameObject::Create("SceneLoader")->AddComponent<game::SceneLoader>();
}

void RegisterLoaderScene() {
    // The maker is stored under the path that FullscreenQuad names, so both must keep using that
    // constant.
    engine::Resources::RegisterMaker<engine::Material>(game::FullscreenQuad::kMaterialPath, [] {
        auto material = std::make_shared<engine::Material>("TransitionMaterial");
        material->blendMode = engine::BlendMode::Alpha;
        material->cullBack = false;
        material->depthTest = false;  // over everything the frame drew
        return material;
    });
    engine::SceneManager::Register(kLoaderSceneName, [] { BuildLoaderScene(); });
}

}  // namespace content
