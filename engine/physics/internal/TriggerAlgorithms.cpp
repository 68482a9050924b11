/*
 * Tests pairs that involve a trigger; its algorithms add at most one contact point per run, enough
 * to tell that two shapes overlap or nearly touch. `NewTriggerAlgorithm` picks the convex or the
 * mesh algorithm from the shape types, or returns null to leave the pair to Bullet. Both
 * algorithms open the manifold with `begin`, get the gap from `measure`, add the point and close
 * with `end`; the mesh one measures triangle by triangle through a callback. Each keeps its last
 * GJK direction as the starting guess for the next step.
 */
#include "engine/physics/internal/TriggerAlgorithms.h"

#include <new>
#include <utility>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {
namespace {

// The gap between shape A and shape B: negative when they overlap.
struct Gap {
    btScalar distance = BT_LARGE_FLOAT;
    btVector3 normalOnB{0, 1, 0}; // from B towards A
    btVector3 pointOnB{0, 0, 0};
};

// Bullet's full measure, for the rare pair on which GJK alone does not converge.
bool measureFully(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb,
                  btScalar reach, Gap& gap) {
    struct Nearest : btDiscreteCollisionDetectorInterface::Result {
        Gap* gap;
        bool found = false;
        explicit Nearest(Gap& g) : gap(&g) {}
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB, btScalar depth) override {
            // Keeps the deepest point if several are reported.
            if (found && depth >= gap->distance) return;
            *gap = Gap{depth, normalOnB, pointOnB};
            found = true;
        }
    } nearest(gap);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a, &b, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ta;
    input.m_transformB = tb;
    // The range spans the shapes without their margins: margins of 0.04 each and a reach of 0.02
    // give 0.1. The return line then holds the true gap against the reach.
    btScalar range = a.getMargin() + b.getMargin() + reach;
    input.m_maximumDistanceSquared = range * range;
    detector.getClosestPoints(input, nearest, nullptr);
    return nearest.found && gap.distance <= reach;
}

// Measures the gap between two convex shapes as far as a trigger needs it: false when they are more
// than `reach` apart. `guess` (in A's space) seeds GJK and keeps its last direction for the next call.
bool measure(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb,
             btScalar reach, btVector3& guess, Gap& gap) {
    btGjkEpaSolver2::sResults result;
    const btScalar marginA = a.getMargin(), marginB = b.getMargin();
    if (btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, result)) {
        // GJK measured the shapes without their margins, which round them off all round.
        btVector3 between = result.witnesses[0] - result.witnesses[1];
        btScalar cores = between.length();
        // Cores 0.05 apart with margins of 0.04 each give -0.03, an overlap although GJK found the
        // cores apart.
        gap.distance = cores - marginA - marginB;
        if (gap.distance > reach) return false;
        // Cores that just touch give no direction to divide by, so the preset normal and the old
        // guess stay.
        if (cores > SIMD_EPSILON) {
            gap.normalOnB = between / cores;
            guess = result.normal;
        }
        // The witness lies on B's core; moving it out by the margin puts it on B's real surface.
        gap.pointOnB = result.witnesses[1] + gap.normalOnB * marginB;
        return true;
    }
    // `Distance` returns false both when the cores overlap and when GJK fails; only the failure
    // needs the slower measure.
    if (result.status != btGjkEpaSolver2::sResults::Penetrating) return measureFully(a, ta, b, tb, reach, gap);
    // The cores overlap: the shapes overlap at least by both margins; how much more does not matter.
    gap.distance = -(marginA + marginB);
    // Overlapping cores have no separating direction, so the line between the origins stands in
    // for one, or straight up when the origins coincide.
    btVector3 between = ta.getOrigin() - tb.getOrigin();
    gap.normalOnB = between.length2() > SIMD_EPSILON ? between.normalized() : btVector3(0, 1, 0);
    gap.pointOnB = tb.getOrigin();
    return true;
}

bool isTrigger(const btCollisionObjectWrapper& w) {
    return w.getCollisionObject()->getUserIndex() == static_cast<int>(ObjectKind::Trigger);
}

// Holds the manifold for both algorithms. One passed in through `info` may be shared with other
// child shapes of a compound and belongs to its creator; only one created in `begin` is cleared,
// listed and released here.
class ManifoldOwner : public btActivatingCollisionAlgorithm {
public:
    ManifoldOwner(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                  const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b), manifold_(info.m_manifold) {}
    ~ManifoldOwner() override {
        if (own_ && manifold_) m_dispatcher->releaseManifold(manifold_);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // The full step fraction: these pairs do not cut a motion short.
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_ && own_) manifolds.push_back(manifold_);
    }

protected:
    // The pair's manifold, emptied of the last step's point, for the result to fill.
    btPersistentManifold& begin(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                btManifoldResult& out) {
        if (!manifold_) {
            manifold_ = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
            own_ = true;
        }
        out.setPersistentManifold(manifold_);
        if (own_) manifold_->clearManifold();
        return *manifold_;
    }
    void end(btManifoldResult& out) const {
        if (!own_) out.refreshContactPoints(); // a shared manifold keeps the others' points
    }

private:
    btPersistentManifold* manifold_;
    bool own_ = false;
};

class TriggerConvexAlgorithm : public ManifoldOwner {
public:
    using ManifoldOwner::ManifoldOwner;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* out) override {
        btPersistentManifold& manifold = begin(a, b, *out);
        Gap gap;
        // The manifold's breaking threshold serves as the reach, because the result drops points
        // farther apart than that.
        if (measure(*static_cast<const btConvexShape*>(a->getCollisionShape()), a->getWorldTransform(),
                    *static_cast<const btConvexShape*>(b->getCollisionShape()), b->getWorldTransform(),
                    manifold.getContactBreakingThreshold(), guess_, gap))
            out->addContactPoint(gap.normalOnB, gap.pointOnB, gap.distance);
        end(*out);
    }

