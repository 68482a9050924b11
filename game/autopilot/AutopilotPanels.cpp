// The driving screen's panels as the autopilot answers them: the toll, the fuel panel, the engine and
// the seat belt, and the complete panel at the end.
#include "game/autopilot/Autopilot.h"
#include "game/autopilot/AutopilotShared.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text.h"
#include "game/autopilot/GroundPath.h"
#include "game/autopilot/ScreenButtons.h"
#include "game/drive/PlayController.h"
#include "game/drive/TrailerAttach.h"
#include "game/drive/TrailerScript.h"
#include "game/state/GameController.h"
#include "game/world/FinalPoint.h"
#include "game/world/FromCountry.h"
#include "game/world/GameContent.h"
#include "game/world/JobDetails.h"
#include "game/world/ToCountry.h"
#include "game/world/TruckAndTrailerPosition.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/traffic/TrafficObstacles.h"
#include "kits/vehicle/PlayerVehicles.h"
#include "kits/vehicle/VehicleController.h"

namespace game::autopilot {

using kits::vehicle::VehicleController;
using namespace detail;

// Answers at most one thing per call, in a fixed order: toll, fuel, stopped engine, seat belt. A
// shown panel ends the call even when its press fails, so nothing further down is pressed behind
// it. All presses share lastPress_, which keeps them half a second apart; a failed press leaves it
// alone and is tried again on the next call.
void Autopilot::reactToPanels() {
    PlayController* pc = controller();
    VehicleController* v = vehicle();
    if (!pc || !v) return;
    double t = now(engine());
    if (t - lastPress_ < kPressEvery) return;
    // The gold is read from the record, so only when a panel asks for it.
    auto gold = [] {
        GameController* game = GameController::Live();
        return game ? game->GetTotalCash() : 0;
    };
    // paidAt_ keeps the toll from being paid twice while the panel is still up after the press.
    if (panelShown(pc->TollGatePopUp) && paidAt_ < 0) {
        // With no live game the gold reads as 0, which ends here as well.
        if (int have = gold(); have < kTollGold) {
            giveUp(fmt::format("not enough gold for the toll: {} gold, {} needed", have, kTollGold));
            return;
        }
        if (PressCommand(engine(), "TollGateTaxGold")) {
            lastPress_ = t;
            paidAt_ = t;
            ++tollsPaid_;
            engine::log::Info("autopilot: paid the toll at {}", whereNow());
        }
        return;
    }
    if (panelShown(pc->FuelPopUp)) {
        // A station the route only passes by is no reason to pay for a few litres.
        bool full = v->fuelTank.level >= v->fuelTank.capacity - 0.5f;
        // Three reasons to buy: an empty tank, one below half, or a fuel station as the next
        // planned stop. With a capacity of 100, a level of 49 is filled anywhere, while 60 is
        // filled only at a planned station.
        bool wanted = v->fuelTank.Empty() || v->fuelTank.level < kTopUpBelow * v->fuelTank.capacity ||
                      (plan_ && nextStop_ < plan_->stops.size() &&
                       plan_->stops.at(nextStop_).kind == StopKind::FuelStation);
        // Stays 0 when no fuel is wanted, so the record is not read for a panel that will just be
        // closed.
        int have = full || !wanted ? 0 : gold();
        if (!full && wanted && have >= pc->ReFillFuelTankAmount) {
            if (PressCommand(engine(), "RefillFuelTank")) {
                lastPress_ = t;
                ++refuels_;
                engine::log::Info("autopilot: filled the tank at {}", whereNow());
            }
        } else if (v->fuelTank.Empty()) {
            // Too little gold is fatal only with an empty tank; with fuel left the panel is closed
            // and the drive goes on.
            giveUp(fmt::format("the tank is empty and {} gold does not pay the {} a refill costs", have,
                               pc->ReFillFuelTankAmount));
        } else if (PressCommand(engine(), "CloseFuelPopUp")) {
            lastPress_ = t;
        }
        return;
    }
    // An engine that is already cranking is left alone, since the same command also stops it.
    if (phase_ != Phase::Starting && !v->EngineRunning() && !v->EngineStarting() && !v->fuelTank.Empty()) {
        // The engine stopped (an empty tank, now filled): start it again.
        if (PressCommand(engine(), "EngineStartOrStop")) lastPress_ = t;
        return;
    }
    if (engineRunning() && !pc->IsSeatBeltFastened && PressCommand(engine(), "SeatBelt")) lastPress_ = t;
}

// Delivery is announced once, but the panel may appear later, so its rows are looked for on every
// call until they have been copied. A plan must hold at least one stop here, because the last one
// names the place.
void Autopilot::watchDelivery() {
    PlayController* pc = controller();
    if (!pc || !pc->isgamecompleted) return;
    if (phase_ != Phase::Delivered) {
        phase_ = Phase::Delivered;
        message_ = fmt::format("delivered at {}",
                               plan_ ? plan_->stops.back().where : std::string("the final point"));
        engine::log::Info("autopilot: {}", message_);
    }
    if (!complete_ && panelShown(pc->CompletePanel)) {
        auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->text : std::string(); };
        // A missing text gives an empty row. The rows are kept as first seen and not read again.
        complete_ = CompleteRows{text(pc->GoldRewardedText), text(pc->RecklessDeductionText),
                                 text(pc->OnTimeBonusText), text(pc->TotalJobGoldText)};
    }
}

} // namespace game::autopilot
