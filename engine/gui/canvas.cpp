/*
 * Keeps a registry of live canvases, finds the element under a finger, turns finger events into
 * pointer and click events, and draws the elements. Input and drawing both go through Sorted and
 * Collect: input walks the result backwards and drawing walks it forwards, so within a canvas the
 * element drawn last is hit first. Between frames the input state is one Press per finger, filled
 * on finger down and cleared on finger up.
 */
#include "engine/gui/canvas.h"

#include <algorithm>

#include "engine/gui/gui.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

struct Press {
    Ref<CanvasElement> element;
    Vector2 start{0.0f};
    bool dragged = false;
    bool down = false;
};
std::array<Press, Input::kMaxFingers> gPresses;

// Refills one static vector to avoid allocating each frame, so the returned reference holds good
// only until the next call.
std::vector<Canvas*>& Sorted(const std::vector<Canvas*>& all) {
    static std::vector<Canvas*> sorted = [] {
        std::vector<Canvas*> v;
        v.reserve(16);
        return v;
    }();
    sorted.clear();
    for (Canvas* c : all)
        if (c->isActiveAndEnabled()) sorted.push_back(c);
    std::sort(sorted.begin(), sorted.end(),
              [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return sorted;
}

Vector2 ToGui(Vector2 screen) {
    // Only y flips: on a screen 600 high, y = 50 from the bottom becomes 550 from the top.
    return {screen.x, float(Screen::height()) - screen.y};
}

// An element draws scaled about its centre by its transform (a pressed button swells); fingers
// keep to its rect.
Rect Drawn(const CanvasElement& e) {
    const Vector3& scale = e.transform()->localScale();
    if (scale.x == 1.0f && scale.y == 1.0f) return e.rect;
    // A 100 x 40 rect at (10, 20) scaled by 1.2 becomes 120 x 48 about the centre (60, 40), so it
    // draws at (0, 16).
    const Vector2 size(e.rect.width * scale.x, e.rect.height * scale.y);
    const Vector2 centre = e.rect.center();
    return Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

}  // namespace

Canvas::Canvas() {
    registryIndex_ = registry_.size();
    registry_.push_back(this);
    elements_.reserve(32);
}

Canvas::~Canvas() {
    // Removal in constant time: the last canvas moves into this slot and learns its new index
    // before the pop. When this canvas is itself the last, the moves change nothing.
    Canvas* last = registry_.back();
    registry_[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    registry_.pop_back();
}

void Canvas::Collect() {
    elements_.clear();
    gameObject()->GetComponentsInChildren(elements_);
}

CanvasElement* Canvas::ElementAt(Vector2 screenPoint) {
    const Vector2 p = ToGui(screenPoint);
    auto& canvases = Sorted(registry_);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        (*c)->Collect();
        auto& els = (*c)->elements_;
        for (auto e = els.rbegin(); e != els.rend(); ++e)
            if ((*e)->isActiveAndEnabled() && (*e)->raycastTarget && (*e)->rect.Contains(p))
                return *e;
    }
    return nullptr;
}

void Canvas::ProcessInput() {
    if (registry_.empty()) return;
    float threshold = 10.0f;
    for (const InputEvent& e : Input::frameEvents()) {
        if (e.finger < 0 || e.finger >= Input::kMaxFingers) continue;
        Press& press = gPresses[std::size_t(e.finger)];
        switch (e.kind) {
            case InputEvent::Kind::FingerDown: {
                CanvasElement* hit = ElementAt(e.position);
                press = Press();
                press.down = true;
                press.start = e.position;
                // A press on empty space is stored with no element, so its later move and up
                // events do nothing.
                press.element = hit;
                if (hit) hit->onPointerDown.Invoke(e.position);
                break;
            }
            case InputEvent::Kind::FingerMove: {
                CanvasElement* el = press.element.Get();
                if (!press.down || !el) break;
                if (Canvas* c = el->gameObject()->GetComponentInParent<Canvas>())
                    threshold = c->dragThreshold;
                // Once set, this stays set until the finger lifts: a finger that strays 15 pixels
                // and comes back to its start does not click.
                if (Distance(e.position, press.start) > threshold) press.dragged = true;
                break;
            }
            case InputEvent::Kind::FingerUp: {
                const Press was = press;
                // The slot is cleared before any handler runs; the rest works from the copy.
                press = Press();
                CanvasElement* el = was.element.Get();
                if (!was.down || !el) break;
                if (Canvas* c = el->gameObject()->GetComponentInParent<Canvas>())
                    threshold = c->dragThreshold;
                // Measured again here because the finger may lift farther away than its last move
                // event showed.
                const bool dragged = was.dragged || Distance(e.position, was.start) > threshold;
                // Pointer up reaches the pressed element even after a drag or outside its rect;
                // only the click below is conditional.
                el->onPointerUp.Invoke(e.position);
                // The handler may have destroyed it.
                if (!el->IsDestroyPending() && el->isActiveAndEnabled() && !dragged &&
                    el->rect.Contains(ToGui(e.position)))
                    el->onClick.Invoke();
                break;
            }
            default:
                break;
        }
    }
}

void Canvas::DrawAll() {
    if (registry_.empty()) return;
    const int savedDepth = GUI::depth;
    // Under everything the immediate-mode GUI draws this frame.
    GUI::depth = 1 << 30;
    for (Canvas* c : Sorted(registry_)) {
        c->Collect();
        for (CanvasElement* e : c->elements_) {
            if (!e->isActiveAndEnabled()) continue;
            if (e->texture) {
                // GUI::color is shared, so the tint is undone before the label and the next
                // element are drawn.
                const Color saved = GUI::color;
                GUI::color = e->color;
                GUI::DrawTexture(Drawn(*e), e->texture);
                GUI::color = saved;
            }
            if (!e->text.empty()) GUI::Label(Drawn(*e), e->text, e->style);
        }
        // Depth counts down from the bottom, which puts each canvas above the one before it in
        // sorting order.
        --GUI::depth;
    }
    GUI::depth = savedDepth;
}

}  // namespace engine
