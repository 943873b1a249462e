/*
 * Keeps a node's pose relative to its parent and derives world values from the chain above it.
 * Local setters change the fields and mark the sub-tree stale; localToWorldMatrix rebuilds a stale
 * cache on the next read, ancestors first. World-space setters convert their argument into the
 * parent's space and then go through the local ones. SetParent and Detach edit both ends of a
 * link, parent_ and the parent's children_, so that the two agree.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

// The recursion cleans the ancestors before this node, which is the rule MarkDirty relies on. The
// result refers to the cache, so its contents change with a later rebuild; copy it to keep an old
// pose.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = matrix::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales component by component and ignores rotation between levels: local 2 under a
// parent of 3 gives 6. For a rotated child of an unevenly scaled parent this is only an
// approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s *= p->localScale_;
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return matrix::MultiplyPoint3x4(localToWorldMatrix(), p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return matrix::MultiplyPoint3x4(worldToLocalMatrix(), p);
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return matrix::MultiplyVector(localToWorldMatrix(), v);
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // A local delta is turned by localRotation_ into the parent's axes: after 90 degrees about Y,
    // (0, 0, 1) moves along the parent's +X. The parent's scale then applies to the distance.
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetLocalPosition(localPosition_ + localRotation_ * delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = quaternion::Euler(eulerDegrees);
    // The side of the product picks the axes: r on the left turns about world axes, r on the right
    // about the object's own.
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    SetRotation(quaternion::LookRotation(worldPoint - position(), up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A loop in the parent chain would keep root and the matrix recursion from ending. IsChildOf
    // is true for the node itself, so this also rejects self-parenting.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("[scene] SetParent would make '" + name() + "' its own ancestor; ignored");
        return;
    }
    // The world pose depends on the old parent, so it has to be read before Detach.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Detach();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot;
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // A zero parent scale cannot be divided out, so the world value is kept as it is;
        // otherwise world 6 under parent 2 gives local 3.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    // Needed even when the local values stay, because the matrix above them has changed.
    MarkDirty();
    World::Get().RefreshActive(gameObject(),
                               parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
    assert(index >= 0 && index < childCount() && "GetChild: index out of range");
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[std::size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

// Descends one name per round: "a/b" looks for child "a", then for "b" under it. The first match
// in sibling order wins, without backtracking to a later sibling of the same name. An empty path
// gives null, not this node.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    if (this->name() == name) return const_cast<Transform*>(this);
    for (Transform* child : children_)
        if (Transform* found = child->FindDeep(name)) return found;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::MarkDirty() {
    // A dirty transform has only dirty descendants: a clean one cleaned its ancestors first.
    if (dirty_) return;
    // Stopping at dirty nodes makes repeated moves cheap: ten changes to a parent with no read in
    // between walk its sub-tree once.
    dirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
}

}  // namespace engine
