/*
 * Hides registered room parts while they overlap the curtain frame in x and y, and brings them
 * back afterwards. Add() collects a part's renderers and colliders, LateUpdate() compares bounds
 * every frame, and Show() switches both kinds together and records the result.
 */
#include "game/photobooth/booth_front.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace game {

namespace {

// Depth is left out on purpose. Boxes that only touch don't count: x ranges 0..2 and 2..4 give lo
// 2 and hi 2, so false.
bool Overlap(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vector3 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    return lo.x < hi.x && lo.y < hi.y;
}

}  // namespace

void BoothFront::Add(engine::GameObject& roomPart) {
    Part part;
    for (engine::Renderer* r : roomPart.GetComponentsInChildren<engine::Renderer>(true))
        part.renderers.emplace_back(r);
    for (engine::Collider* c : roomPart.GetComponentsInChildren<engine::Collider>(true))
        part.colliders.emplace_back(c);
    parts_.push_back(std::move(part));
}

bool BoothFront::isHidden(int index) const {
    return index >= 0 && index < int(parts_.size()) && parts_[std::size_t(index)].hidden;
}

void BoothFront::LateUpdate() {
    engine::Renderer* frame = curtains.Get();
    const bool boothShows = frame && frame->isActiveAndEnabled();
    const engine::Bounds booth = boothShows ? frame->bounds() : engine::Bounds();
    for (Part& part : parts_) {
        // Stays false when the curtains are gone or disabled, which brings a hidden part back. One
        // overlapping renderer hides the whole part.
        bool inFront = false;
        if (boothShows)
            for (const auto& ref : part.renderers)
                if (engine::Renderer* r = ref.Get())
                    // A hidden renderer still has its place: its bounds say where it would draw.
                    inFront = inFront || Overlap(r->bounds(), booth);
        if (inFront != part.hidden) Show(part, !inFront);
    }
}

void BoothFront::Show(Part& part, bool shown) {
    for (const auto& ref : part.renderers)
        if (engine::Renderer* r = ref.Get()) r->SetEnabled(shown);
    for (const auto& ref : part.colliders)
        if (engine::Collider* c = ref.Get()) c->SetEnabled(shown);
    part.hidden = !shown;
}

}  // namespace game
