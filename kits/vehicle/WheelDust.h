#pragma once
// Dust thrown up by a vehicle's wheels on loose ground (any ground-material entry with a particle
// template): each wheel gets one emitter per template, low at the back of the tyre, and the one for
// the ground under it emits while the wheel slips or the vehicle drives fast, thicker with speed.
// Nothing on ground without a template (asphalt), nothing when the scene's settings turn particle
// effects off.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "kits/vehicle/GroundMaterial.h"
#include "kits/vehicle/GroundMaterials.h"
#include "kits/vehicle/VehicleHook.h"

namespace engine {
class Engine;
class Object;
}

namespace kits::vehicle {

struct VehicleWheel;

// When a wheel throws dust and how much.
struct DustRule {
    float fastSpeed = 25;    // km/h from which a rolling wheel throws dust without slipping
    float fullSpeed = 80;    // km/h at which the dust is thickest
    float leastShare = 0.2f; // share of the template's rate at walking pace
    float minimumSpeed = 3;  // km/h below which nothing is thrown, slipping or not

    // 0 for no dust, else the share (leastShare … 1) of the template's emission rate.
    float Share(const GroundMaterial& ground, bool grounded, float slip, float speedKmh) const;
};

// Puts a dust emitter at the foot of a wheel of `radius` metres, aimed back and a little up.
void PlaceDustEmitter(engine::Object& emitter, float radius);

// The distinct dust templates of a ground table and which one each entry throws.
struct DustTemplates {
    std::vector<std::string> paths;
    std::vector<int> ofGround; // ground entry → index into paths, -1 for none

    // Entries naming a template the engine lacks are logged and throw none.
    static DustTemplates Of(const engine::Engine& engine, const GroundMaterials& table);
};

// One wheel's dust: an emitter per distinct template, shared by the ground entries that name it.
class WheelDustEmitters {
public:
    // Instantiates the emitters at the foot of a wheel of `radius` metres held by `holder`, emission off.
    void Build(engine::Engine& engine, engine::Object& holder, float radius, const DustTemplates& templates);
    // The emitter of ground entry `ground` emits at `share` of its template's rate; every other stops.
    void Emit(int ground, float share);
    // nullptr when that entry throws no dust.
    engine::ParticleSystem* ForGround(int ground) const;
    bool Emitting() const;

private:
    struct Emitter {
        engine::Ref<engine::ParticleSystem> system;
        float rate = 0; // the template's own rate
    };
    std::vector<Emitter> emitters_;
    std::vector<int> ofGround_;
};

class WheelDust : public VehicleHook {
public:
    DustRule rule;

    // The emitter of `wheel` for ground entry `ground`; nullptr when that entry throws no dust.
    engine::ParticleSystem* EmitterFor(const engine::WheelCollider& wheel, int ground) const;
    // Any wheel emitting at the moment.
    bool Emitting() const;

    void OnVehicleStart(VehicleController& vehicle) override;
    void OnVehicleStep(VehicleController& vehicle) override;

private:
    struct Wheel {
        engine::Ref<engine::WheelCollider> collider;
        WheelDustEmitters dust;
    };
    std::vector<Wheel> wheels_;
};

} // namespace kits::vehicle
