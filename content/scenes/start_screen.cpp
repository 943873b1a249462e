/*
 * Builds the start screen and registers it under its scene name. A camera group carries two
 * flights, between the play button and the portraits, and the back button rides in that group.
 * Each character gets a clickable frame with an empty picture, and the frames are handed to a
 * photo renderer that has its own camera and node far to the side. BuildStartScreen creates the
 * pieces first and links them last, because the buttons and the controller point at one another.
 * Registration only stores the builder, so nothing is created until the scene is loaded.
 */
#include "content/scenes/start_screen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "content/art/palette.h"
#include "content/art/shape_builder.h"
#include "content/characters/register_characters.h"
#include "content/scenes/button_clips.h"
#include "content/scenes/start_screen_street.h"
#include "content/street/street_objects.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/installed_data.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/scenes/back_button.h"
#include "game/scenes/character_photo.h"
#include "game/scenes/fade_in_start_scene.h"
#include "game/scenes/photo_renderer.h"
#include "game/scenes/play_button.h"
#include "game/scenes/start_screen_controller.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace pal = palette;
using L = StartScreenLayout;

constexpr float kFieldOfView = 29.0f;  // the street fills the view from z = 10
constexpr Vector3 kAtPlayButton{0.0f, 0.0f, 10.0f};
constexpr Vector3 kAtPortraits{-0.45f, 0.5f, 4.6f};
constexpr float kFlightTime = 1.4f;                  // seconds
// The painted sky is 16 wide and ends at x = 8, so a model standing at x = 40 is well clear of the
// scenery.
constexpr Vector3 kRenderNodeAt{40.0f, 0.0f, 0.0f};  // far off the street, out of the main view

// One frame per character, in portrait order, with its stored haircut.
struct PortraitLook {
    const char* haircut;
    float offsetY;
    engine::Color32 frame;
};

// The rows follow the order of CharacterNames(), since BuildPortraits passes its loop index. An
// index outside 0..4 takes the nearest row, so a sixth character would borrow the last haircut and
// frame colour instead of reading past the table.
PortraitLook LookFor(int index) {
    static const PortraitLook looks[] = {{"pako1", 0.0f, pal::kAccentBlue},
                                         {"lumi1", 0.0f, pal::kAccentPink},
                                         {"bo1", 0.0f, pal::kAccentGreen},
                                         {"zara1", 0.0f, pal::kMirrorFrame},
                                         {"otto1", 0.0f, pal::kWallTrim}};
    return looks[std::clamp(index, 0, 4)];
}

// The cast to unsigned char matters: tolower is undefined for negative values other than EOF,
// which a plain char can hold.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A unit square with texture coordinates, for the picture inside a frame.
std::shared_ptr<engine::Mesh> PhotoQuad(float size) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "PortraitPhoto";
    const float h = size * 0.5f;
    // The corners run counter-clockwise as seen from +z, the side the camera is on, and the
    // texture coordinates below follow the same order, so (0, 0) is the bottom left. White vertex
    // colours leave the picture's own colours unchanged.
    mesh->vertices = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->colors32.assign(4, pal::kWhite);
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
}

// The animation sits on the group and not on the camera, so whatever is parented to the group
// flies along. The group starts at kAtPlayButton, the first key of the outward flight, which
// therefore begins without a jump.
GameObject* BuildCameraGroup() {
    GameObject* group = GameObject::Create("CameraGroup");
    group->transform()->SetLocalPosition(kAtPlayButton);
    GameObject* cameraObject = GameObject::Create("Main Camera", group->transform());
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->backgroundColor = engine::Color(pal::Lighten(pal::kAccentBlue, 0.45f));
    // Eased flights: slow off, quick through the middle, slow in.
    auto flight = [](const char* name, Vector3 from, Vector3 to) {
        auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Once);
        const Vector3 d = to - from;
        // The empty path addresses the group itself. Going out, z falls from 10 to 4.6: it is
        // 9.352 after 0.35 seconds, 7.3 at the half and 5.248 at 1.05 seconds, so the outer
        // quarters cover 12 percent each and the inner ones 38.
        clip->Position("", {{0.0f, from},
                            {kFlightTime * 0.25f, from + d * 0.12f},
                            {kFlightTime * 0.5f, from + d * 0.5f},
                            {kFlightTime * 0.75f, from + d * 0.88f},
                            {kFlightTime, to}});
        return clip;
    };
    auto* player = group->AddComponent<engine::Animation>();
    // Both flights wait for a call by name; the screen has to open at rest in front of the play
    // button.
    player->playAutomatically = false;
    player->AddClip(
        flight(game::StartScreenController::kToCharactersClip, kAtPlayButton, kAtPortraits));
    player->AddClip(
        flight(game::StartScreenController::kToPlayButtonClip, kAtPortraits, kAtPlayButton));
    return group;
}

