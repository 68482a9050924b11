/*
 * Runs one trailer wheel from the truck's state. Startt, which needs carController set and a
 * WheelCollider on the object, prepares friction curves, skid marks, sound, dust and the wheel
 * pivot, and sets IsTrailerAttached last. From then on OnFrame places the visible wheel, while
 * OnPhysicsStep applies torque and brakes, then friction, skid marks and sound in that order;
 * running() gates both. The steps share the friction curves, audioClip and totalSlip, and because
 * frictions comes before skidMarks, its dust follows the slip of the previous step.
 */
#include "game/drive/TrailerWheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "kits/vehicle/FrictionPreset.h"
#include "kits/vehicle/WheelDust.h"
#include "kits/vehicle/WheelTorque.h"

namespace game {

using kits::vehicle::BehaviourType;
using kits::vehicle::VehicleController;
using kits::vehicle::WheelDrive;

namespace {
// The drift limits are written lowest bound first: a lower bound above the upper one wins.
float clampLowFirst(float v, float lo, float hi) {
    // With lo 1.2 and hi 0.75, an input of 1.0 gives 1.2, while 1.3 passes the first test and
    // gives 0.75.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
} // namespace

engine::WheelCollider* TrailerWheelCollider::Wheel() const {
    // Cached on first success; a failed lookup is tried again at the next call. The field is
    // mutable so that const methods can fill it.
    if (!wheel_) wheel_ = GetComponent<engine::WheelCollider>();
    return wheel_.get();
}

const kits::vehicle::VehicleSettingsData& TrailerWheelCollider::settings() const {
    return kits::vehicle::VehicleSettings::Find(engine());
}

void TrailerWheelCollider::TrailerIsAttached(VehicleController& _Carcontroller) {
    carController = &_Carcontroller;
    Startt();
}

void TrailerWheelCollider::Startt() {
    VehicleController& car = *carController;
    engine::WheelCollider& wheel = *Wheel();
    const auto& s = settings();
    rigid = car.Body();
    if (!s.dontUseSkidmarks) {
        // The wheels share one SkidMarks: a wheel that finds none creates it, and later wheels can
        // pick that one up.
        skidmarks = engine().FindComponent<kits::vehicle::SkidMarks>();
        if (!skidmarks) {
            engine::Object& marks = s.skidmarksTemplate.empty() ? engine().CreateObject("Skidmarks")
                                                                : engine().Instantiate(s.skidmarksTemplate);
            marks.SetPosition({0, 0, 0});
            skidmarks = marks.GetComponent<kits::vehicle::SkidMarks>();
            if (!skidmarks) skidmarks = &marks.AddComponent<kits::vehicle::SkidMarks>();
        }
    }
    // The mass is the truck's, since rigid points to its body: 8000 gives this wheel 400.
    if (s.useFixedWheelColliders && rigid) wheel.SetMass(rigid->Mass() / 20.0f);
    // Kept as members because frictions and drift change single fields on each step and then write
    // the whole curve back; the other fields keep what is read and preset here.
    forwardFrictionCurve = wheel.ForwardFriction();
    sidewaysFrictionCurve = wheel.SidewaysFriction();
    if (auto preset = kits::vehicle::FrictionPreset::For(s.behaviorType))
        preset->ApplyTo(forwardFrictionCurve, sidewaysFrictionCurve, wheel);
    if (s.behaviorType == BehaviourType::Drift && car.wheelTypeChoise == WheelDrive::FWD) {
        engine::log::Warning(
            "Current behavior mode is ''Drift'', but your vehicle named {} was FWD. You have to "
            "use RWD, AWD, or BIASED to rear wheels. Setting it to *RWD* now. ",
            car.Name());
        // The car is held by reference, so this switches the truck itself to rear drive, and
        // wheels started after this one see RWD and do not warn again.
        car.wheelTypeChoise = WheelDrive::RWD;
    }
    wheel.SetForwardFriction(forwardFrictionCurve);
    wheel.SetSidewaysFriction(sidewaysFrictionCurve);
    setUpSkidSound(car, wheel);
    if (!s.dontUseAnyParticleEffects) setUpParticles();
    makePivot(wheel);
    IsTrailerAttached = true;
}

void TrailerWheelCollider::setUpSkidSound(VehicleController& car, engine::WheelCollider& wheel) {
    // With sharing on, a source already on the truck is used as it stands. The code below runs
    // when sharing is off or no such source is found.
    if (settings().useSharedAudioSources)
        if (engine::Object* shared = car.object().FindChild("All Audio Sources/Skid Sound AudioSource"))
            if ((audioSource = shared->GetComponent<kits::vehicle::SoundSource>())) return;
    engine::Object& holder = engine().CreateObject("Skid Sound AudioSource", &car.object());
    if (!settings().useSharedAudioSources) holder.SetPosition(wheel.object().Position());
    auto& source = holder.AddComponent<kits::vehicle::SoundSource>();
    source.minDistance = 5;
    source.maxDistance = 50;
    source.volume = 0;
    const auto& ground = settings().groundMaterials->Entry(GroundIndex());
    source.clip = ground.groundSound;
    source.loop = true;
    source.Play();
    audioSource = &source;
}

void TrailerWheelCollider::setUpParticles() {
    const auto& table = *settings().groundMaterials;
    // The emitters are built before the loop below asks for them by ground index.
    dust.Build(engine(), object(), Wheel()->Radius(), kits::vehicle::DustTemplates::Of(engine(), table));
    // Entries naming the same template share one emitter.
    allWheelParticles.clear();
    for (std::size_t i = 0; i < table.frictions.size(); ++i)
        allWheelParticles.emplace_back(dust.ForGround(static_cast<int>(i)));
}

void TrailerWheelCollider::makePivot(engine::WheelCollider& wheel) {
    engine::Object* model = wheelModel.get();
    if (!model) return; // reported by the frame step
    // The pivot goes to the middle of the visible mesh, because a model's own origin may lie
    // elsewhere and the wheel would then wobble as it turns. The model's position serves when
    // there is no renderer or its bounds are empty.
    glm::vec3 centre = model->Position();
    if (auto* renderer = model->GetComponentInChildren<engine::MeshRenderer>(true)) {
        engine::Bounds bounds = renderer->WorldBounds();
        if (!bounds.Empty()) centre = bounds.Center();
    }
    engine::Object& pivot = engine().CreateObject("Pivot_" + model->Name(), model->Parent());
    pivot.SetPositionAndRotation(centre, wheel.object().Rotation());
    model->SetParent(&pivot, true);
    // From here alignWheel moves the pivot and the model follows as its child. Each call wraps
    // whatever wheelModel names at that moment, so running Startt twice would nest a second pivot.
    wheelModel = &pivot;
}

bool TrailerWheelCollider::running() const {
    // The per-frame and per-step methods dereference the truck and the collider without checks of
    // their own, relying on this test.
    VehicleController* car = carController.get();
    return IsTrailerAttached && car && car->IsActiveAndEnabled() && !car->IsSleeping() && Wheel();
}

// --- each frame: the visible wheel

void TrailerWheelCollider::OnFrame() {
    if (!running()) return;
    engine::WheelCollider& wheel = *Wheel();
    if (!wheelModel) {
        engine::log::Error("{} wheel of the {} is missing wheel model. This wheel is disabled", Name(),
                           carController->Name());
        SetEnabled(false);
        return;
    }
    alignWheel(wheel);
}

void TrailerWheelCollider::alignWheel(engine::WheelCollider& wheel) {
    engine::Object& node = wheel.object();
    glm::vec3 position = node.Position();
    glm::vec3 up = node.Up();
    float travel = wheel.SuspensionDistance();
    float target = travel;
    engine::WheelHit hit;
    // On the ground, the target is 1 for a fully compressed spring and 0 for a fully extended one.
    // With travel 0.2, scaled radius 0.5 and the contact 0.6 below the node, it is 1 - 0.1 / 0.2 =
    // 0.5, and the model then sits 0.1 below the node. The travel test also keeps the division
    // from zero.
    if (wheel.GetGroundHit(hit) && travel > 0.0f)
        target = 1.0f - (glm::dot(position - hit.point, up) - wheel.Radius() * node.LossyScale().y) / travel;
    float dt = static_cast<float>(engine::DeltaTime());
    // Covers a share dt * 50 of the remaining gap: half of it at 0.01 s, all of it from 0.02 s up,
    // where the clamp prevents overshoot.
    compression += (target - compression) * std::clamp(dt * 50.0f, 0.0f, 1.0f);
    engine::Object& model = *wheelModel;
    model.SetPosition(position + up * (compression - 1.0f) * travel);
    // One rpm is 360 / 60 = 6 degrees per second, so 100 rpm over 0.02 s adds 12 degrees.
    wheelRotation += wheel.Rpm() * 6.0f * dt;
    glm::quat rotation = node.Rotation();
    model.SetRotation(rotation * engine::FromEuler({wheelRotation, wheel.SteerAngle(), rotation.z}));
    // The sign flips by side so that both wheels of an axle lean as mirror images. The collider's
    // whole local rotation is replaced on each frame, so a rotation set elsewhere on this node
    // does not last.
    float side = node.LocalPosition().x <= 0.0f ? -camber : camber;
    node.SetLocalRotation(glm::angleAxis(glm::radians(side), glm::vec3(0, 0, 1)));
}

// --- each physics step: drivetrain, brakes, ground

void TrailerWheelCollider::OnPhysicsStep() {
    if (!running()) return;
    VehicleController& car = *carController;
    engine::WheelCollider& wheel = *Wheel();
    // Refreshed first because applyMotorTorque passes it on to the engine torque calculation.
    wheelRPMToSpeed = kits::vehicle::WheelRpmToSpeed(wheel, car.object().LossyScale().y);
    // A trailer wheel is never one of the truck's own wheels: no steering, no stability braking, and
    // with a biased drivetrain no torque.
    if (car.wheelTypeChoise != WheelDrive::BIASED) applyMotorTorque(car.maxEngineTorque);
    const auto& in = car.Inputs();
    // A brakeTorque of 2000 with the pedal at 0.5 asks for 500. While the handbrake is past half,
    // nothing is written and the wheel keeps its last brake torque.
    if (in.handbrake <= 0.5f) applyBrakeTorque(car.brakeTorque * std::clamp(in.brake, 0.0f, 1.0f) / 2.0f);
    if (car.IsSleeping()) return;
    frictions();
    engine::WheelHit hit;
    bool grounded = wheel.GetGroundHit(hit);
    skidMarks(hit, grounded);
    skidSound();
}

void TrailerWheelCollider::applyMotorTorque(float torque) {
    VehicleController& car = *carController;
    // Traction control trims the request first, and the engine's drive torque is worked out from
    // what is left.
    torque = kits::vehicle::TractionControlled(car, *Wheel(), torque, startSlipValue);
    Wheel()->SetMotorTorque(kits::vehicle::EngineDriveTorque(car, torque, wheelRPMToSpeed));
}

void TrailerWheelCollider::applyBrakeTorque(float brake) {
    Wheel()->SetBrakeTorque(kits::vehicle::AntiLockBraked(*carController, *Wheel(), brake));
}

int TrailerWheelCollider::GroundIndex() const {
    engine::WheelCollider* wheel = Wheel();
    // Without a collider the first ground entry stands in, so callers still get an index.
    if (!wheel) return 0;
    engine::WheelHit hit;
    bool grounded = wheel->GetGroundHit(hit);
    return settings().groundMaterials->IndexFor(hit, grounded, wheel->object().Position());
}

void TrailerWheelCollider::frictions() {
    engine::WheelCollider& wheel = *Wheel();
    int index = GroundIndex();
    const auto& ground = settings().groundMaterials->Entry(index);
    forwardFrictionCurve.stiffness = ground.forwardStiffness;
    sidewaysFrictionCurve.stiffness = ground.sidewaysStiffness * tractionHelpedSidewaysStiffness;
    engine::WheelHit hit;
    bool grounded = wheel.GetGroundHit(hit);
    // Drift rewrites only the extremum and asymptote values, so the stiffness set above still
    // holds.
    if (settings().behaviorType == BehaviourType::Drift) drift(wheel, hit);
    wheel.SetForwardFriction(forwardFrictionCurve);
    wheel.SetSidewaysFriction(sidewaysFrictionCurve);
    wheel.SetWheelDampingRate(ground.damp);
    // Read by skidSound later in the same step, so the skid clip follows the ground.
    audioClip = ground.groundSound;
    if (settings().dontUseAnyParticleEffects) return;
    dust.Emit(index, dustRule.Share(ground, grounded, totalSlip, carController->Speed()));
}

void TrailerWheelCollider::drift(engine::WheelCollider& wheel, const engine::WheelHit& hit) {
    glm::vec3 velocity =
        rigid ? wheel.object().InverseTransformDirection(rigid->Velocity()) : glm::vec3(0.0f);
    // Sliding sideways and spinning both raise s, which lowers sideways grip. A sideways velocity
    // of 1 and a forward slip of 0.2 give 0.1 + 0.02 = 0.12, so the sideways extremum becomes 0.88
    // and the asymptote 0.69; both stop falling at 0.5.
    float s = velocity.x * velocity.x / 10.0f + hit.forwardSlip * hit.forwardSlip * 0.5f;
    // Trailer wheels are never the truck's front wheels.
    forwardFrictionCurve.extremumValue = clampLowFirst(1.0f - s, 1.0f, maxForwardStiffness);
    // The input never exceeds 0.75, since s is not negative, so the lower bound of 1.2 is the
    // result whatever minForwardStiffness holds.
    forwardFrictionCurve.asymptoteValue = clampLowFirst(0.75f - s * 0.5f, 1.2f, minForwardStiffness);
    sidewaysFrictionCurve.extremumValue = clampLowFirst(1.0f - s, 0.5f, maxSidewaysStiffness);
    sidewaysFrictionCurve.asymptoteValue = clampLowFirst(0.75f - s * 0.5f, 0.5f, minSidewaysStiffness);
}

void TrailerWheelCollider::skidMarks(const engine::WheelHit& hit, bool grounded) {
    wheelSlipAmountForward = grounded ? std::fabs(hit.forwardSlip) : 0.0f;
    wheelSlipAmountSideways = grounded ? std::fabs(hit.sidewaysSlip) : 0.0f;
    float sum = wheelSlipAmountForward + wheelSlipAmountSideways;
    float step = static_cast<float>(engine().clock().FixedDeltaTime());
    // Smooths the slip: a step of 0.02 s closes 6% of the gap, so a brief spike hardly shows in
    // the sound or dust.
    totalSlip += (sum - totalSlip) * std::clamp(step * 3.0f, 0.0f, 1.0f);
    kits::vehicle::SkidMarks* marks = skidmarks.get();
    if (!marks) return;
    // This step's raw slip decides whether a mark is laid, while the smoothed totalSlip sets its
    // strength. A truck at a speed of 1 or less leaves none.
    if (grounded && sum > startSlipValue && rigid && rigid->Speed() > 1.0f) {
        float frame = static_cast<float>(engine::DeltaTime());
        // The point is moved ahead by two frames of the truck's travel: at speed 20 and 0.02 s per
        // frame, by 0.8.
        lastSkidmark = marks->AddSkidMark(hit.point + rigid->Velocity() * 2.0f * frame, hit.normal, totalSlip,
                                          lastSkidmark);
    } else {
        // Drops the link to the previous mark, so the next skid is not joined to this one across
        // the gap.
        lastSkidmark = -1;
    }
}

void TrailerWheelCollider::skidSound() {
    kits::vehicle::SoundSource* source = audioSource.get();
    if (!source) return;
    if (totalSlip > startSlipValue) {
        if (source->clip != audioClip) source->clip = audioClip;
        if (source->IsPlaying()) return;
        if (!rigid || rigid->Speed() <= 1.0f) {
            source->volume = 0;
            return;
        }
        source->volume = std::clamp(totalSlip, 0.0f, 1.0f);
        // Harder skids sound lower: volume 0.5 gives pitch 0.9, full volume 0.8.
        source->pitch = 1.0f - 0.2f * source->volume;
        return;
    }
    source->volume = 0;
    if (source->IsPlaying()) source->Stop();
}

} // namespace game
