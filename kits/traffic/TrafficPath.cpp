/*
 * Runs the cars of one traffic path and reuses them through a pool. A car is on the line and in
 * the order, or switched off in the pool. Cars that reach the end while the start is occupied go
 * to the pool and are remembered only as a number in waiting_; the physics step brings that many
 * back as the start clears. Every car enters the line through place and leaves it for the pool
 * through despawn.
 */
#include "kits/traffic/TrafficPath.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "kits/traffic/CarDriver.h"
#include "kits/traffic/CarModel.h"
#include "kits/traffic/SpacedDistances.h"

namespace kits::traffic {

TrafficPath::TrafficPath() = default;
TrafficPath::~TrafficPath() = default;

void TrafficPath::SetWaypoints(std::vector<Waypoint> points, bool loops) {
    line_ = PathLine(std::move(points), loops);
    order_.SetLoops(loops);
}

void TrafficPath::SpawnCars() {
    on_ = true;
    order_.Prune();
    // Waiting cars count as present, or they would be replaced now and return later as extras.
    // With 10 wanted, 7 driving and 2 waiting, one is added.
    int wanted = settings.cars - static_cast<int>(order_.Size()) - waiting_;
    if (wanted <= 0 || line_.Empty()) return;
    for (float distance : freeSpots(wanted))
        place(takeCar(), distance);
}

void TrafficPath::SetTrafficOn(bool on) {
    if (on) {
        SpawnCars();
        return;
    }
    on_ = false;
    // Forgetting the waiting cars keeps them from being added on top when traffic is switched on
    // again.
    waiting_ = 0;
    // Cars returns a list of its own, so despawn can take cars out of the order during the loop.
    for (CarDriver* car : Cars())
        despawn(*car);
}

std::vector<CarDriver*> TrafficPath::Cars() const {
    std::vector<CarDriver*> out;
    out.reserve(order_.Size());
    for (const auto& mover : order_.Movers())
        if (auto* car = dynamic_cast<CarDriver*>(mover.get())) out.push_back(car);
    return out;
}

std::size_t TrafficPath::PooledCount() const {
    return static_cast<std::size_t>(
        std::count_if(pool_.begin(), pool_.end(), [](const auto& car) { return static_cast<bool>(car); }));
}

void TrafficPath::OnPhysicsStep() {
    order_.Prune();
    // Each placed car joins the order at the start, so the clearance is checked afresh before the
    // next one.
    while (on_ && waiting_ > 0 && startClear()) {
        --waiting_;
        place(takeCar(), 0.0f);
    }
}

void TrafficPath::ReachedEnd(CarDriver& car) {
    // The car leaves the order first, so that its own place does not decide whether the start is
    // clear.
    order_.Remove(car);
    if (startClear()) {
        place(car, 0.0f);
        return;
    }
    despawn(car);
    // Only the number is kept: whichever car the pool yields later takes the turn, or a new one if
    // the pool is empty.
    ++waiting_;
}

std::vector<float> TrafficPath::freeSpots(int wanted) {
    std::vector<float> taken;
    for (const auto& mover : order_.Movers())
        taken.push_back(mover->Distance());
    return SpacedDistances(line_, wanted, settings.minSpacing, settings.maxSpacing, engine().random(),
                           std::move(taken));
}

CarDriver& TrafficPath::takeCar() {
    while (!pool_.empty()) {
        engine::Ref<engine::Object> car = pool_.back();
        pool_.pop_back();
        if (!car) continue; // destroyed while pooled
        car->SetActive(true);
        // A pooled object that has lost its driver is passed over, and the search goes on to the
        // next.
        if (auto* driver = car->GetComponent<CarDriver>()) return *driver;
    }
    engine::Object& car = makeCar();
    auto* driver = car.GetComponent<CarDriver>();
    return driver ? *driver : car.AddComponent<CarDriver>();
}

engine::Object& TrafficPath::makeCar() {
    int variant = built_++;
    if (settings.makeCar) return settings.makeCar(object(), variant);
    if (!model_) model_ = std::make_shared<CarModel>();
    return model_->Build(object(), settings.driver);
}

void TrafficPath::place(CarDriver& car, float distance) {
    car.settings = settings.driver;
    float slowest = std::min(settings.slowestPace, settings.fastestPace);
    car.settings.pace =
        engine().random().Range(slowest, std::max(settings.slowestPace, settings.fastestPace));
    // The car starts at the path's speed rather than from rest: 50 km/h at pace 0.9 gives 12.5
    // m/s.
    car.Place(*this, distance, car.settings.pace * line_.Sample(distance).speedKmh / 3.6f);
    // Insert sorts by distance, so the car must have its new one by now.
    order_.Insert(car);
    engine::Object& body = car.object();
    // The game's hooks run on every placed car; one that fails is logged and the car still counts.
    if (settings.sleep) engine::SafeCall(this, "sleep hook", [&] { settings.sleep(body); });
    car.MarkSetUp();
    if (settings.setUp) engine::SafeCall(this, "set-up hook", [&] { settings.setUp(body); });
}

void TrafficPath::despawn(CarDriver& car) {
    order_.Remove(car);
    car.Release();
    car.object().SetActive(false);
    pool_.emplace_back(car.object());
}

bool TrafficPath::startClear() const {
    const PathMover* back = order_.Back();
    // Measured to the back of the last car: one centred at 12 with half length 2 leaves 10 m,
    // which clears any setting up to 10.
    return !back || back->Distance() - back->HalfLength() >= settings.startClearance;
}

} // namespace kits::traffic
