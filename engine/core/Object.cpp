/*
 * Maintains a tree in which parents own their children, and derives world poses from local ones.
 * Only local values are stored: world getters walk up the parent chain on every call, so moving a
 * parent needs no update below it. The active state works the other way, cached in each object and
 * pushed down the subtree when a flag or parent changes. Pose setters report to the engine through
 * notifyMoved, except the one used by the simulation.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() {
    // Runs before the members are destroyed, so references to this object already read as empty
    // while its children and components go.
    life_->alive = false;
}

// Kept out of the header because Component is only forward-declared there, while the GetComponent
// templates need this check.
bool Object::isLive(const Component& c) {
    return !c.IsDestroyed();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
    engine_->onActivationChanged(*this);
}

void Object::refreshActiveInHierarchy() {
    // Reads the parent's cached state, so parents must be refreshed before children. With the
    // parent inactive, a child whose own flag is true still gets false.
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged result ends the walk: the children depend only on this value and their own
    // flags.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!now) ++deactivations_;
    for (auto& child : children_)
        child->refreshActiveInHierarchy();
}

std::unique_ptr<Object> Object::detachChild(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Without this check the object would end up owning itself through its descendants, cut off
    // from the scene.
    if (parent && (parent == this || parent->IsDescendantOf(*this)))
        throw std::invalid_argument(fmt::format("cannot put '{}' under its own descendant", name_));
    // The world pose is read before detaching, since it is computed through the old parent.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    // `self` holds sole ownership between the two parents; dropping it early would destroy this
    // object in the middle of the call.
    std::unique_ptr<Object> self = parent_ ? parent_->detachChild(*this) : engine_->takeRoot(*this);
    if (parent) {
        self->parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        engine_->registerRoot(std::move(self));
    }
    if (keepWorldPose)
        SetPositionAndRotation(worldPosition, worldRotation);
    else
        notifyMoved(); // same local values under a new parent: somewhere else in the world
    // The new parent may differ in active state from the old one, so the cached value is
    // recomputed before the engine is told.
    refreshActiveInHierarchy();
    engine_->onActivationChanged(*this);
}

Object& Object::Child(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range(
            fmt::format("'{}' has no child {} (it has {})", name_, index, children_.size()));
    return *children_[index];
}

Object* Object::FindChild(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        // For "A/B" the first pass takes "A" and leaves "B"; the second finds no slash, takes "B"
        // and leaves an empty path, which ends the loop.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : at->children_)
            if (!c->IsDestroyed() && c->name_ == part) {
                // The first live match wins and there is no backtracking: with two children named
                // "A", "A/B" searches only the first.
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the start, and gives nullptr rather than this object.
    return const_cast<Object*>(at == this ? nullptr : at);
}

Object* Object::FindDescendant(std::string_view name) const {
    const Object* found = nullptr;
    visit(true, [&](const Object& o) {
        if (&o != this && o.name_ == name) found = &o;
        // Returning false stops the walk at the first match, so parents win over their descendants
        // and earlier siblings over later ones.
        return found == nullptr;
    });
    return const_cast<Object*>(found);
}

std::size_t Object::SiblingIndex() const {
    // Roots report 0, whatever their order in the scene.
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::size_t from = SiblingIndex();
    // The index means the position after the move. In [A, B, C], moving A to 2 erases it, leaving
    // [B, C], then inserts at 2, giving [B, C, A]. Clamping to size - 1 keeps the insertion point
    // within the shortened list.
    index = std::min(index, siblings.size() - 1);
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    engine_->onStructureChanged();
}

bool Object::IsDescendantOf(const Object& ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

Object& Object::Root() {
    Object* at = this;
    while (at->parent_)
        at = at->parent_;
    return *at;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// --- transform

void Object::notifyMoved() {
    engine_->onTeleported(*this);
}

void Object::SetLocalPosition(const glm::vec3& p) {
    local_.position = p;
    notifyMoved();
}
void Object::SetLocalRotation(const glm::quat& r) {
    local_.rotation = glm::normalize(r);
    notifyMoved();
}
void Object::SetLocalScale(const glm::vec3& s) {
    local_.scale = s;
    notifyMoved();
}

glm::mat4 Object::WorldMatrix() const {
    glm::mat4 m = local_.Matrix();
    // Each ancestor multiplies from the left, so a point passes through the local matrix first and
    // the root's last.
    for (const Object* p = parent_; p; p = p->parent_)
        m = p->local_.Matrix() * m;
    return m;
}

glm::vec3 Object::Position() const {
    // The object's own rotation and scale do not affect its position, so only the parent's matrix
    // is applied.
    return parent_ ? parent_->TransformPoint(local_.position) : local_.position;
}

glm::quat Object::Rotation() const {
    glm::quat r = local_.rotation;
    for (const Object* p = parent_; p; p = p->parent_)
        r = p->local_.rotation * r;
    return r;
}

glm::vec3 Object::LossyScale() const {
    glm::vec3 s = local_.scale;
    // Scales are multiplied per axis with rotations ignored, so the result is only approximate
    // below a rotated parent with uneven scale.
    for (const Object* p = parent_; p; p = p->parent_)
        s *= p->local_.scale;
    return s;
}

void Object::SetPosition(const glm::vec3& world) {
    local_.position = parent_ ? parent_->InverseTransformPoint(world) : world;
    notifyMoved();
}

void Object::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent is undone from the left. With the parent
    // turned 90 degrees about Y and a target of 120, the local turn is 30.
    local_.rotation = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
    notifyMoved();
}

void Object::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    local_.position = parent_ ? parent_->InverseTransformPoint(world) : world;
    local_.rotation = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
    notifyMoved();
}

void Object::SetWorldPoseFromSimulation(const glm::vec3& position, const glm::quat& rotation) {
    local_.position = parent_ ? parent_->InverseTransformPoint(position) : position;
    local_.rotation = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

glm::vec3 Object::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Object::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Object::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Object::InverseTransformPoint(const glm::vec3& p) const {
    // The inverse exists only while no scale on the chain is zero; the world position setters rely
    // on it too.
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(p, 1.0f));
}
glm::vec3 Object::TransformDirection(const glm::vec3& d) const {
    // Rotation alone is applied, so a direction keeps its length whatever the scale or position.
    return Rotation() * d;
}
glm::vec3 Object::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}

void Object::RotateLocal(const glm::vec3& axis, float degrees) {
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // parent's. The axis must not be zero, as it is normalized.
    SetLocalRotation(local_.rotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void Object::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - Position();
    // A target at the object's own position gives no direction to normalize, so the rotation stays
    // as it is.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

// --- components

void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move empties the pointer; the component itself stays at the same address
    // when the vector grows.
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_->onComponentAttached(c);
}

} // namespace engine
