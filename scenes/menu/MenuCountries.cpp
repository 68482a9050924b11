// The country map with its confirm button, the job search and the job lists of the nine countries.
#include <fmt/format.h>

#include "engine/ui/Outline.h"
#include "engine/ui/PolygonCollider2D.h"
#include "engine/ui/RectCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/world/Countries.h"
#include "game/world/CountryJobsHandler.h"
#include "game/world/GameContent.h"
#include "game/world/JobSearch.h"
#include "scenes/menu/MapLayout.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::menu {

using namespace layout;
using game::countries::kMenuOrder;

namespace {

// Where each country sits on the maps (menu order), in canvas units from the map's centre.
constexpr glm::vec2 kMapSpots[] = {{120, 40},  {240, 10},   {420, 140}, {-120, 160}, {20, 90},
                                   {300, 300}, {-260, -40}, {-60, -30}, {-420, 260}};

constexpr glm::vec2 kMapSize{1200, 600};

glm::vec2 spot(std::size_t i) {
    if (auto onMap = CountryOnMap(kMenuOrder.at(i), kMapSize)) return onMap->label;
    return kMapSpots[i];
}

engine::Object& lockedUnlocked(engine::Button& button) {
    Label(button.object(), "Unlocked", "OPEN", {kRight, {60, 60}, {-40, 0}}, 30);
    Label(button.object(), "Locked", "AD", {kRight, {60, 60}, {-40, 0}}, 30);
    return button.object();
}

void countryMap(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    Picture(panel, "MapPicture", {kCenter, kMapSize, {0, 0}}, "CountryMap");
    engine::Object& highlights = Group(panel, "SelectedCountryHighlighting", {kCenter, kMapSize, {0, 0}});
    engine::Object& map = Group(panel, "CountryMap", {kCenter, kMapSize, {0, 0}});
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        std::string country(kMenuOrder.at(i));
        auto onMap = CountryOnMap(country, kMapSize);
        auto& highlight =
            onMap ? Picture(highlights, country, {kCenter, onMap->areaSize, onMap->areaCentre},
                            onMap->highlight)
                  : Picture(highlights, country, {kCenter, {200, 90}, spot(i)}, {1, 0.85f, 0.2f, 0.6f});
        highlight.object().SetActive(false);
        ui.SelectedCountryHighlighting.push_back(highlight.object());
    }
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        std::string country(kMenuOrder.at(i));
        ui.SelectCountriesList.push_back(UiButton(map, country, country, {kCenter, {170, 54}, spot(i)}, ui,
                                                  "SelectCountry", &UI::SelectCountry, country, country));
    }
}

void jobSearch(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Panel(b.canvas, "SearchingJobPanel", kPanelColor, false);
    ui.SearchingJobPanel = panel;
    Label(panel, "Title", "SEARCHING FOR A JOB ...", {kTop, {1000, 90}, {0, -70}}, 48);
    Picture(panel, "MapPicture", {kCenter, kMapSize, {0, 0}}, "CountryMap");
    engine::Object& search = Group(panel, "JobSearchObj", {kCenter, kMapSize, {0, 0}}, false);
    ui.JobSearchObj = search;
    auto& area = search.AddComponent<engine::PolygonCollider2D>();
    area.isTrigger = true;
    area.points = {{-600, -300}, {600, -300}, {600, 300}, {-600, 300}};
    auto& searcher = search.AddComponent<game::JobSearch>();
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        auto& pin = Picture(search, std::string(kMenuOrder.at(i)), {kCenter, {60, 60}, spot(i)},
                            engine::colors::Green);
        pin.object().AddComponent<engine::RectCollider2D>();
        pin.object().SetActive(false);
        searcher.Countries.push_back(pin.object());
    }
    auto& found = UiButton(panel, "JobTaken", "JOB FOUND - CONTINUE", {kBottom, {520, 110}, {0, 100}}, ui,
                           "OpenCountryJobs", &UI::OpenCountryJobs);
    found.object().SetActive(false);
    searcher.JobTaken = found.object();
}

} // namespace

