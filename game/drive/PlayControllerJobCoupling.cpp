// Coupling starts the job: the route on the minimap, the delivery point, and the cut-distance timer.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/drive/JobWorldLinks.h"
#include "game/drive/PlayController.h"
#include "game/drive/PlayControllerUi.h"
#include "game/world/JobDetails.h"

namespace game {

using namespace drive;

// Coupling stores the trailer's body, reveals the route and the delivery point, then marks the
// trailer as attached and resets the camera to 0. All of this happens in one go without a wait;
// only the separately started CutDownBtnCo lingers, to reveal the cut-distance button later.
engine::Routine PlayController::OnTrailerAttached(engine::Ref<engine::Rigidbody> trailerrigibody) {
    TrailerRigidBody = trailerrigibody;
    if (engine::Object* minimap = engine().FindWithTag("MiniMapDestination"))
        if (minimap->ChildCount() > 0) minimap->Child(0).SetActive(true);
    ShowDestinationRoute(Job.get());
    const JobDetails* job = Job ? Job->GetComponent<JobDetails>() : nullptr;
    if (job && FinalPoints) {
        // The member's name must equal a child's name under FinalPoints; a value without a name
        // becomes an empty string.
        std::string point(MemberName(job->finalPoint).value_or(""));
        if (engine::Object* finish = FinalPoints->FindChild(point))
            finish->SetActive(true);
        else
            engine::log::Error("PlayController: no delivery point \"{}\"", point);
    }
    StartRoutine("CutDownBtnCo", CutDownBtnCo());
    IsTrailerAttached = true;
    ChangeCamera(0);
    // Nothing is awaited, so this statement is what makes the function a coroutine.
    co_return;
}

engine::Routine PlayController::CutDownBtnCo() {
    co_await engine::WaitSeconds{kCutDistanceAfter};
    Show(CutDownDistanceBtn, true);
}

} // namespace game
