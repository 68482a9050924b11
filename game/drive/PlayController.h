#pragma once
// The controller of the driving screen: pause and resume, and every on-screen control of the truck —
// pedals, hand brake, gear, engine, lights, indicators, mirrors, horn, the control layout for left- and
// right-handed play, the top-speed selector, the music panel and the camera views. Buttons call
// OnBtnClick with a command or one of the dedicated operations; a field the scene leaves empty is
// dropped, so a scene with fewer panels (the check scene, the tutorial) uses the same controller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drive/TrailerCouplingListener.h"
#include "game/services/RewardedAdHandler.h"
#include "kits/vehicle/OnScreenSteeringWheel.h"
#include "kits/vehicle/VehicleTypes.h"

namespace engine {
class AudioSource;
class AudioMixerGroup;
} // namespace engine
namespace kits::vehicle {
class VehicleController;
class ChaseCamera;
} // namespace kits::vehicle

namespace game {

class PlayerTrigger;
class TollPlazaSystem;
class MiniMapFollower;
class GamePlayTrucksAndTrailerHandler;

class PlayController : public TrailerCouplingListener, public RewardedAdHandler {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using TextRef = engine::Ref<engine::Text>;
    using SourceRef = engine::Ref<engine::AudioSource>;
    using RectRef = engine::Ref<engine::RectTransform>;
    using ButtonRef = engine::Ref<engine::Button>;
    using ClipPtr = std::shared_ptr<const engine::audio::Clip>;

    static constexpr float kSquealFromKmh = 5;    // the hand brake squeals from this speed
    static constexpr float kSquealUntilKmh = 1;   // … until the truck is down to this speed
    static constexpr float kRestDamping = 0.05f;  // the bodies' linear damping off the hand brake
    static constexpr int kMaxSpeedSteps = 5;      // top-speed selector: 0 … 5
    static constexpr float kMaxSpeedStepKmh = 10; // each step
    static constexpr int kCameraViews = 7;

    // --- panels (pause and resume)
    ObjectRef PlayPanel, PausePanel, LoadingPanel, ControlSideSection, PauseJobDescriptionSection, FuelPopUp;
    TextRef LoadingText;

    // --- control selector
    TextRef ControlSideText;
    ObjectRef ControlSideBg; // children "Option (1)" (left) and "Option (2)" (right)
    ButtonRef ArrowsBtn, SteeringBtn, TiltBtn;
    ObjectRef ArrowsSidesHolder, SteeringSidesHolder, TiltSidesHolder; // children "Left", "Right"
    engine::Ref<kits::vehicle::OnScreenSteeringWheel> steeringWheelController;

    // --- driving controls, gear, engine, brakes
    RectRef Gas, Handbrake, LeftArrow, RightArrow, Steering;
    TextRef DriveText, ReverseText; // ReverseText's object carries the reverse beeper
    SourceRef RetryAgainAudioSource;
    ObjectRef EngineArrowIndicator;
    // The meter's gauges and the engine lamps; the truck's duties keep them (TruckDuties).
    engine::Ref<engine::Slider> EngineRPMSlider, FuelSlider, GearSlider;
    ObjectRef EngineOn, EngineOff;
    SourceRef TruckBrakeAudioSource;
    ClipPtr HandBrakeClip, HandBrakePressureClip;

    // --- lights, mirrors, sounds
    ObjectRef LightOff, LightLowBeam, LightHighBeam, SideMirrorLeft, SideMirrorRight;
    SourceRef IndicatorAudioSource;
    std::vector<ClipPtr> HornClips;
    SourceRef HornAudioSource, WeatherAudioSource;
    ClipPtr WeatherMale, WeatherFemale;
    ObjectRef WeatherPopUp;

    // --- music, minimap, top speed, camera
    ObjectRef PlayerListPopUp, PlayingBtn, StopedBtn, MiniMapBig, SpeedChangeHolder;
    TextRef TruckMaxSpeedText, CameraNumberText;
    engine::Ref<engine::Image> Camera360;
    std::shared_ptr<engine::AudioMixerGroup> MusicAMG; // its mixer exposes "MusicEx"

