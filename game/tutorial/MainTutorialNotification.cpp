/*
 * Fills in missing first-steps preferences when the component is created, then activates the badge
 * whose name equals the stored step.
 */
#include "game/tutorial/MainTutorialNotification.h"

#include "engine/prefs/PrefStore.h"

namespace game {

void MainTutorialNotification::OnCreate() {
    auto& prefs = engine::prefs::PrefStore::Shared();
    const std::pair<const char*, const char*> defaults[] = {{"CurrentNoti", "TruckUpgrade"},
                                                            {"IsTruckUpgradeDone", "No"},
                                                            {"IsSettingDone", "No"},
                                                            {"IsFeedbackDone", "No"}};
    // Existing values are kept, so progress survives. This must precede the read below, which then
    // yields "TruckUpgrade" on a first run.
    for (auto [key, value] : defaults)
        if (!prefs.HasKey(key)) prefs.SetString(key, value);
    std::string step = prefs.GetString("CurrentNoti");
    const std::pair<const char*, const engine::Ref<engine::Object>*> badges[] = {
        {"TruckUpgrade", &TruckNoti}, {"Settings", &SettingNoti}, {"Feedback", &FeedbackNoti}};
    // An unknown step activates no badge.
    for (auto [name, badge] : badges)
        if (step == name && *badge) (*badge)->SetActive(true);
}

} // namespace game
