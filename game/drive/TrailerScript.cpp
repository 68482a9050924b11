/*
 * Takes a trailer from frozen to towed in three stages. OnStart freezes the body and sorts the
 * wheels by side; AttachTrailer hangs the trailer on the truck, readies its wheels and holds the
 * truck still; Waitt, kStartJobDelay later, frees the truck, sets IsTrailerAttached and starts the
 * scene's job routine. OnPhysicsStep does nothing until that flag is set. OnStart has to run
 * first, because the later stages use the rigid reference it fills.
 */
#include "game/drive/TrailerScript.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/drive/TrailerCouplingListener.h"
#include "game/drive/TrailerSfxSeam.h"
#include "game/drive/TrailerWheelCollider.h"
#include "kits/vehicle/AntiRollBar.h"

namespace game {

namespace {
constexpr const char* kTrailerLights[] = {"BrakeLightHolder", "LeftIndicatorHolder", "RightIndicatorHolder"};

// Recurses because each object carries its own layer; setting the root alone would leave the
// children on theirs.
void setLayer(engine::Object& o, int layer) {
    o.SetLayer(layer);
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        setLayer(o.Child(i), layer);
}

// Falls back to the built-in kVehicles index when there is no physics world or it knows no layer
// by that name (index -1).
int vehiclesLayer(const engine::Engine& engine) {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(engine);
    int layer = world ? world->Layers().IndexOf("Vehicles") : -1;
    return layer >= 0 ? layer : engine::CollisionLayers::kVehicles;
}
} // namespace

void TrailerScript::OnStart() {
    rigid = GetComponent<engine::Rigidbody>();
    rigid->SetKinematic(true);
    rigid->SetInterpolate(false);
    rigid->SetInterpolate(true);
    COM = object().FindChild("COM");
    collectWheels();
    if (engine::Object* holder = LightsHolder.get())
        for (const char* name : kTrailerLights)
            if (engine::Object* light = holder->FindChild(name)) light->SetActive(false);
}

void TrailerScript::collectWheels() {
    wheelColliders.clear();
    leftWheelColliders.clear();
    rightWheelColliders.clear();
    engine::Object* holder = object().FindChild("Wheel Colliders");
    if (!holder) return;
    for (engine::WheelCollider* wheel : holder->GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheelColliders.emplace_back(wheel);
        // The side comes from the wheel's x within its own parent: -1.2 goes left, 0 and above go
        // right. antiRollBars pairs the two lists by index, so both sides must list their axles in
        // the same order.
        if (wheel->object().LocalPosition().x < 0.0f)
            leftWheelColliders.emplace_back(wheel);
        else
            rightWheelColliders.emplace_back(wheel);
    }
}

void TrailerScript::AttachTrailer(engine::Object& Pos, kits::vehicle::VehicleController& _Carcontroller) {
    setLayer(object(), vehiclesLayer(engine()));
    carController = &_Carcontroller;
    // The parent has to change first, since the local position set next is relative to it.
    object().SetParent(&_Carcontroller.object(), true);
    object().SetLocalPosition(Pos.LocalPosition());
    antiRoll = _Carcontroller.antiRollFrontHorizontal;
    engine::Rigidbody* truckBody = _Carcontroller.Body();
    if (auto* joint = GetComponent<engine::ConfigurableJoint>()) joint->SetConnectedBody(truckBody);
    for (TrailerWheelCollider* wheel : object().GetComponentsInChildren<TrailerWheelCollider>(true)) {
        // Startt reads carController, so the reference goes in before the call.
        wheel->carController = &_Carcontroller;
        wheel->Startt();
    }
    rigid->SetKinematic(false);
    _Carcontroller.SetSpeedValue(0);
    if (truckBody) truckBody->SetKinematic(true); // held still while the joint takes hold
    if (engine::Object* guide = object().FindChild("PointerArrowAndLines")) engine().Destroy(*guide);
    PlayTrailerSfx(engine(), "TrailerAttach");
    CallLater("Waitt", kStartJobDelay, [this] { Waitt(); });
}

void TrailerScript::Waitt() {
    if (kits::vehicle::VehicleController* car = carController.get())
        if (engine::Rigidbody* body = car->Body()) body->SetKinematic(false);
    // Set only now, so the anti-roll forces stay off while the truck is held.
    IsTrailerAttached = true;
    if (auto* listener = engine().FindComponent<TrailerCouplingListener>())
        listener->StartRoutine("OnTrailerAttached", listener->OnTrailerAttached(rigid));
}

void TrailerScript::antiRollBars() {
    // A right list shorter than the left one is an authoring slip: the unpaired wheels get no bar.
    std::size_t pairs = std::min(leftWheelColliders.size(), rightWheelColliders.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        engine::WheelCollider* left = leftWheelColliders.at(i).get();
        engine::WheelCollider* right = rightWheelColliders.at(i).get();
        if (left && right) kits::vehicle::ApplyAntiRoll(*rigid, *left, *right, antiRoll);
    }
}

void TrailerScript::OnPhysicsStep() {
    if (!IsTrailerAttached) return;
    engine::Rigidbody& body = *rigid;
    // The marker's world position is turned into the trailer's own space on each step, so moving
    // the marker shifts the balance.
    if (engine::Object* com = COM.get())
        body.SetCenterOfMass(object().InverseTransformPoint(com->Position()));
    antiRollBars();
    // With the truck gone the wheels get zero torque rather than keeping the last gas value.
    float gas = carController ? carController->Inputs().gas : 0.0f;
    for (auto& wheel : wheelColliders)
        if (wheel) wheel->SetMotorTorque(gas);
}

} // namespace game
