#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// Rate × time summed frame by frame falls a hair short of whole numbers (10/s for 3 s gives
// 29.999…); the tolerance keeps that from costing a particle.
constexpr double kWholeTolerance = 1e-6;
// Ages summed from frame times carry the same rounding; a particle lives [birth, birth + lifetime).
constexpr float kAgeTolerance = 1e-4f;
} // namespace

void ParticleSystem::OnCreate() {
    random_.Seed(std::uint64_t(engine().effectsRandom().Range(0.0, 1.0) * 9007199254740992.0));
    if (playOnCreate) Play();
}

void ParticleSystem::OnFrame() {
    Simulate(engine().clock().DeltaTime());
}

void ParticleSystem::Play() {
    if (!playing_) emissionDebt_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emissionDebt_ = 0;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    spawn(count);
}

void ParticleSystem::Simulate(double seconds) {
    if (!(seconds > 0)) return;
    float dt = float(seconds);
    age(dt);
    move(dt);
    if (IsEmitting() && emissionRate > 0) {
        emissionDebt_ += double(emissionRate) * seconds;
        double due = std::floor(emissionDebt_ + kWholeTolerance);
        emissionDebt_ = std::max(0.0, emissionDebt_ - due);
        spawn(int(std::min(due, 1e6)));
    }
    // A lowered cap takes effect at once: the oldest particles make room.
    std::size_t cap = std::size_t(std::max(0, maxParticles));
    if (particles_.size() > cap) particles_.erase(particles_.begin(), particles_.end() - std::ptrdiff_t(cap));
}

void ParticleSystem::age(float dt) {
    for (auto& p : particles_)
        p.age += dt;
    std::erase_if(particles_, [&](const Particle& p) { return p.age + kAgeTolerance >= lifetime; });
}

void ParticleSystem::move(float dt) {
    glm::vec3 drift = object().Rotation() * extraVelocity;
    glm::vec3 gravity{0, -kGravity * gravityScale, 0};
    for (auto& p : particles_) {
        p.velocity += gravity * dt;
        p.position += (p.velocity + drift) * dt;
    }
}

void ParticleSystem::spawn(int count) {
    int room = std::max(0, maxParticles) - int(particles_.size());
    count = std::min(count, room);
    if (count <= 0 || lifetime <= 0) return;
    glm::vec3 origin = object().Position();
    glm::quat rotation = object().Rotation();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin + (startRadius > 0 ? rotation * startOffset() : glm::vec3(0.0f));
        p.velocity = rotation * startDirection() * startSpeed;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

glm::vec3 ParticleSystem::startDirection() {
    float spread = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
    float off = float(random_.Range(0.0, double(spread)));
    float around = float(random_.Range(0.0, 2.0 * std::numbers::pi));
    return {std::sin(off) * std::cos(around), std::sin(off) * std::sin(around), std::cos(off)};
}

// Evenly over the disc: the square root keeps the middle from crowding.
glm::vec3 ParticleSystem::startOffset() {
    float r = startRadius * std::sqrt(float(random_.Range(0.0, 1.0)));
    float around = float(random_.Range(0.0, 2.0 * std::numbers::pi));
    return {r * std::cos(around), r * std::sin(around), 0};
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds b;
    for (const auto& p : particles_)
        b.Grow(p.position);
    float largest = 0;
    for (const auto& p : particles_)
        largest = std::max(largest, p.size);
    b.Pad(largest * 0.5f);
    return b;
}

} // namespace engine
