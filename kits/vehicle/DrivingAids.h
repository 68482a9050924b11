#pragma once
// Traction control, anti-lock brakes and stability control: whether each is fitted, how hard it acts,
// and whether it is acting right now (the wheels write the live flags).
namespace kits::vehicle {

struct DrivingAids {
    bool TCS = true;
    float TCSStrength = 0.5f; // share of the slipping torque taken away per unit of slip
    bool TCSAct = false;

    bool ABS = true;
    float ABSThreshold = 0.35f; // brake × |forward slip| at which the brake lets go
    bool ABSAct = false;

    bool ESP = true;
    float ESPThreshold = 0.5f; // sideways slip difference between the axles at which it brakes a side
    float ESPStrength = 0.25f; // share of the brake torque it uses
    bool ESPAct = false;
    bool underSteering = false;
    bool overSteering = false;
};

} // namespace kits::vehicle
