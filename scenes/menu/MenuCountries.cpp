// The country map with its confirm button, the job search and the job lists of the nine countries.
#include <cctype>

#include <fmt/format.h>

#include "engine/ui/Outline.h"
#include "engine/ui/PolygonCollider2D.h"
#include "engine/ui/RectCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/drive/Shake.h"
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

// Positions on this map run from -720 to 720 across and from -360 to 360 up. Spots read from the
// manifest follow a change of this size, but the fixed ones in kMapSpots do not.
constexpr glm::vec2 kMapSize{1440, 720};
// Gives a map of 1008 by 504; a spot has to be multiplied by the same factor to land on the same
// country.
constexpr float kJobsMapScale = 0.7f; // the job list's map, beside the list

// How the map writes a country: in capitals, "SaudiArabia" as two words.
std::string CountryCaption(std::string_view country) {
    std::string caption;
    for (char c : country) {
        // Each capital after the first character starts a new word, so "SaudiArabia" becomes
        // "SAUDI ARABIA". The casts are needed because the character functions are undefined for
        // negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && !caption.empty()) caption += ' ';
        caption += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return caption;
}

// Prefers the manifest's label point and falls back to the fixed table. The index counts in menu
// order, so a country added to kMenuOrder needs its entry at the same index in kMapSpots.
glm::vec2 spot(std::size_t i) {
    if (auto onMap = CountryOnMap(kMenuOrder.at(i), kMapSize)) return onMap->label;
    return kMapSpots[i];
}

// The confirm and play buttons show whether what they start is open, or asks for a video first.
engine::Object& lockedUnlocked(engine::Button& button) {
    // Everything below is derived from the button's height, so the icons and the caption keep
    // their proportions on buttons of different sizes. A button 110 high gets icons 61.6 square.
    glm::vec2 size = button.GetComponent<engine::RectTransform>()->sizeDelta;
    Picture(button.object(), "Unlocked", {kLeft, {size.y * 0.56f, size.y * 0.56f}, {size.y * 0.5f, 0}},
            "IconUnlock")
        .raycastTarget = false;
    // Lies exactly over the "Unlocked" icon and both start active, so whoever updates the button
    // has to show one and hide the other.
    auto& locked = Picture(button.object(), "Locked",
                           {kLeft, {size.y * 0.56f, size.y * 0.56f}, {size.y * 0.5f, 0}}, "IconVideoAd");
    locked.raycastTarget = false;
    auto* rect = CaptionOf(button).GetComponent<engine::RectTransform>();
    // Stretches the caption over the button and then takes room from its left for the icon. At a
    // height of 110 it becomes 99 narrower and moves 49.5 to the right, so the left edge moves in
    // by 99 and the right edge stays.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->sizeDelta = {-size.y * 0.9f, -8};
    rect->anchoredPosition = {size.y * 0.45f, 0};
    return button.object();
}

// Fills the highlight list and the button list in the same menu order, so one index means the same
// country in both. The highlights' group is made before the buttons' group and so draws beneath
// it, which keeps the captions readable.
void countryMap(MenuBuild& b, engine::Object& panel) {
    UI& ui = b.ui;
    Picture(panel, "MapPicture", {kCenter, kMapSize, {0, 0}}, "CountryMap");
    engine::Object& highlights = Group(panel, "SelectedCountryHighlighting", {kCenter, kMapSize, {0, 0}});
    engine::Object& map = Group(panel, "CountryMap", {kCenter, kMapSize, {0, 0}});
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        std::string country(kMenuOrder.at(i));
        auto onMap = CountryOnMap(country, kMapSize);
        // With a manifest entry the highlight is the country's own sprite, sized and centred on
        // its area; without one it is a translucent yellow box of 200 by 90 at the country's spot.
        auto& highlight =
            onMap ? Picture(highlights, country, {kCenter, onMap->areaSize, onMap->areaCentre},
                            onMap->highlight)
                  : Picture(highlights, country, {kCenter, {200, 90}, spot(i)}, {1, 0.85f, 0.2f, 0.6f});
        highlight.object().SetActive(false);
        ui.SelectedCountryHighlighting.push_back(highlight.object());
    }
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        std::string country(kMenuOrder.at(i));
        // The object is named after the country as the content spells it, and jobList later finds
        // the button by that name; the spaced capitals are for display only.
        auto& button = UiButton(map, country, CountryCaption(country), {kCenter, {200, 50}, spot(i)}, ui,
                                "SelectCountry", &UI::SelectCountry, country, country);
        ChoiceLook(button);
        ButtonIcon(button, "Flag" + country).preserveAspect = true;
        CaptionOf(button).fontSize = 24;
        ui.SelectCountriesList.push_back(button);
    }
}