private:
    btVector3 guess_{1, 0, 0};
};

// The nearest triangle of a mesh to a convex shape placed in the mesh's space; done at the first one
// the shape overlaps.
class NearestTriangle : public btTriangleCallback {
public:
    NearestTriangle(const btConvexShape& convex, const btTransform& pose, btScalar margin, btScalar reach,
                    btVector3& guess)
        : convex_(convex), pose_(pose), margin_(margin), reach_(reach), guess_(guess) {}

    void processTriangle(btVector3* corners, int, int) override {
        // Bullet gives this callback no way to end the walk, so after an overlap the remaining
        // triangles return at once.
        if (found && nearest.distance <= 0) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The mesh's margin replaces the triangle's own default, so the gap is measured to the
        // mesh's surface.
        triangle.setMargin(margin_);
        Gap gap;
        // Identity, because the corners already are in the mesh's space.
        if (!measure(convex_, pose_, triangle, btTransform::getIdentity(), reach_, guess_, gap)) return;
        if (found && gap.distance >= nearest.distance) return;
        nearest = gap;
        found = true;
    }

    Gap nearest; // convex as A, the triangle as B, in the mesh's space
    bool found = false;

private:
    const btConvexShape& convex_;
    const btTransform& pose_;
    btScalar margin_;
    btScalar reach_;
    btVector3& guess_;
};

class TriggerConcaveAlgorithm : public ManifoldOwner {
public:
    TriggerConcaveAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                            const btCollisionObjectWrapper* b, bool meshFirst)
        : ManifoldOwner(info, a, b), meshFirst_(meshFirst) {}

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* out) override {
        btPersistentManifold& manifold = begin(a, b, *out);
        const btCollisionObjectWrapper* meshSide = meshFirst_ ? a : b;
        const btCollisionObjectWrapper* convexSide = meshFirst_ ? b : a;
        const auto& mesh = *static_cast<const btConcaveShape*>(meshSide->getCollisionShape());
        const auto& convex = *static_cast<const btConvexShape*>(convexSide->getCollisionShape());
        const btTransform& meshPose = meshSide->getWorldTransform();
        // Moving the convex shape into the mesh's space once avoids transforming each triangle.
        btTransform pose = meshPose.inverse() * convexSide->getWorldTransform();
        btScalar reach = manifold.getContactBreakingThreshold();
        btVector3 lo, hi;
        convex.getAabb(pose, lo, hi);
        btVector3 pad(reach, reach, reach);
        NearestTriangle nearest(convex, pose, mesh.getMargin(), reach, guess_);
        // The box is widened by the reach, or triangles near the shape but outside its box would
        // be missed.
        mesh.processAllTriangles(&nearest, lo - pad, hi + pad);
        if (nearest.found) {
            const Gap& gap = nearest.nearest;
            btVector3 normal = meshPose.getBasis() * gap.normalOnB; // from the mesh towards the shape
            btVector3 onMesh = meshPose * gap.pointOnB;
            // The result expects a normal from B towards A and a point on B. With the mesh as A
            // both must change sides: on a floor at height 0 with a gap of -0.1, the normal turns
            // down and the point moves from 0 to -0.1, onto the convex shape.
            if (meshFirst_)
                out->addContactPoint(-normal, onMesh + normal * gap.distance, gap.distance);
            else
                out->addContactPoint(normal, onMesh, gap.distance);
        }
        end(*out);
    }

private:
    bool meshFirst_;
    btVector3 guess_{1, 0, 0};
};

template <typename T, typename... Args> btCollisionAlgorithm* make(btDispatcher& dispatcher, Args&&... args) {
    // Bullet destroys algorithms itself and hands their memory back to the dispatcher, so it must
    // come from there and not from plain new.
    void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(T));
    return new (memory) T(std::forward<Args>(args)...);
}

} // namespace

btCollisionAlgorithm* NewTriggerAlgorithm(btDispatcher& dispatcher, const btCollisionObjectWrapper* a,
                                          const btCollisionObjectWrapper* b, btPersistentManifold* shared) {
    if (!isTrigger(*a) && !isTrigger(*b)) return nullptr;
    const int typeA = a->getCollisionShape()->getShapeType();
    const int typeB = b->getCollisionShape()->getShapeType();
    auto convex = [](int type) { return btBroadphaseProxy::isConvex(type); };
    auto mesh = [](int type) { return btBroadphaseProxy::isConcave(type) && type != GIMPACT_SHAPE_PROXYTYPE; };
    btCollisionAlgorithmConstructionInfo info(&dispatcher, 0);
    info.m_manifold = shared;
    if (convex(typeA) && convex(typeB)) {
        // Bullet has its own direct tests for box against box and sphere against sphere.
        if (typeA == typeB && (typeA == BOX_SHAPE_PROXYTYPE || typeA == SPHERE_SHAPE_PROXYTYPE)) return nullptr;
        return make<TriggerConvexAlgorithm>(dispatcher, info, a, b);
    }
    // The pair keeps its order, so the flag tells the algorithm which side is the mesh.
    if (convex(typeA) && mesh(typeB)) return make<TriggerConcaveAlgorithm>(dispatcher, info, a, b, false);
    if (mesh(typeA) && convex(typeB)) return make<TriggerConcaveAlgorithm>(dispatcher, info, a, b, true);
    // Compounds end here: Bullet splits them, and each child pair comes back through the
    // dispatcher with the shared manifold, to be matched by the child's shape type.
    return nullptr;
}

} // namespace engine::physics
