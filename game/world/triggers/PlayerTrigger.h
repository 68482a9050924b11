#pragma once
// The volume that travels with the player's truck, ten metres under it, and streams the world around
// it: a country's scenery while inside its "Country" volume, the city's traffic and people while
// inside a "City" volume, the garage area's sign, the border greeting, the clear-road button at
// intersections and the railway crossings' animation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

namespace game {

class PlayerTrigger : public engine::Component {
public:
    static constexpr const char* kTag = "PlayerTrigger";
    static constexpr double kColliderResetSeconds = 1;

    float YDistanceFromPlayer = -10;
    engine::Ref<engine::Object> PlayerPos;
    bool IsStartFollowing = false;
    engine::Ref<engine::Object> Country;        // the loaded country scenery
    engine::Ref<engine::Object> CountryTraffic; // the spawned city traffic
    engine::Ref<engine::BoxCollider> boxc;

    void SetTarget(engine::Object& player);
    // After the truck has been moved far: drops the scenery and lets the volume the truck now stands
    // in be entered afresh a second later.
    void NullCurrentCountry();
    void ResetBocCollider();

    void OnCreate() override;
    void OnAfterMovement() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void loadCountry(engine::Object& volume);
    void spawnCityTraffic(engine::Object& volume);
    void showClearRoad(bool show);
    void dropCountry();

    // The "Country" volumes the follower is inside, oldest first, and the one whose scenery is shown.
    std::vector<engine::Ref<engine::Object>> countriesInside_;
    engine::Ref<engine::Object> countryVolume_;
};

} // namespace game
