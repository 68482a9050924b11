#pragma once
// Narrowphase for pairs with a trigger. A trigger only needs to know whether two shapes overlap, or
// stay within a hair of each other, never how deep they are; Bullet's convex algorithms measure every
// overlap with EPA, which is slow for a body deep inside a large volume and runs once per triangle for
// a volume over a mesh. These measure the gap with GJK alone, take an overlap as soon as GJK finds
// one, and stop at the first triangle of a mesh that is inside.
//
// Each leaves at most one contact point per step in its manifold: the pair's smallest gap (negative
// for an overlap), on the shape identifiers the caller set, as the contact tracker reads it.
#include <btBulletDynamicsCommon.h>

namespace engine::physics {

// A trigger algorithm for the pair, or nullptr where Bullet's own does as well or better: compounds
// (Bullet splits them and asks again for each child), box against box and sphere against sphere
// (exact and cheap), and pairs with no convex side.
btCollisionAlgorithm* NewTriggerAlgorithm(btDispatcher& dispatcher, const btCollisionObjectWrapper* a,
                                          const btCollisionObjectWrapper* b, btPersistentManifold* shared);

} // namespace engine::physics
