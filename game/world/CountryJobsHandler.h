#pragma once
// One country's job panel in the menu: completed marks and rewards on the job buttons, the tap on a
// job (selection, map pins, the job hand-off into the game controller) and whether the play button
// shows the job as unlocked.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GamePlayUIController;

class CountryJobsHandler : public engine::Component {
public:
    engine::Ref<GamePlayUIController> _GamePlayUIController;
    std::vector<engine::Ref<engine::Object>> Locations;
    std::string MyCountryName;
    engine::Ref<engine::Object> JobsButtonsHolder;
    engine::Ref<engine::Object> LetsPlayBtnObj;
    std::vector<bool> MyJobsStatus;
    std::int32_t CurrentJobSelected = 0;

    void SetupStart();
    void CountryJob(std::int32_t JobIndex);

    void OnCreate() override;

private:
    engine::Object& jobButton(std::int32_t index) const;
    bool completed(std::int32_t index) const;
    // The destination country string of job `index` of this country; empty when it has none.
    std::string destinationOf(std::int32_t index) const;
    void showPins(const std::string& country, bool shown);
};

} // namespace game
