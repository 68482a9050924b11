#pragma once
// Steps the wheels of one body together. Each suspension pushes with a spring-damper force; the tyres,
// the brakes and the wheels' spin are then solved as one small set of impulse constraints (a few
// sweeps over the wheels), so a heavy vehicle rests, holds on a slope under brakes and rolls without
// jitter at the fixed 50 Hz step. Grip is limited by the friction curves over a friction ellipse.
#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;

class WheelSolver {
public:
    static constexpr int kIterations = 10;

    void Step(PhysicsWorld& world, Rigidbody& body, float dt);

private:
    struct Contact {
        WheelCollider* wheel = nullptr;
        btVector3 hitPoint, point, normal, forward, side, groundVelocity;
        btRigidBody* ground = nullptr; // a dynamic body under the wheel takes the reaction
        float load = 0.0f;             // N
        float maxForward = 0.0f;       // impulse bounds this step
        float maxSide = 0.0f;
        float brakeMax = 0.0f;
        float inertia = 1.0f;
        float kBody = 1.0f; // impulse denominators: the body alone, with the wheel, sideways
        float kForward = 1.0f;
        float kSide = 1.0f;
        float forwardImpulse = 0.0f;
        float sideImpulse = 0.0f;
        float brakeImpulse = 0.0f;
    };

    bool sense(PhysicsWorld& world, Rigidbody& body, WheelCollider& wheel, float share, float dt, Contact& c);
    void solve(btRigidBody& body, float dt);
    void solveContact(btRigidBody& body, Contact& c, const btVector3& centre);
    void finish(btRigidBody& body, float dt, bool driven);
    static void spinFree(WheelCollider& wheel, float dt);

    std::vector<Contact> contacts_;
    btVector3 linearBias_, angularBias_;
};

} // namespace engine
