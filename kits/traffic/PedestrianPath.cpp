/*
 * Fills a walking path with people and sends them round again. SpawnPeople tops the path up to its
 * wanted number, giving each walker its settings and pace before placing it and entering it in the
 * order. Each physics step drops destroyed walkers from the order, while walkers on an open path
 * call ReachedEnd when they arrive.
 */
#include "kits/traffic/PedestrianPath.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "kits/traffic/Pedestrian.h"
#include "kits/traffic/PedestrianModel.h"
#include "kits/traffic/SpacedDistances.h"

namespace kits::traffic {

PedestrianPath::PedestrianPath() = default;
PedestrianPath::~PedestrianPath() = default;

void PedestrianPath::SetWaypoints(std::vector<Waypoint> points, bool loops) {
    line_ = PathLine(std::move(points), loops);
    order_.SetLoops(loops);
}

void PedestrianPath::SpawnPeople() {
    // Destroyed walkers must go first: they would count towards the total, and the loop below
    // follows every reference without a check.
    order_.Prune();
    int wanted = people - static_cast<int>(order_.Size());
    if (wanted <= 0 || line_.Empty()) return;
    engine::Random& random = engine().random();
    std::vector<float> taken;
    for (const auto& mover : order_.Movers())
        taken.push_back(mover->Distance());
    for (float spot : SpacedDistances(line_, wanted, minSpacing, maxSpacing, random, std::move(taken))) {
        engine::Object& body = makeOne();
        auto* walker = body.GetComponent<Pedestrian>();
        if (!walker) walker = &body.AddComponent<Pedestrian>();
        walker->settings = this->walker;
        // Sorting the two limits keeps the range valid when they are set the wrong way round.
        walker->settings.speed = random.Range(std::min(slowest, fastest), std::max(slowest, fastest));
        // Place reads the length from the settings and sets the distance, so it comes after the
        // settings and before Insert, which sorts by distance.
        walker->Place(*this, spot);
        order_.Insert(*walker);
    }
}

std::vector<Pedestrian*> PedestrianPath::People() const {
    std::vector<Pedestrian*> out;
    for (const auto& mover : order_.Movers())
        if (auto* walker = dynamic_cast<Pedestrian*>(mover.get())) out.push_back(walker);
    return out;
}

void PedestrianPath::OnPhysicsStep() {
    order_.Prune();
}

bool PedestrianPath::ReachedEnd(Pedestrian& walker) {
    // With the walker out of the order, Back cannot return the walker itself when it is alone on
    // the path.
    order_.Remove(walker);
    const PathMover* back = order_.Back();
    bool room =
        !back || back->Distance() - back->HalfLength() >= walker.HalfLength() + walker.settings.standingGap;
    if (room) walker.Place(*this, 0.0f);
    // A walker that must wait goes back in at its old distance, the end of the line, so it is
    // still the one in front.
    order_.Insert(walker);
    return room;
}

engine::Object& PedestrianPath::makeOne() {
    int variant = built_++;
    if (makeWalker) return makeWalker(object(), variant);
    if (!model_) model_ = std::make_shared<PedestrianModel>();
    return model_->Build(object());
}

} // namespace kits::traffic
