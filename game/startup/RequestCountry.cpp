#include "game/startup/RequestCountry.h"

#include "game/services/AnalyticsManager.h"

namespace game {
namespace {

constexpr engine::Color kSentColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void RequestCountry::GetCountryName(std::string countryname) {
    RequestCountryFieldText->text = std::move(countryname);
    submitBtn->SetInteractable(true);
    SubmitBtnText->color = engine::colors::White;
}

void RequestCountry::SubmitCountry() {
    AnalyticsManager::Instance().RequestCountry(RequestCountryFieldText->text);
    // One choice is sent once; choosing a country again allows the next.
    submitBtn->SetInteractable(false);
    SubmitBtnText->color = kSentColor;
}

} // namespace game