// Returns the inner button, which carries the collider and PlayButton, not the holder that places
// it.
GameObject* BuildPlayButton() {
    auto material = std::make_shared<engine::Material>("PlayButton");
    ShapeBuilder shape;
    const float r = 0.52f;
    shape.RimmedEllipse({0.0f, 0.0f}, {r, r},
                        Fill(pal::Lighten(pal::kAccentGreen, 0.15f), pal::kAccentGreen),
                        Rim{0.07f, pal::Darken(pal::kAccentGreen, 0.3f)}, 0.0f);
    shape.Ellipse({-0.33f, 0.35f}, {0.12f, 0.06f}, pal::WithAlpha(pal::kWhite, 130), 0.02f);
    // The triangle reaches further right than left so that its weight sits in the middle: the
    // corners' x values, -0.18, -0.18 and 0.35, average almost zero.
    const Vector2 play[] = {{-0.18f, -0.32f}, {0.35f, 0.0f}, {-0.18f, 0.32f}};
    shape.RimmedPolygon(play, pal::kWhite, Rim{0.05f, pal::kWhite}, 0.05f);
    // The holder breathes to invite a tap; the button inside presses and pops.
    GameObject* holder = GameObject::Create("PlayButtonHolder");
    holder->transform()->SetLocalPosition({0.0f, -1.72f, 1.2f});
    auto* breathe = holder->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>("Breathe", engine::WrapMode::Loop);
    // First and last keys are equal, so the loop closes without a jerk.
    clip->Scale("", {{0.0f, {1, 1, 1}}, {0.8f, {1.06f, 1.06f, 1}}, {1.6f, {1, 1, 1}}});
    breathe->AddClip(clip);
    breathe->defaultClip = "Breathe";
    GameObject* button = DrawShapes("PlayButton", shape, material);
    // The false keeps the button's local position of zero, which puts it at the holder's centre.
    // Two objects are needed so that breathing and the button's own clips do not write to the same
    // transform.
    button->transform()->SetParent(holder->transform(), false);
    button->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(2.0f * r, 2.0f * r, 0.3f));
    AddButtonClips(button);
    button->AddComponent<game::PlayButton>();
    ShapeBuilder shadow;
    // The shadow stays outside the holder, so it lies still while the button breathes. It is
    // centred at y = -2.3, just under the button's lower edge at -1.72 - 0.52 = -2.24.
    shadow.Ellipse({0.0f, 0.0f}, {0.6f, 0.1f}, pal::kShadow, 0.0f);
    DrawShapes("PlayButtonShadow", shadow, material, {0.0f, -2.3f, 1.1f});
    return button;
}

// A round pink button with a white arrow pointing back, riding with the camera.
GameObject* BuildBackButton(GameObject* cameraGroup) {
    auto material = std::make_shared<engine::Material>("BackButton");
    ShapeBuilder shape;
    const float r = 0.14f;
    shape.RimmedEllipse({0.0f, 0.0f}, {r, r},
                        Fill(pal::Lighten(pal::kAccentPink, 0.1f), pal::kAccentPink),
                        Rim{0.018f, pal::Darken(pal::kAccentPink, 0.3f)}, 0.0f);
    const Vector2 head[] = {{-0.08f, 0.0f}, {0.0f, -0.07f}, {0.0f, 0.07f}};
    shape.Polygon(head, pal::kWhite, 0.01f);
    shape.Capsule({-0.02f, 0.0f}, {0.075f, 0.0f}, 0.025f, pal::kWhite, 0.01f);
    GameObject* button = DrawShapes("BackButton", shape, material, {-1.0f, 0.68f, -3.5f});
    // With false the position above becomes an offset from the group: the button is at z = 6.5 at
    // the start and at (-1.45, 1.18, 1.1) by the portraits, the same spot in the view both times.
    button->transform()->SetParent(cameraGroup->transform(), false);
    // The touch box is 0.336 wide against a drawn 0.28, which leaves a small margin for a finger.
    button->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(2.4f * r, 2.4f * r, 0.1f));
    AddButtonClips(button);
    button->AddComponent<game::BackButton>();
    // Hidden at first, so other objects reach it through the returned pointer, which
    // BuildStartScreen hands to the controller and the play button.
    button->SetActive(false);
    return button;
}

