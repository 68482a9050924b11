#pragma once
// The spoken job announcement of the driving scene ("JobAnnouncement"): its four voices and every
// clip of both voices, so it says the job a few seconds into the drive and then removes itself.
namespace engine {
class Engine;
class Object;
} // namespace engine

namespace scenes::playmode {

engine::Object& PlaceJobAnnouncement(engine::Engine& engine);

} // namespace scenes::playmode
