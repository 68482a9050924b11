/*
 * Hands the stored privacy answer to the ads manager, where nothing but the exact text "Yes"
 * counts as consent.
 */
#include "scenes/menu/DirectStartServices.h"

#include "engine/prefs/PrefStore.h"
#include "game/services/AdsManager.h"

namespace scenes::menu {

void DirectStartServices::OnStart() {
    game::AdsManager& ads = game::AdsManager::Instance();
    if (!ads.Service() || ads.Service()->Started()) return;
    ads.InitializeAdSdk(engine::prefs::PrefStore::Shared().GetString("IsPrivacyAccepted") == "Yes");
}

} // namespace scenes::menu
