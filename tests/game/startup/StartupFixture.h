#pragma once
// A fresh install for the start-up components: the game controller's world with a headless platform,
// the audio controller of the tests, the scenes the start-up moves on to (empty ones), and small
// interface objects to wire into a component as the scene builders do.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "tests/game/services/AudioControllerFixture.h"

namespace test {

class StartupFixture : public AudioControllerFixture {
protected:
    StartupFixture() {
        engine::platform::Platform::SetCurrent(std::make_unique<engine::platform::HeadlessPlatform>());
        game::AdsManager::instance.reset();
        game::AnalyticsManager::instance.reset();
        int position = 1;
        for (const char* name : {"Welcome", "GameLoading", "PlayTutorial", "GamePlay"})
            engine.RegisterScene(name, position++, [this, name](engine::Engine&) { loaded.push_back(name); });
        engine.RegisterScene("Start", 0, [](engine::Engine&) {});
        engine.LoadSceneNow("Start");
    }

    engine::Object& Panel(const std::string& name, bool active = false) {
        return engine.CreateObject(name, nullptr, active);
    }
    engine::Text& Label(const std::string& name, std::string text = "") {
        auto& label = engine.CreateObject(name).AddComponent<engine::Text>();
        label.text = std::move(text);
        return label;
    }
    engine::Button& Button(const std::string& name, bool active = true) {
        return engine.CreateObject(name, nullptr, active).AddComponent<engine::Button>();
    }
    // The scene the start-up asked for last, or "" when it asked for none.
    std::string LastLoaded() const { return loaded.empty() ? "" : loaded.back(); }

    std::vector<std::string> loaded; // scenes the start-up moved on to, in order
};

} // namespace test
