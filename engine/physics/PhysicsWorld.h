#pragma once
// The physics of one engine: steps the bodies at the engine's fixed rate, writes their poses to the
// objects, follows teleports, raises trigger and collision events and answers ray casts. It attaches
// itself to the engine it is made for and must not outlive it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Subsystem.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;
class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btCollisionObject;

namespace engine {

class Collider;
class ConfigurableJoint;
class ContactTracker;
class Engine;
class Object;
class Rigidbody;
class WheelCollider;
class WheelSolver;

namespace physics {
class OverlapFilter;
class PhysicsDispatcher;
} // namespace physics

class PhysicsWorld : public Subsystem {
public:
    // Bodies this far from the origin (either axis) lose precision; a warning names them.
    static constexpr float kWorldHalfExtent = 12000.0f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world attached to `engine`, or nullptr.
    static PhysicsWorld* Of(const Engine& engine);

    Engine& engine() const { return engine_; }
    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    const CollisionLayers& Layers() const { return layers_; }
    void SetLayerName(int layer, std::string name) { layers_.SetName(layer, std::move(name)); }
    // Whether objects on the two layers collide (and touch triggers); takes effect at once.
    void SetLayersCollide(int a, int b, bool collide);

    // The closest collider along the ray within `maxDistance`.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {});

    std::uint64_t StepCount() const { return steps_; }
    std::size_t BodyCount() const { return bodies_.size(); }
    std::size_t ColliderCount() const { return colliders_.size(); }

    void OnFixedStep(double seconds) override;
    void OnTeleported(Object& object) override;
    void OnSceneUnloading() override;

    // --- called by the physics components
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);
    void materialChanged(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void bodyTypeChanged(Rigidbody& body);
    void centreOfMassChanged(Rigidbody& body);
    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);
    void addJoint(ConfigurableJoint& joint);
    void removeJoint(ConfigurableJoint& joint);
    void jointChanged(ConfigurableJoint& joint);
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // Places what changed since the last step, so queries and the step see the scene as it is.
    void flush();

private:
    void adoptExisting();
    // placement
    void resolve(Collider& collider);
    void detach(Collider& collider);
    void buildShape(Collider& collider);
    void resolveWheel(WheelCollider& wheel);
    void placeStandalone(Collider& collider, Rigidbody* owner);
    void updateStandalonePose(Collider& collider);
    bool placedRelativeTo(Collider& collider, const Rigidbody& body);
    void rebuildCompound(Rigidbody& body);
    void addToBullet(Rigidbody& body);
    void removeFromBullet(Rigidbody& body);
    void teleport(Rigidbody& body);
    void queueSubtree(Object& object, bool teleportBodies);
    void queue(Collider& collider);
    void queue(WheelCollider& wheel);
    void queue(Rigidbody& body);
    Rigidbody* ownerOf(const Object& object) const;
    void sortBodies();
    // joints
    void makeConstraint(ConfigurableJoint& joint);
    void dropConstraint(ConfigurableJoint& joint);
    void dropConstraints(Rigidbody& body);
    void checkBrokenJoints();
    // the step
    void followKinematics();
    void refreshLayers();
    void prepareBodies(float dt);
    void runWheels(float dt);
    void writeBack();
    void followBodyTriggers();

    Engine& engine_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    CollisionLayers layers_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<physics::PhysicsDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<physics::OverlapFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<WheelSolver> wheelSolver_;

    std::vector<Rigidbody*> bodies_; // parents before children once sorted
    std::vector<Collider*> colliders_;
    std::vector<Collider*> bodyTriggers_; // triggers that ride on a body
    std::vector<WheelCollider*> wheels_;
    std::vector<ConfigurableJoint*> joints_;
    std::vector<Collider*> pendingColliders_;
    std::vector<WheelCollider*> pendingWheels_;
    std::vector<Rigidbody*> pendingBodies_; // compound or teleport due
    bool jointsPending_ = false;
    bool bodiesUnsorted_ = false;
    std::uint64_t steps_ = 0;
    std::uint64_t nextId_ = 0;
    int nextBodyIndex_ = 0;
};

} // namespace engine
