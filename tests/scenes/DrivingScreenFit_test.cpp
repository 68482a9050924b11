// The driving screen and the tutorial's instruction panels fit the window: at the window sizes
// players use, for both control sides and every steering kind, each control lies on the screen and
// clear of the others, and a pop-up covers no control. Rectangles are worked out headless, in
// screen pixels, as the renderer draws them.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/drive/PlayController.h"
#include "game/services/AudioController.h"
#include "game/tutorial/BringOnFrontOrBack.h"
#include "game/tutorial/TruckTutorial.h"
#include "game/tutorial/TruckTutorialWalkThrough.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/tutorial/TruckTutorialScene.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using engine::Object;
using engine::UiRect;

struct Screen {
    const char* name;
    glm::vec2 pixels;
};
// The layout's own size, a common window, a narrow, squarer one and a long phone screen.
const Screen kScreens[] = {{"1920x1080", {1920, 1080}},
                           {"1280x720", {1280, 720}},
                           {"1024x768", {1024, 768}},
                           {"2400x1080", {2400, 1080}}};
const char* const kSides[] = {"Left", "Right"};
const char* const kKinds[] = {"Arrows", "Steering", "Tilt"};

constexpr float kSlack = 0.5f; // pixels: rounding, and edges that only touch

UiRect rectOf(const Object& o) {
    return o.GetComponent<engine::RectTransform>()->ScreenRect();
}

