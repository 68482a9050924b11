/*
 * Drives the country request form through choosing, sending and choosing again, then reads what
 * reached the analytics file. A choice fills the field and enables the button; sending disables
 * and greys it until the next choice.
 */
#include "game/startup/RequestCountry.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/game/startup/StartupFixture.h"

namespace {

using game::RequestCountry;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct RequestCountryTest : test::StartupFixture {
    RequestCountry& MakeForm() {
        // The service has to exist and report itself usable before the form sends anything, hence
        // the short run.
        game::AnalyticsManager::Instance();
        Run(0.1); // the analytics service says it is usable
        auto& form = engine.CreateObject("RequestCountryPanel").AddComponent<RequestCountry>();
        form.RequestCountryFieldText = Label("RequestCountryFieldText");
        form.submitBtn = Button("submitBtn");
        // Starts disabled and grey, so a choice has a visible change to make.
        form.submitBtn->SetInteractable(false);
        form.SubmitBtnText = Label("SubmitBtnText", "SUBMIT");
        form.SubmitBtnText->color = kGrey;
        return form;
    }
    // Reads one JSON object per line and keeps the event names in file order. A missing file gives
    // an empty list; a malformed line or one without an event throws and fails the test.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return names;
    }
};

TEST_F(RequestCountryTest, AChoiceIsSentOnceAndALongNameArrivesCutToFifteenCharacters) {
    auto& form = MakeForm();
    form.GetCountryName("UnitedArabEmirates");
    EXPECT_EQ(form.RequestCountryFieldText->text, "UnitedArabEmirates");
    EXPECT_TRUE(form.submitBtn->Interactable());
    EXPECT_EQ(form.SubmitBtnText->color, engine::colors::White);

    form.SubmitCountry();
    EXPECT_FALSE(form.submitBtn->Interactable());
    EXPECT_EQ(form.SubmitBtnText->color, kGrey);

    form.GetCountryName("Oman"); // choosing again allows the next one
    EXPECT_TRUE(form.submitBtn->Interactable());
    form.SubmitCountry();
    // Only the event name is cut: the field still showed all 18 characters of the first choice.
    // Oman, with 4, goes through whole.
    EXPECT_EQ(Events(), (std::vector<std::string>{"most_requested_countries_UnitedArabEmira",
                                                  "most_requested_countries_Oman"}));
    EXPECT_EQ(Events().front().size(), 40u); // a 25-character prefix and 15 of the name
}

} // namespace