    // --- state
    std::int32_t CurrentControlSide = 1;
    std::string SideMirrorState = "Off";
    std::string LightState = "Off";
    std::int32_t CameraNumber = 1;
    std::int32_t MaxSpeedStep = 0;
    std::int32_t truckshowing = 0;
    bool isEngineRunning = false;
    bool IsTrailerAttached = false;
    engine::Ref<engine::Rigidbody> TrailerRigidBody;

    // --- job run events: seat belt, fuel, check points, toll, distance cut, clear road, delivery
    ClipPtr SeatBeltWarning, SeatBeltFastened;
    SourceRef SeatBeltAudioSource;
    engine::Ref<engine::Image> SeatbeltImage, FuelImage, ParkingImageObj;
    ObjectRef FuelPopUpCloseBtn, FuelRefilledOrNot;
    TextRef FuelRefilledOrNOtText, TotalCashText_Fuel;
    ObjectRef PopUp, PopUpStopWarning, PopUpDone, PopUpCross;
    TextRef PopUpMessageText;
    SourceRef PoliceCheckPostAudioSrce;
    ClipPtr StopAtMaleClip, StopAtFemalClip;
    ObjectRef TollGatePopUp, TollGateTaxPaidOrNot;
    TextRef TollGateTaxPaidOrNotText;
    ClipPtr PayToll_Male, PayToll_Female;
    ObjectRef CutDownDistanceBtn, CutDownDistancePopUp, CutDistanceTruckPositions, CuttingDistancePanel;
    TextRef CuttingDistanceText;
    ObjectRef ClearRoadBtn;
    ObjectRef CompletePanel, FinalPoints;
    TextRef GoldRewardedText, RecklessDeductionText, OnTimeBonusText, TotalJobGoldText;
    std::int32_t RecklessDeduction = 0, TotalJobGold = 0, StoppedAtCheckPointReward = 0,
                 NotStoppedAtCheckPointReward = 0;
    bool IsSeatBeltFastened = false, IsCheckingSeatBelt = false, isgamecompleted = false,
         IsFuelPopUpCoCalled = false;
    // The world's trigger components and the spawner, found or wired by the scene.
    engine::Ref<PlayerTrigger> playerTrigger;
    engine::Ref<TollPlazaSystem> tollPlazaSystem; // the plaza the truck last entered
    engine::Ref<MiniMapFollower> miniMapFollower;
    engine::Ref<GamePlayTrucksAndTrailerHandler> _GamePlayTrucksAndTrailerHandler;

    // ===== job run events (PlayControllerJob*.cpp) =====
    static constexpr float kSeatBeltFromKmh = 20;      // the belt alarm sounds above this speed
    static constexpr double kSeatBeltAlarmSeconds = 4; // real time between two alarms
    static constexpr double kBlinkSeconds = 0.5;       // real time per colour of a blinking icon
    static constexpr double kNoticeSeconds = 2;        // result notices stay up this long
    static constexpr double kCutDistanceAfter = 240;   // game seconds after coupling
    static constexpr double kClearRoadSeconds = 2;     // game seconds the traffic toggle stays away
    static constexpr float kClearRoadLift = 5000;      // how far up the traffic toggle is moved
    static constexpr std::int32_t kTollGold = 25, kFreeGold = 25, kCheckPointGold = 50;

    engine::Routine OnTrailerAttached(engine::Ref<engine::Rigidbody> trailerrigibody) override;
    engine::Routine CutDownBtnCo();
    engine::Routine FastenSeatBeltCo();
    engine::Routine SeatBeltBlinking();
    engine::Routine FuelWarningCo();
    engine::Routine FuelPopUpCo();
    engine::Routine FuelRefilledOrNotCo();
    engine::Routine TollGateTaxPaidOrNotCo(bool IsTollGateTaxPaid);
    engine::Routine CutDistanceOrNot(bool IsCut);
    engine::Routine ClearRoadCo();
    engine::Routine OnJobCompleteCo();
    void FreeGoldRewardedOrNot(bool isrewarded);
    void RunRewardedAdOperation(std::string_view operation, bool result) override;

    // The truck's duties towards the job (TruckDuties calls these).
    // Each physics step while the belt is open and the engine is heard: the alarm above 20 km/h.
    void SeatBeltCheck(float speedKmh);
    void StartFuelWarning();
    void OnEmptyTank();
    // The check point's notices (TruckPlayer calls these at the check point's volumes).
    void CheckPointEntered();
    void CheckPointMissed();
    void CheckPointPassed();

