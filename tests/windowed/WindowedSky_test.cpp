// The sky in a real window: the time of day lights the scene, and the weather's fog hides what is far
// more than what is near.
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "kits/sky/Sky.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

using namespace engine;

class WindowedSky : public WindowedFixture {
protected:
    void SetUp() override {
        WindowedFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone; without this check
        // the scene would still be built with no window open.
        if (HasFatalFailure()) return;
        Object& eye = engine.CreateObject("Camera");
        eye.SetPosition({0, 2, -10});
        camera = &eye.AddComponent<Camera>();
        camera->clear = Camera::Clear::Sky;
        Thing("Ground", shapes::Plane(400, 400), {0.45f, 0.5f, 0.4f, 1}, {0, 0, 150});
        sky = &engine.CreateObject("Sky").AddComponent<kits::sky::Sky>();
    }
    Object& Thing(const char* name, std::shared_ptr<Mesh> mesh, Color color, glm::vec3 at) {
        auto material = std::make_shared<Material>(name, "Lit");
        material->SetMainColor(color);
        Object& o = engine.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
        return o;
    }
    static double MeanBrightness(const image::Image& shot) {
        double sum = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                const std::uint8_t* p = shot.pixel(x, y);
                sum += p[0] + p[1] + p[2];
            }
        // Averaged over the three channels too, so the result is on the 0 … 255 scale; the 3.0
        // keeps the product out of int arithmetic.
        return sum / (3.0 * shot.width * shot.height);
    }
    Rgb PixelOf(glm::vec3 world) {
        // The cast matters: 640 / 360 in whole numbers is 1. A point that gets no place in the
        // view falls back to (0, 0), the bottom-left pixel.
        glm::vec3 p = camera->ProjectToViewport(world, float(kWidth) / kHeight).value_or(glm::vec3(0));
        return PixelAt(Shot(), int(p.x * kWidth), int(p.y * kHeight));
    }
    static double DistanceTo(Rgb pixel, const Color& colour) {
        // Pixels are 0 … 255 and colours 0 … 1, so the colour is scaled up first: red 200 against
        // 0.5 differs by 200 - 127.5 = 72.5.
        double r = pixel.r - colour.r * 255.0, g = pixel.g - colour.g * 255.0, b = pixel.b - colour.b * 255.0;
        return std::sqrt(r * r + g * g + b * b);
    }

    Camera* camera = nullptr;
    kits::sky::Sky* sky = nullptr;
};

TEST_F(WindowedSky, NoonIsBrighterThanNight) {
    Thing("Shed", shapes::Box({6, 4, 6}), {0.8f, 0.75f, 0.7f, 1}, {0, 2, 15});
    sky->SetDateTime(2024, 172, 12, 0, 0);
    Frames(2);
    double noon = MeanBrightness(Shot());
    sky->SetDateTime(2024, 172, 0, 0, 0);
    Frames(2);
    double night = MeanBrightness(Shot());
    EXPECT_GT(noon, 2 * night) << "noon " << noon << ", night " << night;
    // The ratio alone would pass for two almost black pictures; this asks for real daylight.
    EXPECT_GT(noon, 100);
}

TEST_F(WindowedSky, FogDrawsAFarSurfaceNearerItsColourThanANearOne) {
    // The same red wall twice: a small one 10 m ahead on the left, a big one 130 m ahead on the right.
    const glm::vec3 nearAt{-2.5f, 2, 0}, farAt{40, 15, 120};
    Thing("NearWall", shapes::Quad(3, 3), {0.8f, 0.1f, 0.1f, 1}, nearAt);
    // 40 m at a distance of 130 m looks about as big as 3 m at 10 m, and the walls stand on
    // opposite sides, so neither covers the other.
    Thing("FarWall", shapes::Quad(40, 40), {0.8f, 0.1f, 0.1f, 1}, farAt);
    sky->SetDateTime(2024, 172, 12, 0, 0);
    camera->object().LookAt({0, 2, 60});

    Frames(2);
    // Taken before the weather changes, as the measure for the last check.
    const Rgb clearFar = PixelOf(farAt);
    EXPECT_GT(clearFar.r, 2 * clearFar.g) << "without fog the far wall shows its own red";

    ASSERT_TRUE(sky->ChangeWeather("Foggy 1"));
    Frames(2);
    // Read after the frames, so that it is the fog the shots below were drawn with.
    const Color fog = sky->Lighting().fogColor;
    const Rgb foggyNear = PixelOf(nearAt), foggyFar = PixelOf(farAt);
    // If the near wall is 200 away from the fog colour, the far one must be within 100.
    EXPECT_LT(DistanceTo(foggyFar, fog), 0.5 * DistanceTo(foggyNear, fog))
        << "far " << foggyFar.r << "," << foggyFar.g << "," << foggyFar.b << "; near " << foggyNear.r << ","
        << foggyNear.g << "," << foggyNear.b;
    EXPECT_GT(foggyNear.r, 2 * foggyNear.g) << "the near wall stays red";
    // Compares the far wall with itself, since it might have been close to the fog colour to begin
    // with.
    EXPECT_LT(DistanceTo(foggyFar, fog), 0.5 * DistanceTo(clearFar, fog)) << "the fog moved the far wall";
}

} // namespace
} // namespace test
