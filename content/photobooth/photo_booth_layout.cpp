#include "content/photobooth/photo_booth_layout.h"

#include <algorithm>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/photobooth/photo_booth_models.h"
#include "content/photobooth/salon_framing.h"
#include "content/photobooth/wallpapers.h"
#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/file_drop.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "game/photobooth/camera_button.h"
#include "game/photobooth/photo_booth_objects.h"
#include "game/photobooth/photo_booth_photo.h"
#include "game/photobooth/wallpaper_button.h"
#include "game/photobooth/wallpaper_manager.h"
#include "game/tools/tool_camera.h"

namespace content {

namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::WrapMode;
namespace models = photo_booth_models;
namespace pal = palette;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Page-local layout: the rig rests on the page with the customer's head at x 0.
constexpr float kButtonY = -1.6f;  // the table's tool row
constexpr float kButtonZ = 0.7f;
// The booth hangs round the photo's centre (its origin), drawn at the size of a 16:10 screen's
// framing and scaled with it. The backdrop covers the photo with some to spare (the photo camera
// leans with the customer); the curtains frame the opening the salon's view shows, their valance
// along the view's top edge and their hems behind the table.
constexpr Vector2 kBackdrop{kBackdropWidth, kBackdropHeight};
constexpr float kBackdropZ = -1.6f;        // in front of the mirror, behind the chair
constexpr float kRodBelowViewTop = 0.38f;  // the valance's rod just inside the view
constexpr float kCurtainHem = -2.7f;
constexpr float kRollTime = 0.6f;  // seconds for the backdrop to roll up
// The photo camera sees only what lies behind the table's front (z 0.45 and further back): the
// table, its tools and the shelf in front of the booth stay out of the photo.
constexpr float kPhotoNearClip = 9.55f;
// Rig-local placement of the print (the main camera sits at (0, -0.8, 10)).
constexpr Vector3 kMainCameraAt{0.0f, -0.8f, 10.0f};
constexpr Vector3 kPrintAt{0.0f, -0.75f, 4.0f};
// The print's own units: the dismissal slides it to y -0.4 of them, well off the screen.
constexpr float kPrintScale = 16.0f;
constexpr Vector2 kPrintPicture{2.5f, 3.0f};  // world units, the photo's 640 x 768 shape

GameObject* Node(const char* name, Transform* parent, Vector3 at) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

GameObject* Shape(const char* name, Transform* parent, Vector3 at,
                  void (*model)(ShapeBuilder&, float), const MaterialPtr& material) {
    GameObject* g = Node(name, parent, at);
    ShapeBuilder s;
    model(s, 0.0f);
    g->AddComponent<engine::MeshFilter>()->mesh = s.Finish(name);
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

// A textured rectangle from (x0, y0) to (x1, y1).
GameObject* Picture(const char* name, Transform* parent, Vector2 lo, Vector2 hi,
                    const MaterialPtr& material) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name;
    mesh->vertices = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    mesh->colors32.assign(4, pal::kWhite);
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<engine::MeshFilter>()->mesh = mesh;
    g->AddComponent<engine::MeshRenderer>()->material = material;
    return g;
}

// The backdrop hangs from a pivot at its top edge; "wallpaper_up" squeezes it up into the roller.
GameObject* AddBackdrop(Transform* booth, const MaterialPtr& material, float valanceTop) {
    const Vector2 size = kBackdrop;
    const float top = size.y * 0.5f;
    GameObject* wall = Node("BoothBackWall", booth, {0.0f, 0.0f, kBackdropZ - 0.1f});
    // The booth's back runs on behind the drapes, so the salon does not show where they gather.
    ShapeBuilder back;
    models::BackWall(back, {size.x + 2.0f * models::kDrapeWidth - 0.6f, size.y}, 0.0f);
    wall->AddComponent<engine::MeshFilter>()->mesh = back.Finish("BoothBackWall");
    wall->AddComponent<engine::MeshRenderer>()->material = material;

    GameObject* backdrop = Node("PhotoBoothBackdrop", booth, {0.0f, top, kBackdropZ});
    GameObject* pivot = Node("WallpaperPivot", backdrop->transform(), Vector3(0.0f));
    auto wallpaperMaterial = std::make_shared<engine::Material>("PhotoBoothWallpaper");
    Picture(game::WallpaperManager::kWallpaperObject, pivot->transform(), {-size.x * 0.5f, -size.y},
            {size.x * 0.5f, 0.0f}, wallpaperMaterial);
    Shape(
        "Roller", backdrop->transform(), {0.0f, -size.y, 0.05f},
        [](ShapeBuilder& s, float z) { models::Roller(s, kBackdropWidth + 0.2f, z); }, material);

    auto roll = std::make_shared<AnimationClip>(game::WallpaperManager::kRollClip);
    roll->Scale("WallpaperPivot", {{0.0f, {1, 1, 1}}, {kRollTime, {1, 0.03f, 1}}})
        .Position("Roller", {{0.0f, {0, -size.y, 0.05f}}, {kRollTime, {0, -0.1f, 0.05f}}});
    auto* anim = backdrop->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(roll);

    // The curtains belong to the salon's view of the booth, not to the photo: their layer is
    // left out of the photo camera, which shows the customer on the backdrop alone.
    const Vector2 opening{size.x, valanceTop - models::kValanceRise - kCurtainHem};
    GameObject* frame =
        Node("BoothCurtains", booth, {0.0f, kCurtainHem + opening.y * 0.5f, kBackdropZ + 0.2f});
    ShapeBuilder curtains;
    models::CurtainFrame(curtains, opening, 0.0f);
    frame->AddComponent<engine::MeshFilter>()->mesh = curtains.Finish("BoothCurtains");
    frame->AddComponent<engine::MeshRenderer>()->material = material;
    frame->SetLayer(kBoothFrameLayer);
    return backdrop;
}

GameObject* Button(const char* name, Transform* page, float x, Vector3 size,
                   void (*model)(ShapeBuilder&, float), const MaterialPtr& material) {
    GameObject* g = Node(name, page, {x, kButtonY, kButtonZ});
    g->AddComponent<engine::BoxCollider>(Vector3(0.0f), size);
    Shape("Model", g->transform(), Vector3(0.0f), model, material);
    return g;
}

void AddButtons(Transform* page, GameObject* backdrop, const MaterialPtr& material) {
    Button(game::photo_booth::kCameraButton, page, 0.0f, {1.5f, 1.2f, 0.2f}, models::Shutter,
           material)
        ->AddComponent<game::CameraButton>();

    GameObject* wallpaper =
        Button("Wallpaper", page, -2.3f, {1.1f, 1.0f, 0.2f}, models::WallpaperIcon, material);
    auto* manager = wallpaper->AddComponent<game::WallpaperManager>();
    manager->animatedWallpaper = backdrop;
    manager->backdropAspect = kBackdropWidth / kBackdropHeight;
    wallpaper->AddComponent<game::WallpaperButton>();

    // Shown where a picture can arrive: on desktop, a window that takes dropped files.
    auto* roll =
        Button("PhotoRoll", page, 2.3f, {1.1f, 1.0f, 0.2f}, models::PhotoRollIcon, material)
            ->AddComponent<game::PhotoRollButton>();
    roll->wallpaperManagerHolder = wallpaper;
    roll->dontHideButton = engine::FileDrop::accepting();

    Button("Webcam", page, 3.5f, {0.9f, 0.9f, 0.2f}, models::WebcamIcon, material)
        ->AddComponent<game::WebcamButton>()
        ->manager = manager;
}

engine::Camera* AddCamera(const char* name, Transform* rig, Vector3 at) {
    auto* camera = Node(name, rig, at)->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->SetEnabled(false);  // drawn only when asked
    return camera;
}

// The print slides in over everything, so it is drawn by its own camera after the fades.
void AddPrint(Transform* rig, const MaterialPtr& material,
              const std::shared_ptr<engine::RenderTexture>& photo) {
    GameObject* holder = Node("PhotoBoothPhotoHolder", rig, kPrintAt);
    holder->transform()->SetLocalScale(Vector3(kPrintScale));
    GameObject* photoObject = Node(game::photo_booth::kPhoto, holder->transform(), Vector3(0.0f));
    GameObject* print = Node("Print", photoObject->transform(), {0.0f, -0.3f, 0.0f});
    print->transform()->SetLocalScale(Vector3(1.0f / kPrintScale));
    ShapeBuilder border;
    models::PrintBorder(border, kPrintPicture, 0.0f);
    print->AddComponent<engine::MeshFilter>()->mesh = border.Finish("PrintBorder");
    print->AddComponent<engine::MeshRenderer>()->material = material;
    auto pictureMaterial = std::make_shared<engine::Material>("PrintPicture");
    pictureMaterial->mainTexture = photo;
    GameObject* picture = Picture("PrintPicture", print->transform(), -kPrintPicture * 0.5f,
                                  kPrintPicture * 0.5f, pictureMaterial);
    picture->transform()->SetLocalPosition({0.0f, 0.0f, 0.02f});
    print->SetLayerRecursively(kPrintLayer);
    print->SetActive(false);

    // Up from below the screen, a little past its place, settling slightly tilted.
    auto slide =
        std::make_shared<AnimationClip>(game::PhotoBoothPhoto::kSlideClip, WrapMode::ClampForever);
    slide->Active("Print", {{0.0f, 1.0f}})
        .Position("Print", {{0.0f, {0, -0.3f, 0}},
                            {0.55f, {0, 0.012f, 0}},
                            {0.75f, {0, -0.003f, 0}},
                            {0.9f, {0, 0, 0}}})
        .Rotation("Print",
                  {{0.0f, {0, 0, -14}}, {0.55f, {0, 0, 6}}, {0.75f, {0, 0, 2}}, {0.9f, {0, 0, 3}}});
    auto idle =
        std::make_shared<AnimationClip>(game::PhotoBoothPhoto::kIdleClip, WrapMode::ClampForever);
    idle->Active("Print", {{0.0f, 0.0f}}).Position("Print", {{0.0f, {0, -0.3f, 0}}});
    auto* anim = photoObject->AddComponent<engine::Animation>();
    anim->AddClip(slide);
    anim->AddClip(idle);
    anim->defaultClip = game::PhotoBoothPhoto::kIdleClip;
}

void AddCameras(Transform* rig, const MaterialPtr& material, const SalonFraming& framing) {
    auto photo = std::make_shared<engine::RenderTexture>(kPhotoWidth, kPhotoHeight, 24);
    photo->name = "CameraPhoto";
    const Vector3 photoAt{framing.photoAt.x, framing.photoAt.y - kSalonRigY, kMainCameraAt.z};
    engine::Camera* camera = AddCamera(game::ToolCamera::kPhotoCameraName, rig, photoAt);
    camera->orthographicSize = framing.photoHalfHeight;
    camera->nearClipPlane = kPhotoNearClip;
    camera->targetTexture = photo;
    camera->backgroundColor = engine::Color(pal::Lighten(pal::kWallTrim, 0.55f));
    camera->cullingMask &= ~((1u << kPrintLayer) | (1u << kBoothFrameLayer));

    engine::Camera* print = AddCamera(game::PhotoBoothPhoto::kPrintCameraName, rig, kMainCameraAt);
    print->clearFlags = engine::CameraClearFlags::Depth;
    print->cullingMask = 1u << kPrintLayer;
    if (GameObject* main = GameObject::Find("Main Camera")) {
        if (auto* mainCamera = main->GetComponent<engine::Camera>()) {
            print->orthographic = mainCamera->orthographic;
            print->orthographicSize = mainCamera->orthographicSize;
            print->transform()->SetLocalPosition(main->transform()->localPosition());
            mainCamera->cullingMask &= ~(1u << kPrintLayer);
        }
    }
    AddPrint(rig, material, photo);
}

}  // namespace

void AddCameraSpace(Transform* page, const MaterialPtr& material) {
    if (!engine::Resources::Exists("PhotoBooth/Textures/PhotoBoothBg1")) RegisterWallpapers();
    // Placed for the screen as it is now; the salon's framer moves it when the screen changes.
    const SalonFraming framing =
        FrameSalon(float(engine::Screen::width()) / float(std::max(engine::Screen::height(), 1)));
    GameObject* booth = Node("PhotoBooth", page, {0.0f, framing.photoAt.y, 0.0f});
    booth->transform()->SetLocalScale(Vector3(framing.boothScale));
    const float viewTop = framing.cameraY + framing.viewHalfHeight;
    const float valanceTop = (viewTop - framing.photoAt.y) / framing.boothScale - kRodBelowViewTop;
    GameObject* backdrop = AddBackdrop(booth->transform(), material, valanceTop);
    AddButtons(page, backdrop, material);
    if (GameObject* rig = GameObject::Find("CameraHolder"))
        AddCameras(rig->transform(), material, framing);
    // The way back to character selection hides under this holder while a photo is shown.
    if (!GameObject::Find("SelectCharacterButtonHolder"))
        GameObject::Create("SelectCharacterButtonHolder");
}

}  // namespace content