std::string pathOf(const Object& o) {
    std::string path = o.Name();
    for (const Object* p = o.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

bool isUnder(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

std::string describe(const UiRect& r) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.min.x, r.min.y, r.max.x, r.max.y);
}

// The boxes a player sees under `root`: each element that draws, except those stretched over their
// parent (captions, full-screen panels), which add no box of their own. With `shownOnly` false the
// hidden ones count too, as they are when shown.
std::vector<const Object*> boxesUnder(const Object& root, bool shownOnly) {
    std::vector<const Object*> out;
    for (const engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>(!shownOnly)) {
        const engine::RectTransform* r = g->Rect();
        if (!r || r->anchorMin != r->anchorMax) continue;
        out.push_back(&g->object());
    }
    return out;
}

void expectOnScreen(const std::vector<const Object*>& boxes, glm::vec2 screen) {
    for (const Object* o : boxes) {
        UiRect r = rectOf(*o);
        EXPECT_TRUE(r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= screen.x + kSlack &&
                    r.max.y <= screen.y + kSlack)
            << pathOf(*o) << " at " << describe(r) << " leaves the screen";
    }
}

// No box of `a` overlaps one of `b`, unless one holds the other (a caption on its button).
void expectApart(const std::vector<const Object*>& a, const std::vector<const Object*>& b) {
    for (const Object* x : a)
        for (const Object* y : b) {
            if (x >= y && &a == &b) continue; // each pair once within one set
            if (isUnder(*x, *y) || isUnder(*y, *x)) continue;
            EXPECT_FALSE(overlap(rectOf(*x), rectOf(*y)))
                << pathOf(*x) << " at " << describe(rectOf(*x)) << " overlaps " << pathOf(*y) << " at "
                << describe(rectOf(*y));
        }
}

// The controls on the panel as it starts fit and keep apart; each pop-up, shown in turn, fits and
// covers none of them.
void expectPanelFits(const Object& panel, const std::vector<engine::Ref<Object>>& popUps, glm::vec2 screen) {
    std::vector<const Object*> controls = boxesUnder(panel, true);
    ASSERT_GE(controls.size(), 15u); // the panel and its controls were found
    expectOnScreen(controls, screen);
    expectApart(controls, controls);
    for (const auto& popUp : popUps) {
        ASSERT_TRUE(popUp);
        SCOPED_TRACE(popUp->Name());
        std::vector<const Object*> shown = boxesUnder(*popUp, false);
        expectOnScreen(shown, screen);
        expectApart(shown, controls);
    }
}

class DrivingScreenFit : public test::GameControllerFixture {
protected:
    DrivingScreenFit() {
        if (!game::HasGameContent())
            game::SetGameContent(game::LoadContent(engine::files::AssetReader::Content()));
    }
    ~DrivingScreenFit() override { game::AudioController::ResetStaticFields(); }
};

TEST_F(DrivingScreenFit, EveryControlOfTheDrivingPanelFitsForEachWindowSideAndSteeringKind) {
    for (const Screen& screen : kScreens)
        for (const char* side : kSides)
            for (const char* kind : kKinds) {
                SCOPED_TRACE(fmt::format("{} {} {}", screen.name, side, kind));
                game::AudioController::ResetStaticFields();
                Prefs().SetString("ControlSide", side);
                engine::Engine e;
                engine::UiSystem::Of(e).SetScreenSize(screen.pixels);
                e.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
                auto& pc = e.CreateObject("PlayController").AddComponent<game::PlayController>();
                scenes::BuildDrivingPanel(e, pc);
                pc.SetVehicleControl(kind);
                pc.ApplyStoredControls();
                expectPanelFits(*pc.PlayPanel,
                                {pc.SpeedChangeHolder, pc.PlayerListPopUp, pc.SideMirrorLeft,
                                 pc.SideMirrorRight, pc.EngineArrowIndicator,
                                 engine::Ref<Object>(pc.Camera360->object())},
                                screen.pixels);
                // The control selector of the pause panel.
                pc.PausePanel->SetActive(true);
                pc.PauseJobDescriptionSection->SetActive(false);
                pc.ControlSideSection->SetActive(true);
                std::vector<const Object*> pause = boxesUnder(*pc.PausePanel, true);
                expectOnScreen(pause, screen.pixels);
                expectApart(pause, pause);
            }
}

class TutorialScreenFit : public DrivingScreenFit {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // The tutorial scene at that window size, loaded and showing its first instruction panel.
    void Open(glm::vec2 screen) {
        game::AudioController::ResetStaticFields();
        physics.reset();
        e.reset();
        e = std::make_unique<engine::Engine>();
        physics = std::make_unique<engine::PhysicsWorld>(*e);
        engine::UiSystem::Of(*e).SetScreenSize(screen);
        e->RegisterScene("PlayTutorial", 3, scenes::BuildTruckTutorial);
        e->LoadSceneNow("PlayTutorial");
        for (int i = 0; i < 150; ++i) // the loading takes about 1.8 s
            e->Frame(kFrame);
        tutorial = e->FindComponent<game::TruckTutorial>();
        walk = e->FindComponent<game::TruckTutorialWalkThrough>();
        ASSERT_TRUE(tutorial && walk);
        ASSERT_TRUE(tutorial->TempInstructionsHolder->ActiveInHierarchy());
    }
    void TearDown() override {
        physics.reset();
        e.reset();
    }

    std::unique_ptr<engine::Engine> e;
    std::unique_ptr<engine::PhysicsWorld> physics;
    game::TruckTutorial* tutorial = nullptr;
    game::TruckTutorialWalkThrough* walk = nullptr;
};

TEST_F(TutorialScreenFit, EachInstructionPanelFitsAndLeavesTheControlsItLiftsInViewWhereTheyWere) {
    for (const Screen& screen : kScreens)
        for (const char* side : kSides) {
            SCOPED_TRACE(fmt::format("{} {}", screen.name, side));
            Prefs().SetString("ControlSide", side);
            Open(screen.pixels);
            if (HasFatalFailure()) return;
            ASSERT_EQ(walk->Instructions.size(), 15u);
            for (std::size_t i = 0; i < walk->Instructions.size(); ++i) {
                Object& card = *walk->Instructions.at(i);
                SCOPED_TRACE(card.Name());
                ASSERT_TRUE(card.ActiveInHierarchy());
                std::vector<const Object*> lifted;
                for (const auto& element : card.GetComponent<game::BringOnFrontOrBack>()->Elements) {
                    ASSERT_TRUE(element);
                    EXPECT_TRUE(isUnder(*element, *tutorial->TempInstructionsHolder)) << element->Name();
                    for (const Object* box : boxesUnder(*element, false))
                        lifted.push_back(box);
                }
                ASSERT_FALSE(lifted.empty());
                std::vector<const Object*> panel = boxesUnder(card, true);
                expectOnScreen(panel, screen.pixels);
                expectOnScreen(lifted, screen.pixels);
                expectApart(panel, lifted);
                // Lifted onto the overlay, each element is drawn where it is on the driving panel.
                std::vector<UiRect> above;
                for (const Object* box : lifted)
                    above.push_back(rectOf(*box));
                walk->SetInstruction();
                for (std::size_t k = 0; k < lifted.size(); ++k) {
                    UiRect back = rectOf(*lifted.at(k));
                    EXPECT_NEAR(back.min.x, above.at(k).min.x, kSlack) << pathOf(*lifted.at(k));
                    EXPECT_NEAR(back.min.y, above.at(k).min.y, kSlack) << pathOf(*lifted.at(k));
                }
            }
            // Finished: the whole panel, with LET'S GO, and each of its pop-ups.
            ASSERT_TRUE(tutorial->LetsGo->ActiveInHierarchy());
            expectPanelFits(*tutorial->PlayPanel,
                            {tutorial->SpeedChangeHolder, tutorial->PlayerListPopUp, tutorial->SideMirrorLeft,
                             tutorial->SideMirrorRight, tutorial->WeatherPopUp,
                             engine::Ref<Object>(tutorial->Camera360->object())},
                            screen.pixels);
        }
}

} // namespace
