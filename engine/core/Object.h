#pragma once
// A scene object: a named node of the scene tree with a transform and the components that give it
// behaviour. Objects own their children and components; everything else holds them through Ref.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ComponentCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;

class Object {
public:
    Object(Engine& engine, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // --- identity
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    Engine& Owner() const { return *engine_; }

    // --- activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return !life_->alive; }
    // Counts how often the object went inactive in the hierarchy (routines end when it does).
    std::uint64_t DeactivationCount() const { return deactivations_; }

    // --- hierarchy
    Object* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of the scene it is in). Keeps the world pose
    // when `keepWorldPose`, like re-parenting in an editor; otherwise keeps the local values.
    void SetParent(Object* parent, bool keepWorldPose = false);
    std::size_t ChildCount() const { return children_.size(); }
    Object& Child(std::size_t index) const; // throws std::out_of_range
    // Child by name, or a path of names "A/B/C"; sees inactive children. nullptr when absent.
    Object* FindChild(std::string_view path) const;
    // Depth-first search of the whole subtree by name (inactive included).
    Object* FindDescendant(std::string_view name) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsDescendantOf(const Object& ancestor) const;
    Object& Root();
    // "Parent/Child" path from the root, for logs and the driver.
    std::string Path() const;

    // --- transform (world values derived from the parents)
    const Transform& Local() const { return local_; }
    glm::vec3 LocalPosition() const { return local_.position; }
    glm::quat LocalRotation() const { return local_.rotation; }
    glm::vec3 LocalScale() const { return local_.scale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalEuler(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    glm::vec3 LocalEuler() const { return ToEuler(local_.rotation); }
    void SetLocalScale(const glm::vec3& s);
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 Euler() const { return ToEuler(Rotation()); }
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEuler(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    glm::vec3 Forward() const; // +Z
    glm::vec3 Right() const;   // +X
    glm::vec3 Up() const;      // +Y
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates about a local axis (degrees).
    void RotateLocal(const glm::vec3& axis, float degrees);
    // Pose written by physics: no teleport notification.
    void SetWorldPoseFromSimulation(const glm::vec3& position, const glm::quat& rotation);
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

    // --- components
    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // First component of type T (enabled or not), or nullptr.
    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && isLive(*c)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && isLive(*c)) out.push_back(t);
        return out;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const Object& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const Object& o) {
            for (T* t : o.GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <typename T> T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    const LifeToken& lifeToken() const { return life_; }

    // Visits this object and its descendants depth first, parents before children; the visitor returns
    // false to stop. Inactive subtrees are skipped unless asked for.
    template <typename F> bool visit(bool includeInactive, F&& visitor) const {
        if (IsDestroyed() || (!includeInactive && !activeInHierarchy_)) return true;
        if (!visitor(*this)) return false;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (!children_[i]->visit(includeInactive, visitor)) return false;
        return true;
    }

private:
    friend class Engine;
    static bool isLive(const Component& c);
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void notifyMoved();
    std::unique_ptr<Object> detachChild(Object& child);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // kept up to date by the engine
    bool survivesSceneChanges_ = false;
    std::uint64_t deactivations_ = 0;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform local_;
    LifeToken life_ = std::make_shared<Life>();
};

} // namespace engine
