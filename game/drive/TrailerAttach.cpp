/*
 * Reacts to the hitch entering the trigger, leaving the coupling itself to TrailerScript. The
 * truck and trailer are both looked up before anything changes, so if either is missing the hitch
 * and the volume stay in place for a later try.
 */
#include "game/drive/TrailerAttach.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/drive/TrailerScript.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

void TrailerAttach::OnTriggerEnter(engine::Collider& other) {
    if (other.object().Tag() != kAnchorTag || other.IsDestroyed()) return;
    auto* car = engine().FindComponent<kits::vehicle::VehicleController>();
    auto* trailer = object().GetComponentInParent<TrailerScript>();
    if (!car || !trailer) return;
    trailer->AttachTrailer(other.object(), *car);
    if (engine::Object* lights = trailer->LightsHolder.get()) car->SetTrailerLights(*lights);
    // Switched off at once, so a second entry does not depend on when Destroy takes effect.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    for (engine::Object* anchor : engine().FindAllWithTag(kAnchorTag))
        engine().Destroy(*anchor);
    engine().Destroy(object());
}

} // namespace game