GameObject* BuildPortraits(game::PhotoRenderer& renderer) {
    GameObject* row = GameObject::Create("Portraits");
    const auto names = CharacterNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i]);
        const PortraitLook look = LookFor(int(i));
        // Centres the row on the window. With five names the frames stand at x = -2.01, -1.23,
        // -0.45, 0.33 and 1.11, with 0.12 between neighbours. The size is unsigned, but an empty
        // list never gets here, so the subtraction cannot wrap.
        const float x =
            L::kWindowCenter.x + (float(i) - float(names.size() - 1) * 0.5f) * L::kPortraitSpacing;
        ShapeBuilder frameShape;
        const float s = L::kFrameSize;
        frameShape.RimmedRoundedRect({0.0f, 0.0f}, {s, s}, 0.08f,
                                     Fill(pal::Lighten(look.frame, 0.15f), look.frame),
                                     Rim{0.025f, pal::Darken(look.frame, 0.3f)}, 0.0f);
        frameShape.Ellipse({0.0f, -s * 0.5f - 0.02f}, {s * 0.42f, 0.04f}, pal::kShadow, -0.01f);
        GameObject* frame = DrawShapes(("Portrait_" + name).c_str(), frameShape,
                                       std::make_shared<engine::Material>("PortraitFrame"),
                                       {x, L::kWindowCenter.y, L::kWindowCenter.z});
        frame->transform()->SetParent(row->transform(), true);
        frame->AddComponent<engine::BoxCollider>(Vector3(0.0f), Vector3(s, s, 0.1f));
        GameObject* photo = GameObject::Create("Photo", frame->transform());
        // Slightly in front of the frame so the two surfaces do not fight for depth. The picture
        // is 0.56 wide in a 0.66 frame, which leaves a border of 0.05 all round.
        photo->transform()->SetLocalPosition({0.0f, 0.0f, 0.01f});
        photo->AddComponent<engine::MeshFilter>()->mesh = PhotoQuad(s - 0.1f);
        // One material per portrait: a shared one would show the same picture in every frame.
        auto photoMaterial = std::make_shared<engine::Material>("Portrait_" + name);
        photoMaterial->color = engine::Color::White();
        photo->AddComponent<engine::MeshRenderer>()->material = photoMaterial;
        auto* cp = frame->AddComponent<game::CharacterPhoto>();
        cp->photo = photo;
        cp->model = name;
        cp->haircut = look.haircut;
        cp->haircutLow = look.haircut;
        // The sound names are in lower case, so a name such as "Pako" would give
        // "Sounds/character_sounds/pako_wow".
        cp->selectSoundName = "Sounds/character_sounds/" + Lower(name) + "_wow";
        cp->characterOffsetY = look.offsetY;
        renderer.photoFrames.push_back(frame);
    }
    // The blind over the window, up until every portrait hangs.
    ShapeBuilder blind;
    blind.RoundedRect({0.0f, 0.0f}, {4.2f, 1.35f}, 0.2f,
                      Fill(pal::Lighten(pal::kSalonWall, 0.5f), pal::kSalonWall), 0.0f);
    // At z = -0.45 the blind is in front of the frames at -0.5 and their pictures at -0.49. Five
    // frames span 3.78, so its width of 4.2 covers them all.
    DrawShapes("CoverPlane", blind, std::make_shared<engine::Material>("CoverPlane"),
               {L::kWindowCenter.x, L::kWindowCenter.y, L::kWindowCenter.z + 0.05f});
    return row;
}

}  // namespace

void BuildStartScreen() {
    GameObject* cameraGroup = BuildCameraGroup();
    BuildStartScreenStreet();
    GameObject* playButton = BuildPlayButton();
    GameObject* backButton = BuildBackButton(cameraGroup);

    // The portrait renderer: its own camera looks at a node far off the street.
    GameObject* rendererObject = GameObject::Create("RenderCharacters");
    GameObject* node = GameObject::Create("RenderNode");
    node->transform()->SetLocalPosition(kRenderNodeAt);
    GameObject* renderCameraObject = GameObject::Create("RenderCamera");
    renderCameraObject->transform()->SetLocalPosition(kRenderNodeAt + Vector3(0.0f, -0.25f, 10.0f));
    auto* renderCamera = renderCameraObject->AddComponent<engine::Camera>();
    renderCamera->orthographic = true;
    renderCamera->orthographicSize = 1.2f;
    renderCamera->depth = -1.0f;
    renderCamera->backgroundColor = engine::Color(pal::Lighten(pal::kSalonWall, 0.55f));
    // Disabled so that it does not draw by itself; the photo renderer below gets the pointer to
    // it.
    renderCamera->SetEnabled(false);

    rendererObject->AddComponent<game::FadeInStartScene>();
    auto* renderer = rendererObject->AddComponent<game::PhotoRenderer>();
    renderer->renderCamera = renderCamera;
    renderer->renderNode = node;
    renderer->shownHeightFraction = 0.22f;  // a frame's picture at the portrait view
    // Runs after the renderer exists, because each finished frame is appended to its photoFrames
    // in portrait order.
    BuildPortraits(*renderer);

    auto* controller =
        GameObject::Create("StartScreen")->AddComponent<game::StartScreenController>();
    controller->HomeButton = backButton;
    controller->playButton = playButton;
    controller->camerGroup = cameraGroup;
    controller->renderCharacters = rendererObject;
    // The component is certain to be there, as BuildBackButton adds it; the link has to wait until
    // the controller has been created.
    backButton->GetComponent<game::BackButton>()->startScreenController = controller;
    auto* play = playButton->GetComponent<game::PlayButton>();
    play->HomeButton = backButton;
    // Looked up by name at this moment, so the canvas must be in the world before this function
    // runs.
    play->MainUICanvas = GameObject::Find("MainUICanvas");
}

void RegisterStartScreen() {
    // The portraits' haircuts are data files.
    engine::Resources::AddSearchFolder(engine::InstalledData::Folder());
    RegisterCharacters();
    RegisterStreetObjects();
    // Characters and street objects are registered before the scene name, so they are ready by the
    // time the builder asks for them.
    engine::SceneManager::Register(kStartScreenName, [] { BuildStartScreen(); });
}

}  // namespace content
