#pragma once
// Smoke, dust, sparks and weather: particles emitted from the object's place in a cone around its +Z,
// living `lifetime` seconds, moved in world space. The simulation runs each frame on game time (it
// stands still while the game is paused) with its own random numbers, seeded from the engine's effects
// stream at creation, so headless runs repeat exactly and an added effect leaves the game's numbers be.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace engine {

class ParticleSystem : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0;
        float size = 1;
        Color color = colors::White;
    };

    bool playOnCreate = true;
    bool emissionEnabled = true; // while playing, emit at `emissionRate`
    float emissionRate = 10;     // particles a second
    int maxParticles = 1000;     // alive at once; the oldest go when it is lowered
    float lifetime = 5;          // seconds
    float startSpeed = 5;        // metres a second
    float startSize = 1;         // metres
    Color startColor = colors::White;
    float spreadAngle = 25;             // degrees off +Z a particle may start
    glm::vec3 extraVelocity{0.0f};      // added velocity in the system's own axes, m/s
    float gravityScale = 0;             // 1: full gravity
    float startRadius = 0;              // metres: particles start anywhere in a disc this wide across +Z
    float stretch = 0;                  // seconds of travel a particle is drawn along (rain streaks)
    std::shared_ptr<Material> material; // null: the backend's default particle look

    void Play();
    // Stops emitting; the particles in flight live out their lifetime unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once (whether playing or not), as far as maxParticles allows.
    void Emit(int count);
    // Started and not stopped.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emissionEnabled; }
    // Playing, or particles still in flight.
    bool IsRunning() const { return playing_ || !particles_.empty(); }

    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    Bounds WorldBounds() const;

    // Advances the simulation by `seconds` of game time (the engine does this each frame).
    void Simulate(double seconds);

    void OnCreate() override;
    void OnFrame() override;

private:
    void age(float seconds);
    void move(float seconds);
    void spawn(int count);
    glm::vec3 startDirection();
    glm::vec3 startOffset();

    std::vector<Particle> particles_; // oldest first
    double emissionDebt_ = 0;         // fractional particles owed to the rate
    bool playing_ = false;
    Random random_;
};

} // namespace engine
