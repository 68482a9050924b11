#pragma once
// A test drive in the world preview: T puts a traffic car, standing, on the lane nearest the middle of
// the view (on a road that is switched on), hands it to the player's input axes (CarControl) and has
// the free camera ride behind it; T again takes the car away and gives the camera back. The hint line
// at the bottom of the screen names the keys of either mode.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "kits/traffic/Waypoint.h"

namespace engine {
class Engine;
class Text;
} // namespace engine
namespace game {
struct WorldLayout;
}
namespace kits::traffic {
class CarDriver;
}

namespace scenes::world {

class FreeCamera;

class WorldPreviewTestDrive : public engine::Component {
public:
    static constexpr engine::Key kKey = engine::Key::T;
    static constexpr const char* kFlyingHint =
        "W/A/S/D OR ARROWS: MOVE    E/Q: UP/DOWN    T: TEST DRIVE A CAR ON THE NEAREST ROAD";
    static constexpr const char* kDrivingHint = "W/S: GAS/BRAKE    A/D: STEER    T: END THE TEST DRIVE";
    static constexpr const char* kNoRoadHint = "NO ROAD IS SWITCHED ON TO DRIVE ON";

    struct Lane {
        std::string piece; // the road piece it runs on, an object under "Road"
        std::vector<kits::traffic::Waypoint> points;
    };

    std::vector<Lane> Lanes;
    engine::Ref<engine::Object> Road;
    engine::Ref<FreeCamera> Camera;
    engine::Ref<engine::Text> Hint;

    // Starts a test drive, or ends the one going on.
    void Toggle();
    // The car on its test drive; nullptr while there is none.
    kits::traffic::CarDriver* Car() const;

    void OnFrame() override;

private:
    void begin();
    void end();
    const Lane* nearestLane(const glm::vec3& to, std::size_t& from) const;
    void hint(const char* text);

    engine::Ref<engine::Object> drive_;
};

// The test drive of the preview built by BuildWorldPreview: its object ("PreviewTestDrive") and the
// hint line ("PreviewHint" on the canvas "PreviewHints").
WorldPreviewTestDrive& AddTestDrive(engine::Engine& engine, const game::WorldLayout& layout);

} // namespace scenes::world
