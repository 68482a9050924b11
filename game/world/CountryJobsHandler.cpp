/*
 * Runs one country's job buttons in the menu. OnCreate stores a first unlock flag, SetupStart
 * loads the completion flags and disables finished jobs, and CountryJob moves the selection,
 * publishes the job in GameController's static fields and updates the map pins and play button.
 * SetupStart has to come first, because CountryJob relies on its flags to leave finished jobs
 * disabled. One index serves for the button, the job record and the completion flag.
 */
#include "game/world/CountryJobsHandler.h"

#include <fmt/format.h>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/menu/GamePlayUIController.h"
#include "game/state/GameController.h"
#include "game/world/ToCountry.h"

namespace game {

namespace {

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

// Job 0 of Pakistan gives "Pakistan_CargoJob_0_IsUnlocked". Flags already stored are found only by
// this exact form.
std::string unlockKey(const std::string& country, std::int32_t index) {
    return fmt::format("{}_CargoJob_{}_IsUnlocked", country, index);
}

void setOutlines(engine::Object& button, bool enabled) {
    for (const char* part : {"JobImageP", "JobDetails"})
        if (engine::Object* o = button.FindChild(part))
            if (auto* outline = o->GetComponent<engine::Outline>()) outline->SetEnabled(enabled);
}

void setInteractable(engine::Object& button, bool interactable) {
    if (auto* b = button.GetComponent<engine::Button>()) b->SetInteractable(interactable);
}

// A missing label or text component gives an empty string, so the caller needs no test.
std::string detailText(engine::Object& button, std::string_view label) {
    engine::Object* o = button.FindChild(fmt::format("JobDetails/{}", label));
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void setPinText(engine::Object& pin, std::string text) {
    if (auto* label = pin.GetComponentInChildren<engine::Text>(true)) label->text = std::move(text);
}

} // namespace

void CountryJobsHandler::OnCreate() {
    std::string key = unlockKey(MyCountryName, 0);
    // Job 0 starts unlocked, but a value already stored is kept.
    if (!prefs().HasKey(key)) prefs().SetString(key, "Yes");
}

// The index is not checked here, so it must belong to an existing button.
engine::Object& CountryJobsHandler::jobButton(std::int32_t index) const {
    return JobsButtonsHolder->Child(std::size_t(index));
}

// An index outside the list counts as not completed, which holds for every job until SetupStart
// fills the list.
bool CountryJobsHandler::completed(std::int32_t index) const {
    return index >= 0 && std::size_t(index) < MyJobsStatus.size() && MyJobsStatus.at(std::size_t(index));
}

// Empty without a job list; with one, the index must be in range or at() throws.
std::string CountryJobsHandler::destinationOf(std::int32_t index) const {
    const std::vector<JobRecord>* jobs =
        _GamePlayUIController ? _GamePlayUIController->JobsOf(MyCountryName) : nullptr;
    if (!jobs) return {};
    return std::string(MemberName(jobs->at(std::size_t(index)).toCountry).value_or(""));
}

void CountryJobsHandler::showPins(const std::string& country, bool shown) {
    for (const auto& pin : Locations)
        if (pin && pin->Name() == country) pin->SetActive(shown);
}

void CountryJobsHandler::SetupStart() {
    MyJobsStatus =
        GameController::Instance().GetThisCountryJobsStatus(MyCountryName).value_or(std::vector<bool>{});
    const std::vector<JobRecord>* jobs =
        _GamePlayUIController ? _GamePlayUIController->JobsOf(MyCountryName) : nullptr;
    for (std::size_t i = 0; i < MyJobsStatus.size(); ++i) {
        engine::Object& button = jobButton(std::int32_t(i));
        if (MyJobsStatus.at(i)) {
            setInteractable(button, false);
            if (engine::Object* badge = button.FindChild("Completed")) badge->SetActive(true);
        }
        // Completion shows even without job records; only the reward text needs them. The records
        // must then be at least as many as the flags.
        if (!jobs) continue;
        if (engine::Object* reward = button.FindChild("JobDetails/RewardText"))
            if (auto* text = reward->GetComponent<engine::Text>())
                text->text = std::to_string(jobs->at(i).ThisJobReward);
    }
}

void CountryJobsHandler::CountryJob(std::int32_t JobIndex) {
    // A finished job must not become clickable again, so the old selection is released only if it
    // is not completed. Releasing it before the new one is set also means that choosing the same
    // job twice leaves it disabled and outlined.
    if (!completed(CurrentJobSelected)) {
        engine::Object& previous = jobButton(CurrentJobSelected);
        setInteractable(previous, true);
        setOutlines(previous, false);
        showPins(destinationOf(CurrentJobSelected), false);
    }
    CurrentJobSelected = JobIndex;
    GameController::JobCountry = MyCountryName;
    GameController::CountryJobNumberIndex = JobIndex;
    engine::Object& button = jobButton(JobIndex);
    setInteractable(button, false);
    setOutlines(button, true);
    // These texts come from the button's labels, while the reward and destination below come from
    // the job record.
    GameController::JobTitle = detailText(button, "JobText");
    GameController::FromCountryLocal = detailText(button, "CountryFromText");
    GameController::ToCountryLocal = detailText(button, "CountryToText");
    GameController::DistanceBtwCountries = detailText(button, "DistanceText");
    std::string destination = destinationOf(JobIndex);
    if (const auto* jobs = _GamePlayUIController ? _GamePlayUIController->JobsOf(MyCountryName) : nullptr) {
        GameController::JobRewardAmount = jobs->at(std::size_t(JobIndex)).ThisJobReward;
        GameController::ToCountry = destination;
    }
    // Shown after the old destination was hidden, so two jobs in a row to the same country leave
    // its pin visible.
    showPins(destination, true);
    for (const auto& pin : Locations) {
        if (!pin) continue;
        if (pin->Name() == MyCountryName) pin->SetActive(true);
        // Hidden pins are labelled FINISH too; visibility picks out the destination.
        setPinText(*pin, pin->Name() == MyCountryName ? "START" : "FINISH");
    }
    std::string key = unlockKey(MyCountryName, JobIndex);
    // A job chosen for the first time is stored as locked, while the "Yes" that OnCreate gave job
    // 0 stays.
    if (!prefs().HasKey(key)) prefs().SetString(key, "No");
    // Any stored text other than "Yes" counts as locked.
    bool unlocked = prefs().GetString(key) == "Yes";
    if (LetsPlayBtnObj) {
        if (engine::Object* u = LetsPlayBtnObj->FindChild("Unlocked")) u->SetActive(unlocked);
        if (engine::Object* l = LetsPlayBtnObj->FindChild("Locked")) l->SetActive(!unlocked);
    }
}

} // namespace game
