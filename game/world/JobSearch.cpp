/*
 * Plays the job search as a chain of timed steps. Enabling the component clears the last pin, arms
 * the pin of GameController::JobCountry with its image still hidden, and schedules the search
 * area. A trigger contact then reveals the image of the object that was met, and a second delayed
 * call shows the button and deactivates this object.
 */
#include "game/world/JobSearch.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"
#include "game/services/AudioController.h"
#include "game/state/GameController.h"

namespace game {

namespace {
constexpr double kFoundDelay = 1.0;
} // namespace

void JobSearch::setPin(std::size_t index, bool collider, bool image, bool active) {
    engine::Object& pin = *Countries.at(index);
    if (auto* c = pin.GetComponent<engine::Collider2D>()) c->SetEnabled(collider);
    if (auto* i = pin.GetComponent<engine::Image>()) i->SetEnabled(image);
    pin.SetActive(active);
}

void JobSearch::setSearchArea(bool enabled) {
    if (auto* area = GetComponent<engine::PolygonCollider2D>()) area->SetEnabled(enabled);
}

void JobSearch::OnEnable() {
    // Clears the pin of the last run while number still holds its index. If no name matches below,
    // number keeps its value and the same pin is armed again.
    setPin(std::size_t(number), false, false, false);
    setSearchArea(false);
    for (std::size_t i = 0; i < Countries.size(); ++i)
        if (Countries.at(i) && Countries.at(i)->Name() == GameController::JobCountry)
            number = std::int32_t(i);
    setPin(std::size_t(number), true, false, true);
    double delay = engine().random().Range(2, 4);
    CallLater("SearchArea", delay, [this] { setSearchArea(true); });
    if (JobTaken) JobTaken->SetActive(false);
}

void JobSearch::OnTriggerEnter2D(engine::Collider2D& other) {
    // Switched off at once, so the area meets no further pin while the delay runs.
    setSearchArea(false);
    if (auto* image = other.object().GetComponent<engine::Image>()) image->SetEnabled(true);
    CallLater("JobFound", kFoundDelay, [this] {
        AudioController::Instance().PlaySFX("Achievement");
        if (JobTaken) JobTaken->SetActive(true);
        object().SetActive(false);
    });
}

} // namespace game
