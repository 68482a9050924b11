/*
 * Adds the job's notices, pop-ups and result screen to a driving screen that already exists.
 * BuildJobPanels takes the play panel from the controller, so that field must be set first; what
 * belongs to driving goes under the play panel, and what must stand apart from it goes directly on
 * the canvas. Each builder makes its objects, sets their starting state and stores the references
 * the controller needs to show them or fill in texts. Most buttons send a command name to
 * OnBtnClick; the two on the completion panel call their own methods.
 */
#include "scenes/drive/JobPanels.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"
#include "engine/ui/RectTransform.h"
#include "game/drive/PlayController.h"
#include "scenes/layout/Layout.h"

namespace scenes {

namespace {

using namespace layout;
using engine::Object;
using game::PlayController;

// Nearly opaque, so a notice stays readable over the road.
constexpr engine::Color kNoticeColor{0.09f, 0.11f, 0.14f, 0.92f};
constexpr glm::vec2 kDialogButton{360, 100};

PlayController::ClipPtr clip(const char* name) {
    return engine::ClipBank::Shared().Get(name);
}

// Adds the source to an object that already exists, which lets the sound be reached through that
// object. Use soundObject when the sound should have a named child of its own.
engine::AudioSource& sound(Object& on, const char* clipName) {
    auto& source = on.AddComponent<engine::AudioSource>();
    source.SetClip(clip(clipName));
    return source;
}

engine::AudioSource& soundObject(Object& parent, const char* name, const char* clipName) {
    return sound(parent.Owner().CreateObject(name, &parent), clipName);
}

// Callers that pass kFieldColor for a secondary button also set its caption to kTextColor, since
// the colour given here does not change the caption.
engine::Button& command(Object& parent, PlayController& pc, const char* name, const char* caption,
                        const char* commandName, Place place, engine::Color color = kButtonColor) {
    engine::Button& button = Button(parent, name, caption, place, color);
    OnClick(button, pc, "OnBtnClick", &PlayController::OnBtnClick, commandName, std::string(commandName));
    return button;
}

// A notice strip that shows a line for a moment; its label is named after the field holding it.
Object& notice(Object& parent, const char* name, const char* textName, Place place, engine::Text** text) {
    // Returns the card and hands the label back through `text`, which must not be null. The label
    // is the card's size less 40 by 20: a card of 860 by 120 gets a text area of 820 by 100.
    Object& card = Card(parent, name, place, kNoticeColor);
    *text = &Label(card, textName, "", {kCenter, place.size - glm::vec2(40, 20), {0, 0}}, 36);
    card.SetActive(false);
    return card;
}

void beltAndFuel(Object& play, PlayController& pc) {
    engine::Button& belt =
        command(play, pc, "SeatBelt", "BELT", "SeatBelt", {kTopLeft, {190, 80}, {115, -440}});
    // The caption is narrowed and shifted to make room for the icon. In the 190 wide button the
    // icon covers 8 to 52 and the caption 65 to 175.
    CaptionOf(belt).object().GetComponent<engine::RectTransform>()->Pin({0.5f, 0.5f}, {110, 80}, {25, 0});
    pc.SeatbeltImage = Picture(belt.object(), "SeatbeltImage", {kLeft, {44, 44}, {30, 0}}, "SeatBeltIcon",
                               engine::colors::Red);
    // The warning is the starting clip; the fastened sound is stored next to it so that the
    // controller can switch the one source between them.
    pc.SeatBeltAudioSource = soundObject(play, "SeatBeltAudioSource", "SeatBeltWarning");
    pc.SeatBeltWarning = clip("SeatBeltWarning");
    pc.SeatBeltFastened = clip("SeatBeltFastened");
    engine::Image& fuel = Picture(play, "FuelImage", {kTop, {70, 70}, {-330, -60}}, "FuelIcon");
    // The looping alarm sits on the icon's own object and has no field, so it is reached through
    // FuelImage.
    sound(fuel.object(), "FuelAlarm").loop = true;
    pc.FuelImage = fuel;
}

void fuelPanel(Object& play, PlayController& pc) {
    // The card is a child of the dimming layer, so switching FuelPopUp on or off takes the whole
    // dialog with it.
    Object& dim = Panel(play, "FuelPopUp", kDimColor, false);
    pc.FuelPopUp = dim;
    Object& card = Card(dim, "FuelCard", {kCenter, {1100, 620}});
    Picture(card, "FuelPopUpIcon", {kTop, {110, 110}, {0, -90}}, "IconFuelStation");
    Label(card, "FuelTitle", "YOUR FUEL TANK", {kTop, {900, 80}, {0, -190}}, 54);
    Picture(card, "FuelGoldIcon", {kTop, {60, 60}, {-120, -280}}, "IconGold");
    pc.TotalCashText_Fuel = Label(card, "TotalCashText_Fuel", "", {kTop, {300, 60}, {40, -280}}, 40);
    // The text is held twice: in its own field and in the list of gold texts. The list is appended
    // to, so a second build on the same controller would leave an extra entry.
    pc.TotalCashText.push_back(pc.TotalCashText_Fuel); // the panel's gold follows every change
    engine::Button& refill =
        command(card, pc, "RefillFuelTankBtn", "", "RefillFuelTank", {kBottom, {460, 110}, {-250, 90}});
    // The refill button's own caption is the amount text, which is why it is created empty. Its
    // object is renamed after the field.
    pc.RefillAmountText = CaptionOf(refill);
    pc.RefillAmountText->object().SetName("RefillAmountText");
    // The 25 in this caption is plain text; nothing here links it to the gold that is actually
    // given, so the two have to be kept in step by hand.
    engine::Button& video = command(card, pc, "WatchVideoAdBtn", "+25 GOLD: WATCH AD", "WatchVideoAd",
                                    {kBottom, {460, 110}, {250, 90}}, kFieldColor);
    CaptionOf(video).color = kTextColor;
    engine::Button& close = command(card, pc, "FuelPopUpCloseBtn", "X", "CloseFuelPopUp",
                                    {kTopRight, {90, 90}, {-60, -60}}, kFieldColor);
    CaptionOf(close).color = kTextColor;
    pc.FuelPopUpCloseBtn = close.object();
    engine::Text* text = nullptr;
    // The notice is a child of the play panel, not of the pop-up, so it can still be shown after
    // the pop-up closes.
    pc.FuelRefilledOrNot =
        notice(play, "FuelRefilledOrNot", "FuelRefilledOrNOtText", {kBottom, {860, 120}, {0, 390}}, &text);
    pc.FuelRefilledOrNOtText = *text;
}

// The parts share the 900 wide card without touching: icon from 25 to 135, message from 160 to
// 800, close button from 820 to 890.
void checkPointNotice(Object& play, PlayController& pc) {
    Object& card = Card(play, "PopUp", {kBottom, {900, 200}, {0, 150}}, kNoticeColor);
    card.SetActive(false);
    pc.PopUp = card;
    // The three icons lie in the same place and none is hidden here, so the controller has to pick
    // one before it shows the card.
    pc.PopUpStopWarning =
        Picture(card, "PopUpStopWarning", {kLeft, {110, 110}, {80, 0}}, "NoticeStop").object();
    pc.PopUpDone = Picture(card, "PopUpDone", {kLeft, {110, 110}, {80, 0}}, "NoticeDone").object();
    pc.PopUpCross = Picture(card, "PopUpCross", {kLeft, {110, 110}, {80, 0}}, "NoticeCross").object();
    pc.PopUpMessageText = Label(card, "PopUpMessageText", "", {kCenter, {640, 170}, {30, 0}}, 32);
    engine::Button& close =
        command(card, pc, "PopUpCloseBtn", "X", "ClosePopUp", {kTopRight, {70, 70}, {-45, -45}}, kFieldColor);
    CaptionOf(close).color = kTextColor;
    // The voice belongs to the play panel and not to the card, so its object stays active while
    // the card is hidden.
    pc.PoliceCheckPostAudioSrce = soundObject(play, "PoliceCheckPostAudioSrce", "StopAtMale");
    pc.StopAtMaleClip = clip("StopAtMale");
    pc.StopAtFemalClip = clip("StopAtFemale");
}

void tollPanel(Object& play, PlayController& pc) {
    Object& card = Card(play, "TollGatePopUp", {kBottom, {900, 260}, {0, 170}});
    card.SetActive(false);
    // Here the voice sits on the card itself and no field is set for it, so it is reached through
    // TollGatePopUp. Both voice clips are stored below.
    sound(card, "PayTollMale");
    pc.TollGatePopUp = card;
    pc.PayToll_Male = clip("PayTollMale");
    pc.PayToll_Female = clip("PayTollFemale");
    Picture(card, "TollIcon", {kTopLeft, {80, 80}, {60, -60}}, "IconToll");
    Label(card, "TollTitle", "TOLL PLAZA: PAY THE TOLL TO PASS", {kTop, {700, 70}, {50, -60}}, 38);
    // The price is part of the caption only; the command carries no amount, so a change of the
    // toll must be made here as well.
    command(card, pc, "TollGateTaxGoldBtn", "PAY 25 GOLD", "TollGateTaxGold",
            {kBottom, kDialogButton, {-210, 60}});
    engine::Button& video = command(card, pc, "TollGateTaxVideoBtn", "WATCH VIDEO AD", "TollGateTaxVideo",
                                    {kBottom, kDialogButton, {210, 60}}, kFieldColor);
    CaptionOf(video).color = kTextColor;
    engine::Text* text = nullptr;
    // This uses the same height, 390 from the bottom, as the fuel notice; shown together, the two
    // would overlap.
    pc.TollGateTaxPaidOrNot = notice(play, "TollGateTaxPaidOrNot", "TollGateTaxPaidOrNotText",
                                     {kBottom, {860, 110}, {0, 390}}, &text);
    pc.TollGateTaxPaidOrNotText = *text;
}

// The cut-distance and clear-road buttons stand one above the other under the mirror views, clear of
// the meter, the minimap and the button columns.
void cutDistance(Object& canvas, Object& play, PlayController& pc) {
    // The mirror views end 280 below the top. This button spans 295 to 375 and the clear-road
    // button 385 to 465, so the two stay 10 apart.
    engine::Button& cut = command(play, pc, "CutDownDistanceBtn", "CUT DISTANCE", "CutDownDistancePopUpOn",
                                  {kTop, {300, 80}, {40, -335}});
    Picture(cut.object(), "CutIcon", {kLeft, {50, 50}, {35, 0}}, "BtnCutDistance");
    cut.object().SetActive(false);
    pc.CutDownDistanceBtn = cut.object();

    // The dialog and the cutting panel below hang from the canvas, so they do not depend on the
    // play panel being active.
    Object& dim = Panel(canvas, "CutDownDistancePopUp", kDimColor, false);
    pc.CutDownDistancePopUp = dim;
    Object& card = Card(dim, "CutDistanceCard", {kCenter, {1100, 560}});
    Label(card, "CutDistanceTitle", "CUT THE DISTANCE", {kTop, {900, 90}, {0, -90}}, 56);
    Label(card, "CutDistanceLine", "Watch a video ad and drive on from the border of your destination.",
          {kCenter, {980, 120}, {0, 30}}, 36);
    command(card, pc, "WatchAdToCutDistanceBtn", "WATCH VIDEO AD", "WatchAdToCutDistance",
            {kBottom, kDialogButton, {210, 90}});
    engine::Button& back =
        command(card, pc, "CutDownDistancePopUpOffBtn", "NOT NOW", "CutDownDistancePopUpOff",
                {kBottom, kDialogButton, {-210, 90}}, kFieldColor);
    CaptionOf(back).color = kTextColor;

    Object& cutting = Panel(canvas, "CuttingDistancePanel", kPanelColor, false);
    pc.CuttingDistancePanel = cutting;
    // Empty until the controller writes the text for the ride being cut short.
    pc.CuttingDistanceText = Label(cutting, "CuttingDistanceText", "", {kCenter, {1400, 120}, {0, 0}}, 48);
}

void clearRoad(Object& play, PlayController& pc) {
    engine::Button& clear =
        command(play, pc, "ClearRoadBtn", "CLEAR ROAD", "ClearRoad", {kTop, {300, 80}, {40, -425}});
    Picture(clear.object(), "ClearRoadIcon", {kLeft, {50, 50}, {35, 0}}, "BtnClearRoad");
    clear.object().SetActive(false);
    pc.ClearRoadBtn = clear.object();
}

void completePanel(Object& canvas, PlayController& pc) {
    // Placed on the canvas beside the completion panel, not inside it, so each can be shown
    // without the other.
    engine::Image& parking =
        Picture(canvas, "ParkingImageObj", {kCenter, {420, 420}, {0, 0}}, "ParkingImage");
    parking.object().SetActive(false);
    pc.ParkingImageObj = parking;

    Object& panel = Panel(canvas, "CompletePanel", kPanelColor, false);
    pc.CompletePanel = panel;
    Label(panel, "CompleteTitle", "JOB COMPLETE", {kTop, {1200, 110}, {0, -110}}, 72);
    // `text` points to a member of PlayController, so one loop can fill four different fields.
    // `field` repeats the member's name for the object, and the two should be changed together.
    struct Row {
        const char *caption, *field;
        engine::Ref<engine::Text> PlayController::*text;
    };
    const Row rows[] = {{"JOB REWARD", "GoldRewardedText", &PlayController::GoldRewardedText},
                        {"DEDUCTIONS", "RecklessDeductionText", &PlayController::RecklessDeductionText},
                        {"ON-TIME BONUS", "OnTimeBonusText", &PlayController::OnTimeBonusText},
                        {"TOTAL", "TotalJobGoldText", &PlayController::TotalJobGoldText}};
    // The rows stand at -250, -350, -450 and -550; a fifth would land at -650, closer to the
    // buttons at the bottom.
    float y = -250;
    for (const Row& r : rows) {
        Label(panel, std::string(r.field) + "Caption", r.caption, {kTop, {520, 80}, {-280, y}}, 44,
              engine::Text::Alignment::MiddleLeft);
        // The member access `r.text` binds before `.*`, so this picks the row's field and then
        // assigns the new label to it.
        pc.*r.text =
            Label(panel, r.field, "", {kTop, {360, 80}, {300, y}}, 48, engine::Text::Alignment::MiddleRight);
        y -= 100;
    }
    engine::Button& home =
        Button(panel, "HomeBtn", "MENU", {kBottom, kDialogButton, {-220, 110}}, kFieldColor);
    CaptionOf(home).color = kTextColor;
    // This sends a scene name straight to GoToScene, so the text must match a scene known by that
    // name.
    OnClick(home, pc, "GoToScene", &PlayController::GoToScene, "GameLoading", std::string("GameLoading"));
    engine::Button& restart = Button(panel, "RestartBtn", "RESTART", {kBottom, kDialogButton, {220, 110}});
    // Despite its name, IsRestarting is the action run by the click, and it takes no argument.
    OnClick(restart, pc, "IsRestarting", &PlayController::IsRestarting);
}

} // namespace

// Call this once per controller, after BuildDrivingPanel and with the canvas it returned:
// PlayPanel is dereferenced unchecked, and fuelPanel appends to a list.
void BuildJobPanels(Object& canvas, PlayController& controller) {
    Object& play = *controller.PlayPanel;
    beltAndFuel(play, controller);
    clearRoad(play, controller);
    checkPointNotice(play, controller);
    tollPanel(play, controller);
    fuelPanel(play, controller);
    cutDistance(canvas, play, controller);
    completePanel(canvas, controller);
}

} // namespace scenes
