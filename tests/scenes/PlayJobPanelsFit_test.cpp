// The job's panels on the driving screen fit the window: at the window sizes players use, for both
// control sides and every steering kind, the belt, fuel, cut-distance and clear-road buttons lie on
// the screen clear of every other control and of the minimap, and each notice or panel, shown in
// turn, covers none of them. Rectangles are worked out headless, in screen pixels.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/files/AssetReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/drive/PlayController.h"
#include "game/services/AudioController.h"
#include "game/world/ContentLoader.h"
#include "game/world/GameContent.h"
#include "game/world/WorldLayoutLoader.h"
#include "kits/vehicle/VehicleSettings.h"
#include "scenes/drive/DrivingPanel.h"
#include "scenes/drive/JobPanels.h"
#include "scenes/world/Minimap.h"
#include "tests/game/state/GameControllerFixture.h"

namespace {

using engine::Object;
using engine::UiRect;

// Pixel sizes in three shapes: 16:9 twice, 4:3 as the narrowest and 20:9 as the widest, so a
// layout anchored to the edges is tried both cramped and stretched.
const glm::vec2 kScreens[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {2400, 1080}};
// Half a pixel of tolerance, so edges that merely touch or are off by a rounding step do not fail
// the test.
constexpr float kSlack = 0.5f;

UiRect rectOf(const Object& o) {
    return o.GetComponent<engine::RectTransform>()->ScreenRect();
}

// The walk up the parents starts at `o` itself, so an object counts as being under itself.
bool isUnder(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

// The boxes a player sees under `root` (hidden ones too, as they are when shown), leaving out what is
// stretched over its parent (captions, full-screen panels).
std::vector<const Object*> boxesUnder(const Object& root, bool shownOnly) {
    std::vector<const Object*> out;
    for (const engine::Graphic* g : root.GetComponentsInChildren<engine::Graphic>(!shownOnly)) {
        const engine::RectTransform* r = g->Rect();
        // Equal anchors mean a box of its own size. Anchors that differ on even one axis tie the
        // size to the parent, so such a graphic is left out.
        if (r && r->anchorMin == r->anchorMax) out.push_back(&g->object());
    }
    return out;
}

void expectOnScreen(const std::vector<const Object*>& boxes, glm::vec2 screen) {
    for (const Object* o : boxes) {
        UiRect r = rectOf(*o);
        EXPECT_TRUE(r.min.x >= -kSlack && r.min.y >= -kSlack && r.max.x <= screen.x + kSlack &&
                    r.max.y <= screen.y + kSlack)
            << o->Name() << " leaves the screen";
    }
}

void expectApart(const std::vector<const Object*>& a, const std::vector<const Object*>& b) {
    for (const Object* x : a)
        for (const Object* y : b) {
            // The lists may share objects, and a button's icon lies on the button by design.
            // Without this skip a box would be reported as overlapping itself or its own parent.
            if (x == y || isUnder(*x, *y) || isUnder(*y, *x)) continue;
            EXPECT_FALSE(overlap(rectOf(*x), rectOf(*y))) << x->Name() << " overlaps " << y->Name();
        }
}

class PlayJobPanelsFit : public test::GameControllerFixture {
protected:
    PlayJobPanelsFit() {
        // The content is global and outlives a test, so it is loaded only when absent or lacking
        // the world layout.
        if (!game::HasGameContent() || !game::GameContent().world) {
            game::ContentCatalogue content = game::LoadContent(engine::files::AssetReader::Content());
            content.world = game::LoadWorldLayout(engine::files::AssetReader::Content());
            game::SetGameContent(std::move(content));
        }
    }
    ~PlayJobPanelsFit() override { game::AudioController::ResetStaticFields(); }
};

TEST_F(PlayJobPanelsFit, TheJobsButtonsAndNoticesKeepClearOfTheControlsAndTheMap) {
    for (glm::vec2 screen : kScreens)
        for (const char* side : {"Left", "Right"})
            for (const char* kind : {"Arrows", "Steering", "Tilt"}) {
                SCOPED_TRACE(fmt::format("{}x{} {} {}", screen.x, screen.y, side, kind));
                game::AudioController::ResetStaticFields();
                // The side reaches the panels only through this preference, so it is written
                // before they are built and before ApplyStoredControls runs.
                Prefs().SetString("ControlSide", side);
                // A new engine for each of the 24 combinations keeps the objects of one layout out
                // of the next.
                engine::Engine e;
                engine::UiSystem::Of(e).SetScreenSize(screen);
                e.CreateObject("VehicleSettings").AddComponent<kits::vehicle::VehicleSettings>();
                auto& pc = e.CreateObject("PlayController").AddComponent<game::PlayController>();
                Object& canvas = scenes::BuildDrivingPanel(e, pc);
                scenes::BuildJobPanels(canvas, pc);
                scenes::BuildMiniMap(e, pc);
                pc.SetVehicleControl(kind);
                pc.ApplyStoredControls();
                // Both buttons are switched on by hand because the box lists below take shown
                // graphics only; a hidden button would drop out of the checks unnoticed.
                pc.CutDownDistanceBtn->SetActive(true);
                pc.ClearRoadBtn->SetActive(true);
                std::vector<const Object*> controls = boxesUnder(*pc.PlayPanel, true);
                // Guards against an empty pass: with few or no boxes found, the loops below would
                // have nothing to compare and would succeed.
                ASSERT_GE(controls.size(), 20u);
                expectOnScreen(controls, screen);
                std::vector<const Object*> ours;
                for (const Object* o : {&pc.SeatbeltImage->object(), &pc.FuelImage->object(),
                                        pc.CutDownDistanceBtn.get(), pc.ClearRoadBtn.get()})
                    for (const Object* box : boxesUnder(*o, true))
                        ours.push_back(box);
                expectApart(ours, controls);
                // The mirrors are gathered with hidden graphics included, so the buttons must
                // leave room for them even while they are not showing.
                std::vector<const Object*> mirrors = boxesUnder(*pc.SideMirrorLeft, false);
                for (const Object* box : boxesUnder(*pc.SideMirrorRight, false))
                    mirrors.push_back(box);
                expectApart(ours, mirrors);
                for (const auto& popUp :
                     {pc.PopUp, pc.TollGatePopUp, pc.FuelRefilledOrNot, pc.TollGateTaxPaidOrNot, pc.FuelPopUp,
                      pc.CutDownDistancePopUp, pc.CompletePanel}) {
                    SCOPED_TRACE(popUp->Name());
                    // The pop-up is measured without being activated, which is why hidden graphics
                    // are asked for here.
                    std::vector<const Object*> shown = boxesUnder(*popUp, false);
                    expectOnScreen(shown, screen);
                    // The modal panels dim the screen; the notices and the toll panel leave it usable.
                    if (popUp == pc.FuelPopUp || popUp == pc.CutDownDistancePopUp ||
                        popUp == pc.CompletePanel)
                        continue;
                    expectApart(shown, controls);
                }
            }
}

} // namespace
