#pragma once
// The tutorial scene's controller: a parked truck with the full driving panel whose buttons do what
// they do on the driving screen, without the job's panels (fuel, money, trailer, toll, seat-belt
// checks), plus the tutorial's own loading, finish and way home. Buttons call OnBtnClick by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drive/DrivingControlsLayout.h"
#include "kits/vehicle/OnScreenSteeringWheel.h"

namespace engine {
class AudioSource;
}
namespace kits::vehicle {
class VehicleController;
class ChaseCamera;
} // namespace kits::vehicle

namespace game {

class TruckTutorial : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using TextRef = engine::Ref<engine::Text>;
    using SourceRef = engine::Ref<engine::AudioSource>;
    using ClipPtr = std::shared_ptr<const engine::audio::Clip>;

    static constexpr float kRestDamping = 0.05f; // the body's linear damping off the hand brake
    static constexpr int kMaxSpeedSteps = 5;     // top-speed selector: 0 … 5
    static constexpr float kMaxSpeedStepKmh = 10;
    static constexpr int kCameraViews = 6;

    engine::Ref<kits::vehicle::VehicleController> Truck;
    engine::Ref<kits::vehicle::OnScreenSteeringWheel> steeringWheelController;
    // The pedals, hand brake and steering of the driving panel, laid out as the driving screen does.
    DrivingControls Controls;
    ObjectRef PlayPanel, LoadingPanel, TempInstructionsHolder, LetsGo;
    TextRef LoadingText;
    engine::Ref<engine::Slider> LoadingSlider;
    TextRef DriveText, ReverseText; // ReverseText's object carries the reverse beeper
    ObjectRef PlayerListPopUp, PlayingBtn, StopedBtn;
    ObjectRef SideMirrorLeft, SideMirrorRight;
    std::string SideMirrorState = "Off";
    ObjectRef LightOff, LightLowBeam, LightHighBeam;
    std::string LightState = "Off";
    ObjectRef WeatherPopUp;
    ClipPtr WeatherMale, WeatherFemale;
    SourceRef WeatherAudioSource;
    std::vector<ClipPtr> HornClips;
    SourceRef HornAudioSource;
    ClipPtr SeatBeltFastened;
    SourceRef SeatBeltAudioSource;
    engine::Ref<engine::Image> SeatbeltImage;
    bool IsSeatBeltFastened = false;
    SourceRef TruckBrakeAudioSource, IndicatorAudioSource;
    std::int32_t CameraNumber = 1;
    TextRef CameraNumberText;
    engine::Ref<engine::Image> Camera360;
    ObjectRef WheelCameraMount, FrontCameraPosition, RightSideCameraPoition, LeftSideCameraPosition,
        TopCameraPosition;
    ObjectRef SpeedChangeHolder;
    TextRef TruckMaxSpeedText;
    std::int32_t MaxSpeedStep = 0;

    void OnBtnClick(std::string btnname);
    void ChangeTruckSpeed(std::int32_t value);
    void OnHandBrakeDown();
    void OnHandBrakeUp();
    void PlaylistBtnClick(std::string function);
    void FixedCamera(std::int32_t number);

    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine LoadingCo();
    engine::Routine HomeCo();
    engine::Routine HandBrakeCo();

    kits::vehicle::ChaseCamera* camera() const;
    bool command(const std::string& name);
    void lightCycle();
    void mirrorCycle();
    void indicator(int mode);
    void indicatorTick(kits::vehicle::VehicleController& truck);
    void drive();
    void reverse();
    void horn();
    void weather();
    void seatBelt();
    void nextCamera();
    void thirdPersonView();
    void showMaxSpeed();
    void setBrakeLights(bool on);
    void setDamping(float damping);
    void finish();
    void letsGo();
    void slider(float value);
    void layOutControls();
};

} // namespace game