void BuildCountries(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Panel(b.canvas, "CountryPanel", kPanelColor, false);
    ui.CountryPanel = panel;
    Label(panel, "Title", "CHOOSE A COUNTRY", {kTop, {1000, 90}, {0, -70}}, 52);
    countryMap(b, panel);
    auto& confirm = UiButton(panel, "CountrySelectedBtn", "SELECT", {kBottomRight, {320, 110}, {-200, 90}},
                             ui, "CountrySelected", &UI::CountrySelected);
    ui.CountrySelectedBtn = lockedUnlocked(confirm);
    confirm.object().SetActive(false);
    BackButton(panel, "CountryBackBtn", ui, "Country");
    jobSearch(b);
}

namespace {

void jobText(engine::Object& details, const char* name, std::string text, float y) {
    Label(details, name, std::move(text), {kTop, {560, 36}, {0, y}}, 26);
}

void jobButton(UI& ui, engine::Object& holder, game::CountryJobsHandler& handler, int index,
               const game::CatalogueJob& job) {
    auto& button =
        Button(holder, fmt::format("Job ({})", index + 1), "", {kTop, {600, 210}, {0, 0}}, kFieldColor);
    OnClick(button, handler, "CountryJob", &game::CountryJobsHandler::CountryJob, std::to_string(index),
            index);
    OnClick(button, ui, "OnLetsPlayBtn", &UI::OnLetsPlayBtn);
    engine::Object& o = button.object();
    Label(o, "Completed", "COMPLETED", {kTopRight, {200, 40}, {-110, -24}}, 26).object().SetActive(false);
    auto& picture = Picture(o, "JobImageP", {kLeft, {150, 150}, {90, 0}}, {0.5f, 0.6f, 0.7f, 1});
    picture.object().AddComponent<engine::Outline>().SetEnabled(false);
    auto& details = Picture(o, "JobDetails", {kRight, {420, 190}, {-220, 0}}, engine::colors::Clear).object();
    details.AddComponent<engine::Outline>().SetEnabled(false);
    jobText(details, "JobText", job.title, -10);
    jobText(details, "CountryFromText", job.fromText, -50);
    jobText(details, "CountryToText", job.toText, -90);
    jobText(details, "DistanceText", job.distanceText, -130);
    jobText(details, "RewardText", "", -170);
}

void jobList(MenuBuild& b, engine::Object& panel, std::string_view country, engine::Button& play) {
    UI& ui = b.ui;
    engine::Object& list =
        Group(panel, fmt::format("{}JobsDetails", country), {kLeft, {640, 820}, {360, -20}}, false);
    auto& scroll = list.AddComponent<engine::ScrollView>();
    engine::Object& holder = Group(list, "JobsButtonsHolder", {kTop, {640, 0}, {0, 0}});
    scroll.content = holder.GetComponent<engine::RectTransform>();
    // The job list belongs to the country's button on the map.
    engine::Button* countryButton = nullptr;
    for (auto& button : ui.SelectCountriesList)
        if (button->Name() == country) countryButton = button.get();
    auto& handler = countryButton->object().AddComponent<game::CountryJobsHandler>();
    handler._GamePlayUIController = ui;
    handler.MyCountryName = std::string(country);
    handler.JobsButtonsHolder = holder;
    handler.LetsPlayBtnObj = play.object();
    handler.Locations = ui.LocationCountries;
    const auto& jobs = *game::GameContent().JobsOf(country);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        jobButton(ui, holder, handler, int(i), jobs.at(i));
}

} // namespace

void BuildJobLists(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Panel(b.canvas, "CountriesJobsPanel", kPanelColor, false);
    ui.CountriesJobsPanel = panel;
    engine::Object& map = Group(panel, "JobsMap", {kRight, {900, 700}, {-500, 0}});
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        auto& pin = Picture(map, std::string(kMenuOrder.at(i)), {kCenter, {140, 60}, spot(i) * 0.7f},
                            {0.9f, 0.2f, 0.2f, 1});
        Label(pin.object(), "Text", "FINISH", {kCenter, {140, 60}, {0, 0}}, 26);
        pin.object().SetActive(false);
        ui.LocationCountries.push_back(pin.object());
    }
    auto& play = UiButton(panel, "LetsPlayBtn", "PLAY", {kBottomRight, {320, 110}, {-200, 90}}, ui,
                          "LetsPlay", &UI::LetsPlay);
    ui.LetsPlayBtn = lockedUnlocked(play);
    play.object().SetActive(false);
    for (std::string_view country : kMenuOrder)
        jobList(b, panel, country, play);
    BackButton(panel, "CountriesJobsBackBtn", ui, "CountriesJobs");
}

} // namespace scenes::menu
