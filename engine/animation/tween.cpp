/*
 * Runs one-off movements and turns on objects from a single shared list. The public calls only
 * queue an entry; UpdateAll waits out its delay, has Begin record the start pose, and has Apply
 * set the pose from that start and the eased progress, so errors don't build up from frame to
 * frame. Stopping marks an entry dead, and UpdateAll erases dead entries after its loop, which
 * lets completion callbacks stop or add tweens while it runs.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

float EaseValue(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return t * (2.0f - t);
        case Ease::ExpoOut:
            // The formula reaches only about 0.999 at t = 1, so the end is returned exactly.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    }
    return t;
}

std::vector<Tween::Entry>& Tween::Entries() {
    // Room for every falling piece of a busy haircut from the start, so tweens started in a
    // stroke frame only take a slot; the vector keeps its capacity once it has grown.
    static std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.reserve(256);
        return e;
    }();
    return entries;
}

void Tween::MoveAlongPath(GameObject* target, std::initializer_list<Vector3> path,
                          TweenOptions options) {
    // The span points into the caller's list, which is enough because Add copies the points before
    // this call returns.
    MoveAlongPath(target, std::span<const Vector3>(path.begin(), path.size()), std::move(options));
}

void Tween::MoveAlongPath(GameObject* target, std::span<const Vector3> path, TweenOptions options) {
    if (path.empty()) {
        Log::Warning("[tween] MoveAlongPath with no points");
        return;
    }
    if (path.size() > kMaxPathPoints) {
        Log::Warning("[tween] MoveAlongPath keeps the first " + std::to_string(kMaxPathPoints) +
                     " of " + std::to_string(path.size()) + " points");
        // Add copies the points without checking their number, so the cut has to come first.
        path = path.first(kMaxPathPoints);
    }
    Add(Kind::Path, target, path, Vector3(0.0f), std::move(options));
}

void Tween::MoveBy(GameObject* target, const Vector3& offset, TweenOptions options) {
    Add(Kind::MoveBy, target, {}, offset, std::move(options));
}

void Tween::RotateBy(GameObject* target, const Vector3& degrees, TweenOptions options) {
    Add(Kind::RotateBy, target, {}, degrees, std::move(options));
}

// An empty name matches only tweens whose name is empty, while Count takes it to mean any name.
int Tween::Stop(GameObject* target, std::string_view name) {
    int stopped = 0;
    for (Entry& e : Entries()) {
        if (e.dead || e.target.Get() != target || e.options.name != name) continue;
        // The object stays where it is and onComplete isn't called. Erasing here would shift
        // entries under UpdateAll when a callback makes this call.
        e.dead = true;
        ++stopped;
    }
    return stopped;
}

int Tween::StopAll(GameObject* target) {
    int stopped = 0;
    for (Entry& e : Entries()) {
        if (e.dead || e.target.Get() != target) continue;
        e.dead = true;
        ++stopped;
    }
    return stopped;
}

int Tween::Count(GameObject* target, std::string_view name) {
    const auto& entries = Entries();
    return int(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return !e.dead && e.target.Get() == target && (name.empty() || e.options.name == name);
    }));
}

void Tween::UpdateAll(float deltaTime) {
    // Tweens started by a callback wait for the next frame.
    auto& entries = Entries();
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (e.dead) continue;
        GameObject* go = e.target.Get();
        if (!go) {
            // The object is gone, so the tween ends without calling onComplete.
            e.dead = true;
            continue;
        }
        // An inactive object pauses its tween, including the delay, which continues once the
        // object is active again.
        if (!go->activeInHierarchy()) continue;
        float step = deltaTime;
        if (e.delayLeft > 0.0f) {
            // With 0.01 s of delay left and a 0.016 s frame, this gives -0.006, and the tween
            // advances by 0.006 s in the same frame.
            e.delayLeft -= step;
            if (e.delayLeft > 0.0f) continue;
            step = -e.delayLeft;  // the part of the frame after the delay ran out
            e.delayLeft = 0.0f;
        }
        // Recorded after the delay, so the tween starts from wherever the object has got to by
        // then.
        if (!e.started) Begin(e, go);
        e.elapsed += step;
        const float duration = e.options.duration;
        // A duration of zero or less finishes in the first step and avoids the division.
        const float t = duration > 0.0f ? std::min(e.elapsed / duration, 1.0f) : 1.0f;
        Apply(e, go, EaseValue(e.options.ease, t));
        if (t < 1.0f) continue;
        // Set before the callback, so Count no longer includes this tween there, and because e may
        // dangle once the callback has added entries.
        e.dead = true;
        // The callback may add tweens, which can move the entries: take it out first.
        std::function<void()> done = std::move(e.options.onComplete);
        if (done) done();
    }
    std::erase_if(entries, [](const Entry& e) { return e.dead; });
}

void Tween::Clear() {
    Entries().clear();
}

void Tween::Add(Kind kind, GameObject* target, std::span<const Vector3> path, Vector3 amount,
                TweenOptions options) {
    if (!target) {
        Log::Warning("[tween] no object to move");
        return;
    }
    Entry e;
    e.kind = kind;
    e.target = target;
    // Slot 0 is left for the start point a tween that starts from the object's place adds.
    std::copy(path.begin(), path.end(), e.path.points.begin() + 1);
    // Slot 0 isn't counted, so the last point sits at index count.
    e.path.count = path.size();
    e.amount = amount;
    e.delayLeft = options.delay;
    e.options = std::move(options);
    Entries().push_back(std::move(e));
}

void Tween::Begin(Entry& e, GameObject* go) {
    e.started = true;
    Transform* t = go->transform();
    const bool self = e.options.space == Space::Self;
    switch (e.kind) {
        case Kind::Path:
            // Path points are world positions, whatever space the options name.
            e.startPosition = t->position();
            e.path.points[0] = e.startPosition;
            break;
        case Kind::MoveBy:
            e.startPosition = self ? t->localPosition() : t->position();
            // Kept so that a move in Self space can follow the axes the object had at the start,
            // even if it turns on the way.
            e.startRotation = t->localRotation();
            break;
        case Kind::RotateBy:
            e.startRotation = self ? t->localRotation() : t->rotation();
            break;
    }
}

void Tween::Apply(Entry& e, GameObject* go, float eased) {
    Transform* t = go->transform();
    const bool self = e.options.space == Space::Self;
    switch (e.kind) {
        case Kind::Path:
            // The end is taken straight from the last point, free of rounding in the spline.
            t->SetPosition(eased >= 1.0f ? e.path.points[e.path.count]
                                         : PointOnPath(PathOf(e), eased));
            break;
        case Kind::MoveBy:
            if (self)
                t->SetLocalPosition(e.startPosition + e.startRotation * (e.amount * eased));
            else
                t->SetPosition(e.startPosition + e.amount * eased);
            break;
        case Kind::RotateBy: {
            // Scaling the angles before building the rotation keeps full turns: 360 degrees at
            // half progress is 180, whereas a finished 360 degree rotation would be no turn at
            // all.
            const Quaternion turn = quaternion::Euler(e.amount * eased);
            // Multiplied on the right, the turn is about the object's own axes; on the left, about
            // the world's.
            if (self)
                t->SetLocalRotation(e.startRotation * turn);
            else
                t->SetRotation(turn * e.startRotation);
            break;
        }
    }
}

std::span<const Vector3> Tween::PathOf(const Entry& e) {
    // With moveToPath the curve includes the recorded start in slot 0; otherwise it begins at the
    // first given point, wherever the object is.
    if (e.options.moveToPath) return {e.path.points.data(), e.path.count + 1};
    return {e.path.points.data() + 1, e.path.count};
}

Vector3 Tween::PointOnPath(std::span<const Vector3> path, float u) {
    const int n = int(path.size());
    // One point leaves no segment to interpolate, so the object sits on it throughout.
    if (n == 1) return path[0];
    const int segments = n - 1;
    const float x = Clamp01(u) * float(segments);
    // Each segment gets an equal share of u, whatever its length. With 4 points, u = 0.5 gives x =
    // 1.5, the middle of segment 1; u = 1 gives x = 3, which the min turns into the end of segment
    // 2 so that seg + 1 stays in range.
    const int seg = std::min(int(x), segments - 1);
    const float s = x - float(seg);
    // Catmull-Rom through the points; the ends repeat their point.
    const Vector3& p0 = path[std::size_t(std::max(seg - 1, 0))];
    const Vector3& p1 = path[std::size_t(seg)];
    const Vector3& p2 = path[std::size_t(seg + 1)];
    const Vector3& p3 = path[std::size_t(std::min(seg + 2, n - 1))];
    const float s2 = s * s, s3 = s2 * s;
    // Gives p1 at s = 0 and p2 at s = 1, so neighbouring segments meet at their shared point; p0
    // and p3 only shape the bend.
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * s3);
}

}  // namespace engine
