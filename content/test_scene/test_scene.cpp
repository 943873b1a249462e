/*
 * Sets up a small scene entirely in code: a camera, layered shapes with rims, a skinned ribbon and
 * a title. Registration stores the builder under the scene's name, and the builder creates the
 * objects when it is run. After that two components do the moving parts: one turns the ribbon's
 * bones on each update, the other draws the title in the GUI pass. Depth order comes from z, with
 * larger values nearer to the camera at z = 10.
 */
#include "content/test_scene/test_scene.h"

#include <cmath>

#include "content/test_scene/shapes.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"

namespace content {

namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector3;

Color32 Hex(const char* hex) {
    return Color32(engine::Color::FromHex(hex));
}

// Darker and a little larger behind the shape: the soft rim of a paper cut-out.
Color32 Rim(Color32 c) {
    // Green and blue drop a little more than red, which warms the shade. Fractions are cut off:
    // #3F8FCC (63, 143, 204) becomes 50, 107, 153.
    return Color32(std::uint8_t(c.r * 0.8f), std::uint8_t(c.g * 0.75f), std::uint8_t(c.b * 0.75f));
}

GameObject* Shape(const char* name, std::shared_ptr<engine::Mesh> mesh, Vector3 at,
                  engine::Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<engine::MeshRenderer>()->material = std::make_shared<engine::Material>(name);
    return go;
}

// Adding 0.16 to both sides and 0.08 to the radius leaves an even 0.08 border, round corners
// included: the green box of 1.6 by 1.0 with radius 0.35 gets a rim of 1.76 by 1.16 with radius
// 0.43. The rim lies 0.01 further from the camera, so the shape covers its middle.
void RimmedRect(const char* name, float w, float h, float r, const char* top, const char* bottom,
                Vector3 at) {
    Shape("rim", RoundedRect(w + 0.16f, h + 0.16f, r + 0.08f, Rim(Hex(bottom)), Rim(Hex(bottom))),
          at - Vector3(0, 0, 0.01f));
    Shape(name, RoundedRect(w, h, r, Hex(top), Hex(bottom)), at);
}

void RimmedEllipse(const char* name, float rx, float ry, const char* top, const char* bottom,
                   Vector3 at) {
    // These are radii, so 0.08 here gives the same border width as 0.16 on a rectangle's full
    // size.
    Shape("rim", Ellipse(rx + 0.08f, ry + 0.08f, Rim(Hex(bottom)), Rim(Hex(bottom))),
          at - Vector3(0, 0, 0.01f));
    Shape(name, Ellipse(rx, ry, Hex(top), Hex(bottom)), at);
}

// Sways the bones of a ribbon, each a little more than the one below it.
class Sway final : public engine::Component {
public:
    std::vector<engine::Transform*> bones;

protected:
    void Update() override {
        const float t = engine::Time::time();
        // Bone 0 is skipped and holds the ribbon's foot still. Each turn is local, so it adds to
        // the turns below: with three bones the tip leans up to about 26 degrees although each
        // joint bends at most 14. The phase step of 0.7 keeps the joints out of step, which gives
        // a wave rather than a stiff swing.
        for (std::size_t i = 1; i < bones.size(); ++i)
            bones[i]->SetLocalEulerAngles({0, 0, 14.0f * std::sin(t * 2.0f + float(i) * 0.7f)});
    }
};

class TitleLabel final : public engine::Component {
protected:
    void OnGUI() override {
        engine::GUIStyle style;
        // Sizes are worked out from the screen on each call, so the title follows a resize. A
        // height of 720 gives a font size of 51; very low screens stop at 16.
        style.fontSize = std::max(16, engine::Screen::height() / 14);
        style.alignment = engine::TextAnchor::UpperCenter;
        style.textColor = engine::Color::FromHex("#3D2C3E");
        style.padding.top = engine::Screen::height() / 30;
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        engine::GUI::Label({0, 0, w, h * 0.2f}, "Tress #FF8FABFFtest #5AA9E6FFscene", style);
    }
};

void BuildSkinnedRibbon(Vector3 at) {
    auto* root = GameObject::Create("SkinnedRibbon");
    root->transform()->SetLocalPosition(at);
    const int kBones = 3;
    const float kLength = 3.0f;
    std::vector<engine::Transform*> bones;
    engine::Transform* parent = root->transform();
    for (int i = 0; i < kBones; ++i) {
        auto* bone = GameObject::Create("bone" + std::to_string(i), parent);
        // Each bone is a child of the previous one, so the offset is one bone length (1.0) and the
        // joints rest at heights 0, 1 and 2.
        bone->transform()->SetLocalPosition({0, i == 0 ? 0.0f : kLength / kBones, 0});
        bones.push_back(bone->transform());
        parent = bone->transform();
    }
    // The bone count must match the list above, because the mesh's weights index into it.
    auto mesh = Ribbon(0.7f, kLength, 12, kBones, Hex("#8A4B2A"), Hex("#E8C170"));
    // Bind poses: each bone's frame at rest, relative to the ribbon's own object.
    for (auto* b : bones)
        mesh->bindposes.push_back(b->worldToLocalMatrix() *
                                  root->transform()->localToWorldMatrix());
    auto* skin = root->AddComponent<engine::SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = bones;
    skin->material = std::make_shared<engine::Material>("Ribbon");
    skin->material->cullBack = false;
    root->AddComponent<Sway>()->bones = bones;
}

void BuildTestScene() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetLocalPosition({0, 0, 10});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 4.0f;
    cam->backgroundColor = engine::Color::FromHex("#F6D6C8");

    Shape("Floor", RoundedRect(40, 3, 0.2f, Hex("#8FC1B5"), Hex("#7BAFA3")), {0, -4.2f, -1});
    // The trim spans y from -2.725 to -2.475 and so covers the floor's top edge at -2.7.
    Shape("Trim", RoundedRect(40, 0.25f, 0.1f, Hex("#E8A598"), Hex("#E8A598")), {0, -2.6f, -0.9f});
    RimmedRect("Mirror", 3.2f, 4.0f, 0.8f, "#F2C14E", "#E0A93A", {0, 0.6f, -0.5f});
    // Even the glass's rim, at z = -0.41, stays in front of the mirror at -0.5. Keep gaps between
    // layers larger than the 0.01 a rim takes.
    RimmedRect("Glass", 2.4f, 3.2f, 0.6f, "#D9E4EC", "#BFD3E0", {0, 0.6f, -0.4f});
    RimmedEllipse("BlueBall", 0.9f, 0.9f, "#5AA9E6", "#3F8FCC", {-4.0f, -1.2f, 0});
    RimmedEllipse("PinkBall", 0.7f, 0.6f, "#FF8FAB", "#E8718F", {4.2f, -1.6f, 0});
    RimmedRect("GreenBox", 1.6f, 1.0f, 0.35f, "#7BC67E", "#5FAE62", {3.6f, 1.6f, 0});
    BuildSkinnedRibbon({-2.2f, -2.0f, 0.2f});
    GameObject::Create("Title")->AddComponent<TitleLabel>();
}

}  // namespace

void RegisterTestScene() {
    engine::SceneManager::Register(kTestSceneName, BuildTestScene);
}

}  // namespace content
