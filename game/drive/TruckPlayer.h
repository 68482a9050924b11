#pragma once
// The player truck's own component: at its first frame it becomes the player vehicle with the items
// the player has fitted, its number plate and (when switched on) its eagle; on the road it reacts to
// the world's volumes — the delivery point, fuel stations and police check points.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayController;

class TruckPlayer : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    static constexpr float kCheckPointStopKmh = 5; // at most this counts as standing

    engine::Ref<PlayController> playController;
    std::vector<ObjectRef> BullBars, CountryFlag, Exhaust, Topbar, Horn, Antena, SmallFlag, Paint;
    ObjectRef NumberPlate;
    float TruckYDiff = 1;
    ObjectRef WheelCameraMount;
    ObjectRef FrontCameraPosition, RightSideCameraPoition, LeftSideCameraPosition, TopCameraPosition;
    ObjectRef SideMirrorLeft, SideMirrorRight;
    std::int32_t CurrentTruck = 0, UpgradeNumber = 0;
    ObjectRef MyEagle;
    bool IsEntered = false, IsStopped = false;

    void SetFixedCameraPos(std::int32_t number);
    void SetPlayControlleRef();

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void mark(const std::string& step);
    void fitItems();
    void numberPlate();
    void eagle();
};

} // namespace game
