#pragma once
// The small enumerations the vehicle kit's settings and controller speak in.
namespace kits::vehicle {

// How grippy and forgiving the tyres are; Custom keeps the curves a vehicle was authored with.
enum class BehaviourType { Simulator, Racing, SemiArcade, Drift, Fun, Custom };

// Which wheels the engine drives; Biased splits it between the axles by a share.
enum class WheelDrive { FWD, RWD, AWD, BIASED };

// Indicator mode as the driving panel numbers it: 0 off, 1 right, 2 left, 3 all (hazard).
enum class IndicatorMode { Off = 0, Right = 1, Left = 2, All = 3 };

// How a phone player steers: on-screen buttons, tilting the device, or an on-screen wheel.
enum class MobileInputKind { TouchScreen = 0, Tilt = 1, SteeringWheel = 2 };

// The chase camera's views.
enum class CameraMode { ThirdPerson, FirstPerson, WheelMount };

} // namespace kits::vehicle
