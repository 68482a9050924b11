#pragma once
// An engine heard through the OpenAL backend on a loopback device, with helpers to read back what
// the device was told. Step() runs one engine frame and mixes the same 1/60 s on the device, so the
// model and the device keep time together unless a test pulls them apart.
#include <array>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/openal/OpenAlBackend.h"
#include "engine/core/Engine.h"
#include "tests/audio_device/LoopbackDevice.h"
#include "tests/engine/audio/ToneClip.h"

namespace test {

struct DeviceFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;

    engine::Engine engine;
    std::unique_ptr<engine::OpenAlBackend> backend;

    void SetUp() override {
        auto device = OpenLoopback();
        if (!device) GTEST_SKIP() << "this OpenAL has no loopback device";
        backend = std::make_unique<engine::OpenAlBackend>(engine, std::move(*device));
    }

    engine::AudioSource& MakeSource(const char* name, std::shared_ptr<const engine::audio::Clip> clip) {
        auto& source = engine.CreateObject(name).AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            Render(backend->Device(), kFrame);
        }
    }

    ALuint SourceOf(const engine::AudioSource& source) const { return backend->SourceOf(source.VoiceId()); }

    static ALint Int(ALuint source, ALenum property) {
        ALint value = -1;
        alGetSourcei(source, property, &value);
        return value;
    }
    static float Float(ALuint source, ALenum property) {
        ALfloat value = -1;
        alGetSourcef(source, property, &value);
        return value;
    }
    static glm::vec3 Vector(ALuint source, ALenum property) {
        glm::vec3 value{-1.0f};
        alGetSource3f(source, property, &value.x, &value.y, &value.z);
        return value;
    }
};

} // namespace test