void jobSearch(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Screen(b.canvas, "SearchingJobPanel");
    ui.SearchingJobPanel = panel;
    Label(panel, "Title", "SEARCHING FOR A JOB ...", {kTop, {1000, 90}, {0, -70}}, 48);
    Picture(panel, "MapPicture", {kCenter, kMapSize, {0, 0}}, "CountryMap");
    // The JobSearch component, its trigger area, the lens and the pins all live on this group,
    // which starts inactive, so activating it is what sets the search going.
    engine::Object& search = Group(panel, "JobSearchObj", {kCenter, kMapSize, {0, 0}}, false);
    // A lens pulses over the map while the search runs; it goes with the search when the job is found.
    auto& lens = Picture(search, "SearchingLens", {kCenter, {180, 180}, {0, 0}}, "SearchLens");
    lens.raycastTarget = false;
    lens.object().AddComponent<game::Shake>().ShakeStrength = 0.15f;
    ui.JobSearchObj = search;
    auto& area = search.AddComponent<engine::PolygonCollider2D>();
    area.isTrigger = true;
    // A rectangle of 1200 by 600 about the group's origin, which leaves a border of 120 at the
    // sides and 60 above and below inside the map.
    area.points = {{-600, -300}, {600, -300}, {600, 300}, {-600, 300}};
    auto& searcher = search.AddComponent<game::JobSearch>();
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        // One hidden pin per country, added in menu order, each with a collider of its own and the
        // same lens sprite.
        auto& pin =
            Picture(search, std::string(kMenuOrder.at(i)), {kCenter, {110, 110}, spot(i)}, "SearchLens");
        pin.object().AddComponent<engine::RectCollider2D>();
        pin.object().SetActive(false);
        searcher.Countries.push_back(pin.object());
    }
    // Belongs to the panel and not to the search group, so it can still be shown after that group
    // has been hidden.
    auto& found = UiButton(panel, "JobTaken", "JOB FOUND - CONTINUE", {kBottom, {560, 110}, {0, 90}}, ui,
                           "OpenCountryJobs", &UI::OpenCountryJobs);
    Dress(found, kConfirmButton);
    ButtonIcon(found, "IconNext");
    found.object().SetActive(false);
    searcher.JobTaken = found.object();
}

} // namespace

// Has to run before BuildJobLists, which looks up the country buttons made here.
void BuildCountries(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Screen(b.canvas, "CountryPanel");
    ui.CountryPanel = panel;
    Label(panel, "Title", "CHOOSE A COUNTRY", {kTop, {1000, 90}, {0, -80}}, 52);
    countryMap(b, panel);
    auto& confirm = UiButton(panel, "CountrySelectedBtn", "SELECT", {kBottomRight, {340, 110}, {-220, 90}},
                             ui, "CountrySelected", &UI::CountrySelected);
    Dress(confirm, kConfirmButton);
    // The field keeps the button's object, not the Button component, and the call also adds the
    // two state icons and makes room for them.
    ui.CountrySelectedBtn = lockedUnlocked(confirm);
    confirm.object().SetActive(false);
    BackButton(panel, "CountryBackBtn", ui, "Country");
    jobSearch(b);
}

