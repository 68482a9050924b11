#include "scenes/sandbox/SandboxScene.h"

#include "engine/core/Engine.h"
#include "game/state/GameController.h"
#include "scenes/layout/Layout.h"

namespace scenes {
namespace {

constexpr int kSandboxStartingGold = 500;

// The sandbox's own little behaviour: its button shows and hides the second panel.
class SandboxPanel : public engine::Component {
public:
    engine::Ref<engine::Object> HiddenPanel;
    void OnToggle() {
        if (HiddenPanel) HiddenPanel->SetActive(!HiddenPanel->ActiveSelf());
    }
};

} // namespace

void BuildSandbox(engine::Engine& engine) {
    using namespace layout;
    engine.CreateObject("GameController").AddComponent<game::GameController>(kSandboxStartingGold);
    engine::Object& canvas = Canvas(engine, "Canvas");
    engine::Object& panel = Panel(canvas, "Panel", kPanelColor);
    auto& sandbox = panel.AddComponent<SandboxPanel>();
    Label(panel, "Title", "Sandbox", {kTop, {900, 100}, {0, -80}}, 64);
    auto& toggle = Button(panel, "ToggleBtn", "SHOW / HIDE", {kCenter, {420, 100}, {0, 120}});
    OnClick(toggle, sandbox, "OnToggle", &SandboxPanel::OnToggle);
    Input(panel, "NameInput", "Your name", 10, {kCenter, {600, 90}, {0, 0}});
    Slider(panel, "VolumeSlider", 0, 1, {kCenter, {600, 40}, {0, -120}});
    engine::Object& hidden = Panel(canvas, "HiddenPanel", kDimColor, false);
    Label(hidden, "HiddenText", "Hello from the hidden panel", {kCenter, {900, 100}});
    sandbox.HiddenPanel = hidden;
}

} // namespace scenes
