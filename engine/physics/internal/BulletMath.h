#pragma once
// Conversions between the engine's glm values and Bullet's; only the physics code sees Bullet.
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

static_assert(sizeof(btScalar) == sizeof(float), "the engine is built against Bullet's single precision");

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// What a Bullet collision object stands for (its user index); the user pointer is the component.
enum class ObjectKind { Body = 1, Solid = 2, Trigger = 3 };

// Broadphase groups: static pairs never meet; triggers meet what has a body.
namespace group {
constexpr int kDynamic = 1;
constexpr int kKinematic = 2;
constexpr int kStatic = 4;
constexpr int kStaticTrigger = 8;
constexpr int kBodyTrigger = 16;
constexpr int kAll = 31;
} // namespace group

inline int MaskOf(int g) {
    using namespace group;
    switch (g) {
    case kKinematic:
        return kDynamic | kStaticTrigger | kBodyTrigger;
    case kStatic:
        return kDynamic | kBodyTrigger;
    case kStaticTrigger:
        return kDynamic | kKinematic | kBodyTrigger;
    default:
        return kAll;
    }
}

} // namespace engine::physics
