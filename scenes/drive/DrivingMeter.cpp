#include "scenes/drive/DrivingMeter.h"

#include "engine/ui/RectTransform.h"
#include "game/drive/PlayController.h"
#include "game/drive/TruckDuties.h"
#include "scenes/layout/Layout.h"

namespace scenes {

namespace {

using namespace layout;
using engine::Object;

constexpr engine::Color kMeterColor{0.09f, 0.11f, 0.14f, 0.85f};
constexpr engine::Color kRpmColor = kButtonColor, kFuelColor{0.3f, 0.8f, 0.4f, 1},
                        kClutchColor{0.4f, 0.7f, 1, 1};
constexpr glm::vec2 kMeterSize{340, 150};
constexpr glm::vec2 kBar{200, 22};
constexpr float kBarLeft = 125; // from the meter's left edge, after the row's caption

// A read-only bar: a track and a fill that grows from the left with the value. `drawnShare` is the
// part of the bar's length that is drawn; the rest is room the value never reaches.
engine::Slider& gauge(Object& meter, const char* name, const char* caption, float y, engine::Color color,
                      float drawnShare = 1) {
    Label(meter, std::string(name) + "Caption", caption, {kTopLeft, {100, 36}, {65, y}}, 24,
          engine::Text::Alignment::MiddleLeft);
    glm::vec2 size{kBar.x / drawnShare, kBar.y};
    Object& bar = Group(meter, name, {kTopLeft, size, {kBarLeft + size.x / 2, y}});
    Picture(bar, "Track", {kLeft, kBar, {kBar.x / 2, 0}}, kFieldColor);
    engine::Image& fill = Picture(bar, "Fill", {kLeft, {0, kBar.y}, {0, 0}}, color);
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    return slider;
}

} // namespace

void BuildMeter(Object& panel, game::PlayController& pc) {
    Object& meter = Card(panel, "Meter", {kTopRight, kMeterSize}, kMeterColor);
    // The corner is the box's pivot, where the driving scene's start places it.
    engine::RectTransform& box = *meter.GetComponent<engine::RectTransform>();
    box.pivot = kTopRight;
    box.anchoredPosition = {-25, -25};
    pc.Meter = box;
    pc.EngineRPMSlider = gauge(meter, "EngineRPMSlider", "RPM", -30, kRpmColor);
    // Its value is half the level against the whole capacity, so only the first half is drawn: a
    // full tank fills what the player sees.
    pc.FuelSlider = gauge(meter, "FuelSlider", "FUEL", -75, kFuelColor, game::TruckDuties::kFuelGaugeShare);
    pc.GearSlider = gauge(meter, "GearSlider", "CLUTCH", -120, kClutchColor);
}

} // namespace scenes