    // The fuel alarm on the fuel icon's object; none when the scene left it out.
    engine::AudioSource* FuelAlarm() const;

    // --- operations
    void OnBtnClick(std::string btnname);
    void ChangeControlSide(std::int32_t LeftOrRight);
    void SetVehicleControl(std::string control);
    void SetControlBtns(bool arrows, bool steering, bool tilt);
    void SetControlSides();
    void SetControlBtnsPositions();
    void ChangeControlSideColor(engine::Color FirstImageColor, engine::Color SecondImageColor);
    void OnHandBrakeDown();
    void OnHandBrakeUp();
    void OnGasPressedCheckIsEngineStart();
    void ChangeTruckSpeed(std::int32_t value);
    void ChangeCamera(std::int32_t increment);
    void FixedCamera(std::int32_t number);
    void PlaylistBtnClick(std::string function);
    void MiniMapNearOrFarSwitch();
    void WeatherPopUpF();
    void OffCamera360icon();
    // The chase camera's clip planes for this game, from the "CameraFar" preference.
    static void SetUpChaseCamera(kits::vehicle::ChaseCamera& camera);
    // Activates the 360 hint and fades it out over three seconds.
    void Show360Hint();
    void OnPause();
    void OnResume();
    // The stored control side and kind, applied as the driving screen opens.
    void ApplyStoredControls();
    // The per-frame step for the indicator's tick.
    void IndicatorSound(kits::vehicle::VehicleController& vehicle);

    void OnStart() override;
    void OnFrame() override;

    // ===== start sequence (PlayControllerStart*.cpp) =====
    static constexpr double kStepSeconds = 0.1;         // real-time pause after each building step
    static constexpr double kSkySettleSeconds = 5;      // the loading panel stays up this long at 100
    static constexpr double kSceneryDelay = 20;         // game seconds before the scenery is added
    static constexpr float kDrivingMusicDecibels = -15; // the music sits under the engine while driving

    // Scene roots the start sequence creates, held so a restart can clear them.
    ObjectRef GroundIns, RoadSystemInc, EnvBaseIns, CountriesIns, ToCountry, TrafficIns, Job;
    ObjectRef MiniMapBase;
    engine::Ref<engine::Slider> LoadingSlider;
    std::vector<TextRef> JobTitleTexts, FromCountryTexts, ToCountryTexts, DistanceBtxCountriesText,
        RewardAmountText, TotalCashText;
    TextRef RefillAmountText;
    RectRef Meter, RightSide, RightBackMirror;
    std::vector<ObjectRef> MiniMapBigCountries;
    std::int32_t ReFillFuelTankAmount = 100;
    std::int32_t OnTimeBonus = 0;
    // Set by the driving scene; the check scene and the tutorial use the controller without a job.
    bool BuildsJob = false;

    void GoToScene(std::string SceneName);
    void IsRestarting();
    void UpdateCash();
    void initenv();
    void OnCreate() override;

private:
    engine::Routine StartingCo();
    void firstEnableSetUp();
    void loadingBar(float value);
    void buildWorld();
    void placeJob();
    void switchOnRoute();
    void setSky();
    void handOver();
    // ===== end of start sequence =====

    engine::Routine PauseCo();
    engine::Routine ApplyingBrakeCo();
    engine::Routine ApplyBreakCo();

    kits::vehicle::VehicleController* vehicle() const;
    kits::vehicle::ChaseCamera* chaseCamera() const;
    bool command(const std::string& name);
    bool jobCommand(const std::string& name);
    void seatBeltFastened();
    void refillFuelTank();
    void showFuelResult();
    void watchVideoAd();
    void tollGateTaxGold();
    void askForRewardedAd(const char* purpose);
    void cutDownDistancePopUp(bool on);
    void showNotice(const char* kind, const std::string& message);
    void storeFuel(float level) const;
    void lightCycle();
    void mirrorCycle();
    void indicator(int mode);
    void gear(int direction);
    void horn();
    void weather();
    void showMaxSpeed();
    void showCameraNumber();
    void applyCameraView();
    void cabInterior(bool body, bool interior);
    void setBrakeLights(bool on);
    void setTrailerDamping(float damping);
    void showSteeringControls(kits::vehicle::MobileInputKind kind);
    void showMirror(const ObjectRef& panelView, const char* truckMirror, bool on);
};

} // namespace game
