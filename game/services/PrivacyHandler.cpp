/*
 * On start, binds the button on its own object to the shared AdsManager's policy call; without a
 * button it does nothing.
 */
#include "game/services/PrivacyHandler.h"

#include "game/services/AdsManager.h"

namespace game {

void PrivacyHandler::OnStart() {
    PrivacyPolicyBtn = GetComponent<engine::Button>();
    if (!PrivacyPolicyBtn) return;
    PrivacyPolicyBtn->AddBinding("AdsManager", "ShowPrivacyPolicy", "",
                                 [] { AdsManager::Instance().ShowPrivacyPolicy(); });
}

} // namespace game
