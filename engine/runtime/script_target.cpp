/*
 * Translates between object names and points on the screen, in both directions. Resolve looks an
 * object up by name or path and picks the point a finger should touch, from its canvas rect or
 * through the camera that draws it, or says why there is none. NameAt starts from a point, finds
 * the object there, and gives its name only after Resolve and a second hit test lead back to the
 * same object.
 */
#include "engine/runtime/script_target.h"

#include <algorithm>
#include <vector>

#include "engine/gui/canvas.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

GameObject* ChildNamed(Transform* parent, std::string_view name) {
    for (Transform* child : parent->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

// The low edges count as on screen and the high ones do not: at a width of 800, x = 0 is in and x
// = 800 is out.
bool OnScreen(Vector2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < float(Screen::width()) &&
           p.y < float(Screen::height());
}

// The camera drawing to the screen that shows this layer and draws last (on top).
Camera* DrawingCamera(int layer) {
    Camera* best = nullptr;
    for (Camera* c : Camera::all()) {
        if (!c->isActiveAndEnabled() || c->targetTexture) continue;
        if (!(c->cullingMask & (1u << unsigned(layer)))) continue;
        // On equal depth the camera met first stays, as the comparison is strict.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Vector3 WorldCentre(GameObject* object) {
    // The collider comes first because ObjectAt finds scene objects by casting rays at colliders.
    // A disabled one is passed over for the renderer's bounds, and failing both the transform's
    // position has to do.
    if (auto* collider = object->GetComponent<Collider>(); collider && collider->enabled())
        return collider->bounds().center;
    if (auto* renderer = object->GetComponent<Renderer>()) return renderer->bounds().center;
    return object->transform()->position();
}

// "<prefix>'<path>'<suffix>", appended piece by piece (GCC 12 warns on the chained operator+).
std::string Say(const char* prefix, std::string_view path, const char* suffix) {
    std::string s(prefix);
    s += '\'';
    s.append(path);
    s += '\'';
    s += suffix;
    return s;
}

ScriptTarget Hidden(std::string problem) {
    ScriptTarget t;
    t.status = ScriptTarget::Status::Hidden;
    t.problem = std::move(problem);
    return t;
}

// What a finger at the point lands on: the element on top, else the nearest collider seen there
// by the screen cameras, topmost camera first.
GameObject* ObjectAt(Vector2 screenPoint) {
    if (CanvasElement* element = Canvas::ElementAt(screenPoint)) return element->gameObject();
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::all())
        if (c->isActiveAndEnabled() && !c->targetTexture) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order of Camera::all() and the first comes out
    // ahead, as it does in DrawingCamera.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    for (Camera* c : cameras) {
        RaycastHit hit;
        const Ray ray = c->ScreenPointToRay(Vector3(screenPoint, 0.0f));
        const int layers = int(c->cullingMask) & kDefaultRaycastLayers;
        if (Physics::Raycast(ray, hit, kInfinity, layers)) return hit.gameObject;
    }
    return nullptr;
}

// The shortest name that finds this object: its own, else its path from the root.
std::string ShortestName(GameObject* object) {
    // Fails when the search meets another object of the same name first; the path is then built
    // from the object outwards, such as Level/Room/Ball.
    if (ScriptTargets::FindIncludingInactive(object->name()) == object) return object->name();
    std::string path = object->name();
    for (Transform* t = object->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace

std::string ScriptTargets::NameAt(Vector2 screenPoint) {
    GameObject* object = ObjectAt(screenPoint);
    if (!object || object->name().empty()) return {};
    std::string name = ShortestName(object);
    if (FindIncludingInactive(name) != object) return {};  // names shared along the path
    // A tap by name goes to the object's centre: it must land on the same object there.
    const ScriptTarget target = Resolve(name);
    if (target.status != ScriptTarget::Status::Ok || ObjectAt(target.screenPoint) != object)
        return {};
    return name;
}

GameObject* ScriptTargets::FindIncludingInactive(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& owned : World::Get().objects()) {
        GameObject* object = owned.get();
        if (object->IsDestroyPending() || object->name() != first) continue;
        // A name without a slash matches at any depth, so the first object in the world's order
        // wins.
        if (slash == std::string_view::npos) return object;
        if (object->transform()->parent()) continue;  // a path starts at a root
        std::string_view rest = path.substr(slash + 1);
        GameObject* at = object;
        // For Room/Door/Knob, `at` starts at Room and `rest` at Door/Knob; the first pass finds
        // Door, the second finds Knob and, with no slash left, ends the loop. A missing child
        // makes `at` null and ends it early.
        for (bool more = true; at && more;) {
            const std::size_t next = rest.find('/');
            more = next != std::string_view::npos;
            at = ChildNamed(at->transform(), rest.substr(0, next));  // "" names no child
            if (more) rest = rest.substr(next + 1);
        }
        // Roots can share a name, so a path that breaks off under one is tried under the next.
        if (at) return at;
    }
    return nullptr;
}

ScriptTarget ScriptTargets::Resolve(std::string_view path) {
    GameObject* object = FindIncludingInactive(path);
    if (!object) {
        ScriptTarget t;
        t.problem = Say("no object ", path, "");
        return t;
    }
    if (!object->activeInHierarchy()) return Hidden(Say("", path, " is hidden"));

    ScriptTarget t;
    if (auto* element = object->GetComponent<CanvasElement>()) {
        if (!element->isActiveAndEnabled() || !element->raycastTarget)
            return Hidden(Say("", path, " takes no fingers"));
        const Vector2 c = element->rect.center();
        // Canvas rects count y from the top and fingers from the bottom: on a screen 600 high, a
        // centre at y = 100 becomes 500.
        t.screenPoint = {c.x, float(Screen::height()) - c.y};
    } else {
        Camera* camera = DrawingCamera(object->layer());
        if (!camera) return Hidden(Say("no camera shows ", path, ""));
        const Vector3 s = camera->WorldToScreenPoint(WorldCentre(object));
        // Tested before x and y are used, because a point behind the camera can still project to
        // coordinates inside the screen.
        if (s.z <= 0.0f) return Hidden(Say("", path, " is behind the camera"));
        t.screenPoint = {s.x, s.y};
    }
    if (!OnScreen(t.screenPoint)) return Hidden(Say("", path, " is off screen"));
    t.status = ScriptTarget::Status::Ok;
    return t;
}

}  // namespace engine
