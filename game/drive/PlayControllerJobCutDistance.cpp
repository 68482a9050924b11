// Cutting the distance: after four minutes coupled the player may watch an advert to be moved to the
// destination country's entry point, without the traffic.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/drive/TrailerScript.h"
#include "game/services/AdsManager.h"
#include "game/world/JobDetails.h"
#include "kits/vehicle/VehicleController.h"

namespace game {

using namespace drive;

// Opening the cut-distance panel freezes the game clock and closing it sets the scale back to 1.
// CutDistanceOrNot then handles the advert's outcome: on success it removes the traffic, closes
// the panel, and moves the truck if an entry point is found. Either way its own notice panel is
// hidden at the end.
void PlayController::cutDownDistancePopUp(bool on) {
    Click();
    Show(CutDownDistancePopUp, on);
    engine().clock().SetTimeScale(on ? 0 : 1);
}

engine::Routine PlayController::CutDistanceOrNot(bool IsCut) {
    Show(CuttingDistancePanel, true);
    if (IsCut) {
        if (engine::Object* traffic = TrafficIns.get()) engine().Destroy(*traffic);
        OnBtnClick("CutDownDistancePopUpOff");
        const JobDetails* job = Job ? Job->GetComponent<JobDetails>() : nullptr;
        // The node's name is the country's member name plus "Pos", so a member called Abc looks
        // for "AbcPos". Without a job the name stays empty and the search is skipped.
        std::string entry = job ? std::string(MemberName(job->toCountry).value_or("")) + "Pos" : "";
        engine::Object* node = CutDistanceTruckPositions && !entry.empty()
                                   ? CutDistanceTruckPositions->FindChild(entry)
                                   : nullptr;
        if (node) {
            if (kits::vehicle::VehicleController* v = vehicle()) {
                engine::Object& truck = v->object();
                truck.SetPosition(node->Position());
                truck.SetLocalRotation(node->LocalRotation());
                // Trailers below the truck get the identity rotation (glm takes w first), so they
                // line up with their parent instead of keeping the angle they had before the move.
                for (auto* trailer : truck.GetComponentsInChildren<TrailerScript>())
                    trailer->object().SetLocalRotation(glm::quat(1, 0, 0, 0));
            }
            setText(CuttingDistanceText, "REDUCING DISTANCE & CONFIGURING TRUCK POSTION");
            Sfx("Achievement");
            Show(CutDownDistanceBtn, false);
            AdsManager::Instance().RewardedAdFor = "";
            NullCurrentCountry(playerTrigger);
        } else {
            engine::log::Error("PlayController: no cut-distance entry point \"{}\"", entry);
        }
    } else {
        Sfx("Error");
        setText(CuttingDistanceText, "AD SKIPPED OR NOT AVAILABLE");
    }
    // Real time is needed because a skipped advert leaves the panel open with the game clock at
    // zero, where a scaled wait would not end.
    co_await engine::WaitRealtime{1};
    if (IsCut) OnBtnClick("CutDownDistancePopUpOff");
    co_await engine::WaitRealtime{1};
    Show(CuttingDistancePanel, false);
}

} // namespace game
