// The draw-call bar of the driving scene in a real window: a job's drive with both mirrors on, at the
// "Low" graphics preset chosen in the menu's settings, stays under 400 draw calls in every frame.
#include <algorithm>
#include <iostream>

#include "app/runtime/JobHandOff.h"
#include "engine/files/AssetReader.h"
#include "engine/files/DataDirectory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/drive/PlayController.h"
#include "game/menu/GamePlayUIController.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"
#include "scenes/Scenes.h"
#include "tests/support/FreshGame.h"
#include "tests/support/TempDir.h"
#include "tests/windowed/WindowedFixture.h"

namespace test {
namespace {

constexpr std::size_t kDrawCallBar = 400;
// The demo's frame length: the scene's start runs in few drawn frames.
constexpr double kFrame = 0.1;

class WindowedDrawCalls : public WindowedFixture {
protected:
    void SetUp() override {
        WindowedFixture::SetUp();
        if (HasFatalFailure()) return;
        test::StartFreshGame(dir.path());
        scenes::RegisterAll(engine);
        engine.RegisterScene(kEmpty, 9999, [](engine::Engine&) {});
        ready = true;
    }
    void TearDown() override {
        if (ready)
            engine.LoadSceneNow(kEmpty); // the scene's objects go while physics and the window are there
        game::GameController::ResetStaticFields();
        game::AudioController::ResetStaticFields();
        WindowedFixture::TearDown();
    }
    void Step(double seconds) {
        for (double t = 0; t < seconds; t += kFrame)
            window->StepFrame(engine, kFrame);
    }
    std::size_t LastFrameCalls() const {
        auto& gl = static_cast<engine::gl::GlRenderer&>(*renderer);
        return gl.SceneDrawCalls() + gl.InterfaceDrawCalls();
    }

    static constexpr const char* kEmpty = "DrawCallsEmpty";
    bool ready = false;
    TempDir dir;
    engine::PhysicsWorld physics{engine};
};

TEST_F(WindowedDrawCalls, TheDrivingSceneAtLowWithBothMirrorsStaysUnderTheBar) {
    // The menu's settings: one step off "Low" and back, as a player sets it.
    engine.LoadSceneNow("GamePlay");
    Step(0.2);
    auto* menu = engine.FindComponent<game::GamePlayUIController>();
    ASSERT_NE(menu, nullptr);
    menu->ChangeGraphics(-1);
    menu->ChangeGraphics(1);
    ASSERT_EQ(engine::prefs::PrefStore::Shared().GetString("Graphics"), "Low");
    ASSERT_EQ(renderer->quality().LevelName(), "Low");
    ASSERT_FALSE(renderer->quality().ShadowsEnabled());

    // Pakistan job 0 handed over as the menu's PLAY does, then the drive.
    app::WriteJobHandOff("Pakistan:0", game::GameContent());
    engine.LoadSceneNow("PlayMode");
    app::WriteTruckHandOff(game::GameContent());
    auto handedOver = [this] {
        auto* pc = engine.FindComponent<game::PlayController>();
        return pc && pc->PlayPanel && pc->PlayPanel->ActiveInHierarchy();
    };
    for (double t = 0; t < 15 && !handedOver(); t += kFrame)
        window->StepFrame(engine, kFrame);
    ASSERT_TRUE(handedOver()) << "the driving panel never took over";
    auto* pc = engine.FindComponent<game::PlayController>();
    for (int press = 0; press < 4 && pc->SideMirrorState != "Both"; ++press)
        pc->OnBtnClick("SideMirrors"); // the MIRRORS button: left, right, both
    ASSERT_EQ(pc->SideMirrorState, "Both");
    ASSERT_EQ(renderer->quality().LevelName(), "Low") << "the drive kept the preset";

    std::size_t most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        window->StepFrame(engine, kFrame);
        most = std::max(most, LastFrameCalls());
    }
    EXPECT_LT(most, kDrawCallBar);
    EXPECT_GT(most, 20u) << "the scene and its panel were drawn";
    RecordProperty("most_draw_calls", int(most));
    std::cout << "most draw calls in a frame: " << most << "\n";
}

} // namespace
} // namespace test
