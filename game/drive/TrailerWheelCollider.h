#pragma once
// A trailer wheel run by the truck it is coupled to: it takes the truck's drivetrain and brakes
// (never its steering or hand brake), its traction and anti-lock control and its ground materials,
// leaves skid marks, throws dust on loose ground and sets its skid sound, and turns its visible wheel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/SkidMarks.h"
#include "kits/vehicle/SoundSource.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleSettings.h"
#include "kits/vehicle/WheelDust.h"

namespace game {

class TrailerWheelCollider : public engine::Component {
public:
    engine::Ref<kits::vehicle::VehicleController> carController;
    engine::Ref<engine::Rigidbody> rigid; // the truck's body
    engine::Ref<engine::Object> wheelModel;
    float wheelRotation = 0;
    float camber = 0;
    float wheelRPMToSpeed = 0;
    engine::Ref<kits::vehicle::SkidMarks> skidmarks;
    int lastSkidmark = -1;
    float startSlipValue = 0.25f;
    float wheelSlipAmountForward = 0, wheelSlipAmountSideways = 0, totalSlip = 0;
    engine::WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
    engine::Ref<kits::vehicle::SoundSource> audioSource;
    std::string audioClip;
    // The dust emitter of each ground entry, in step with the ground table (null: none); entries
    // naming the same template share one.
    std::vector<engine::Ref<engine::ParticleSystem>> allWheelParticles;
    kits::vehicle::DustRule dustRule;
    float tractionHelpedSidewaysStiffness = 1;
    float minForwardStiffness = 0.75f, maxForwardStiffness = 1;
    float minSidewaysStiffness = 0.75f, maxSidewaysStiffness = 1;
    float compression = 0;
    bool IsTrailerAttached = false;

    // Prepares the wheel for the coupled truck (set carController first).
    void Startt();
    void TrailerIsAttached(kits::vehicle::VehicleController& _Carcontroller);
    // The ground entry under the wheel this step.
    int GroundIndex() const;
    engine::WheelCollider* Wheel() const;

    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    bool running() const;
    const kits::vehicle::VehicleSettingsData& settings() const;
    void setUpSkidSound(kits::vehicle::VehicleController& car, engine::WheelCollider& wheel);
    void setUpParticles();
    void makePivot(engine::WheelCollider& wheel);
    void applyMotorTorque(float torque);
    void applyBrakeTorque(float brake);
    void frictions();
    void drift(engine::WheelCollider& wheel, const engine::WheelHit& hit);
    void skidMarks(const engine::WheelHit& hit, bool grounded);
    void skidSound();
    void alignWheel(engine::WheelCollider& wheel);

    kits::vehicle::WheelDustEmitters dust;
    mutable engine::Ref<engine::WheelCollider> wheel_;
};

} // namespace game
