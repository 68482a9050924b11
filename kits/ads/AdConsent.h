#pragma once
// What the player agreed to, as each mediation network wants to be told, and the content limits of
// every advert request. The house adverts shown here are the same either way; the values are kept so
// the game's consent choices can be checked.
#include <map>
#include <string>

namespace kits::ads {

enum class MediationNetwork { First, Second, Third };

struct NetworkConsent {
    std::map<std::string, bool, std::less<>> flags; // by the network's own key
    std::string consentTextVersion;                 // version of the consent text shown, if it asks
};

enum class ContentRating { General, ParentalGuidance, Teen, MatureAudience };

struct RequestConfiguration {
    ContentRating maxContentRating = ContentRating::General;
    bool childDirected = false;
    bool underAgeOfConsent = false;
};

} // namespace kits::ads