namespace {

// The y value is an offset from the top of the details box, so rows further down are more
// negative. The callers step by 36, the height of a row, after a gap of 40 below the larger title.
void jobText(engine::Object& details, const char* name, std::string text, float y, float size = 26) {
    Label(details, name, std::move(text), {kTop, {420, 36}, {0, y}}, size,
          engine::Text::Alignment::MiddleLeft);
}

// The selected job's picture and texts are framed in orange.
void highlight(engine::Object& o) {
    auto& outline = o.AddComponent<engine::Outline>();
    outline.effectColor = {1, 0.6f, 0.1f, 0.16f};
    outline.effectDistance = {4, 4};
    // The outline's own faint alpha has to count by itself: the details box is drawn with a clear
    // colour, and multiplying by that alpha would make its frame invisible.
    outline.useGraphicAlpha = false;
    // Starts switched off, so a job shows no frame until it is selected.
    outline.SetEnabled(false);
}

// Builds one job's row. The index counts from 0 and is what the handler receives, while the
// object's name counts from 1, so index 0 is "Job (1)". All rows are created at the holder's top
// with no offset; stacking them is not done here.
void jobButton(UI& ui, engine::Object& holder, game::CountryJobsHandler& handler, int index,
               const game::CatalogueJob& job) {
    auto& button = Button(holder, fmt::format("Job ({})", index + 1), "", {kTop, {600, 210}, {0, 0}});
    Dress(button, {"CardBg", layout::kTextColor});
    // One press does two things: the country's handler is told which job was picked, and the UI
    // gets OnLetsPlayBtn.
    OnClick(button, handler, "CountryJob", &game::CountryJobsHandler::CountryJob, std::to_string(index),
            index);
    OnClick(button, ui, "OnLetsPlayBtn", &UI::OnLetsPlayBtn);
    engine::Object& o = button.object();
    auto& picture = Picture(o, "JobImageP", {kLeft, {150, 110}, {95, 20}}, "JobImage");
    highlight(picture.object());
    auto& details = Picture(o, "JobDetails", {kRight, {420, 190}, {-220, 0}}, engine::colors::Clear).object();
    highlight(details);
    auto& done = Picture(o, "Completed", {kLeft, {110, 110}, {95, -45}}, "BadgeCompleted");
    done.object().SetActive(false);
    jobText(details, "JobText", job.title, -22, 30);
    jobText(details, "CountryFromText", job.fromText, -62);
    jobText(details, "CountryToText", job.toText, -98);
    jobText(details, "DistanceText", job.distanceText, -134);
    // Left blank, unlike the rows above, which take their text from the catalogue job; the reward
    // has to be written in later.
    jobText(details, "RewardText", "", -170, 30);
    Picture(details, "RewardIcon", {kTopRight, {40, 40}, {-30, -170}}, "IconGold");
}

void jobList(MenuBuild& b, engine::Object& panel, std::string_view country, engine::Button& play) {
    UI& ui = b.ui;
    // The lists of all countries share this one place and start hidden, so only one should be
    // active at a time. The frame is 870 high and centred 615 below the panel's top, so it begins
    // at 180, just under the header, which ends at 168.
    engine::Object& list =
        Group(panel, fmt::format("{}JobsDetails", country), {kTopLeft, {640, 870}, {380, -615}}, false);
    auto& scroll = list.AddComponent<engine::ScrollView>();
    engine::Object& holder = Group(list, "JobsButtonsHolder", {kTop, {640, 0}, {0, 0}});
    scroll.content = holder.GetComponent<engine::RectTransform>();
    // The job list belongs to the country's button on the map.
    engine::Button* countryButton = nullptr;
    // The country map must have been built by now, since the handler is added to the button found
    // here by its object name.
    for (auto& button : ui.SelectCountriesList)
        if (button->Name() == country) countryButton = button.get();
    auto& handler = countryButton->object().AddComponent<game::CountryJobsHandler>();
    handler._GamePlayUIController = ui;
    handler.MyCountryName = std::string(country);
    handler.JobsButtonsHolder = holder;
    handler.LetsPlayBtnObj = play.object();
    // BuildJobLists makes all the map pins and the play button before the first list, so every
    // handler gets the full set of pins in menu order and the same button.
    handler.Locations = ui.LocationCountries;
    // The result is dereferenced at once, so the content must have a job list for every country in
    // the menu order.
    const auto& jobs = *game::GameContent().JobsOf(country);
    for (std::size_t i = 0; i < jobs.size(); ++i)
        jobButton(ui, holder, handler, int(i), jobs.at(i));
}

} // namespace

// Builds the small map and its pins, then the play button, then one list per country, and the
// header last. The lists depend on the pins and the button, and the header drawn last lies over
// the lists.
void BuildJobLists(MenuBuild& b) {
    UI& ui = b.ui;
    engine::Object& panel = Screen(b.canvas, "CountriesJobsPanel");
    ui.CountriesJobsPanel = panel;
    engine::Object& map = Group(panel, "JobsMap", {kRight, kMapSize * kJobsMapScale, {-570, 20}});
    Picture(map, "MapPicture", {kCenter, kMapSize * kJobsMapScale, {0, 0}}, "CountryMap");
    for (std::size_t i = 0; i < kMenuOrder.size(); ++i) {
        // The pin is 80 high, so raising it by 40 puts its lower end on the country. The spot
        // (120, 40) scales to (84, 28), the pin's centre goes to (84, 68) and its foot is back at
        // 28.
        auto& pin = Picture(map, std::string(kMenuOrder.at(i)),
                            {kCenter, {64, 80}, spot(i) * kJobsMapScale + glm::vec2(0, 40)}, "MapPin");
        auto& label = Label(pin.object(), "Text", "FINISH", {kBottom, {160, 44}, {0, -22}}, 28);
        label.color = engine::colors::White;
        pin.object().SetActive(false);
        ui.LocationCountries.push_back(pin.object());
    }
    auto& play = UiButton(panel, "LetsPlayBtn", "PLAY", {kBottomRight, {340, 120}, {-220, 100}}, ui,
                          "LetsPlay", &UI::LetsPlay);
    Dress(play, kConfirmButton);
    // A single play button serves all the lists; it stays hidden until a job is there to be
    // played.
    ui.LetsPlayBtn = lockedUnlocked(play);
    play.object().SetActive(false);
    for (std::string_view country : kMenuOrder)
        jobList(b, panel, country, play);
    // The lists clip their jobs to their frames, which begin below the header.
    engine::Object& header =
        Picture(panel, "Header", {kTop, {1884, 150}, {0, -93}}, {0.1f, 0.12f, 0.16f, 1}).object();
    Label(header, "Title", "CHOOSE A JOB", {kCenter, {1000, 90}, {0, 0}}, 52);
    BackButton(panel, "CountriesJobsBackBtn", ui, "CountriesJobs");
}

} // namespace scenes::menu
