// The job's events in the real driving scene: fuel, toll, check points, collisions, the seat belt,
// the distance cut and the delivery, on the engine's virtual clock.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/JobDetails.h"
#include "game/world/triggers/FollowPlayer.h"
#include "tests/scenes/PlayModeFixture.h"

namespace {

using game::PlayController;

class PlayJobRun : public test::PlayMode {
protected:
    // Puts the trailer on the truck's hitch, turned the same way, and steps the engine until the
    // game itself reports the coupling, for at most three seconds. The flag is not set by hand, so
    // whatever follows from a real coupling happens too.
    void Couple() {
        auto* trailer = engine.FindComponent<game::TrailerScript>();
        ASSERT_NE(trailer, nullptr);
        engine::Object& hitch = *vehicle()->object().FindChild("Hitch");
        trailer->object().SetPositionAndRotation(hitch.Position(), vehicle()->object().Rotation());
        RunUntil([this] { return pc()->IsTrailerAttached; }, 3);
        ASSERT_TRUE(pc()->IsTrailerAttached);
    }
    // Hands the collision straight to the truck's handler without any physics contact. The speed
    // is given in km/h and passed on in metres a second, so 40 becomes about 11.1.
    void Knock(float kmh) {
        engine::Collision c;
        c.relativeSpeed = kmh / 3.6f;
        duties().OnCollision(c);
    }
    engine::Color Colour(const engine::Ref<engine::Image>& image) const { return image->color; }
};

const engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

// `refilled` decides three expectations at once: whether the panel closes, whether the tank is
// full and whether the level is stored.
struct RefillCase {
    std::int32_t gold, goldAfter;
    const char* notice;
    bool refilled;
};

class Refill : public PlayJobRun, public ::testing::WithParamInterface<RefillCase> {};

// With 50 in the tank, 30 gold is refused and stays 30, while 100 gold is spent down to 0. A
// refusal must leave the tank, the stored level and the open panel as they were.
TEST_P(Refill, ChargesTheFullTankOnlyWhenTheGoldCoversIt) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const RefillCase& c = GetParam();
    PlayController& p = *pc();
    vehicle()->fuelTank.level = 50;
    game().SetTotalCash(c.gold);
    p.FuelPopUp->SetActive(true);
    p.OnBtnClick("RefillFuelTank");
    EXPECT_EQ(game().GetTotalCash(), c.goldAfter);
    EXPECT_EQ(Text(p.FuelRefilledOrNOtText), c.notice);
    EXPECT_TRUE(Shown("FuelRefilledOrNot"));
    EXPECT_EQ(p.FuelPopUp->ActiveSelf(), !c.refilled);
    float full = game::GameController::ThisTruckTotalFuel;
    EXPECT_FLOAT_EQ(vehicle()->fuelTank.level, c.refilled ? full : 50);
    // The default of -1 tells "nothing stored" from a stored level, so a refused refill is shown
    // to write no fuel at all.
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Truck0CurrentFuel", -1), c.refilled ? full : -1);
    // The notice goes after two seconds of real time, pause or not.
    engine.clock().SetTimeScale(0);
    Run(2.1);
    EXPECT_FALSE(Shown("FuelRefilledOrNot"));
}

INSTANTIATE_TEST_SUITE_P(
    Gold, Refill,
    ::testing::Values(RefillCase{30, 30, "NOT ENOUGH GOLD.\nPURCHASE GOLD OR WATCH VIDEO AD's", false},
                      RefillCase{100, 0, "FUEL TANK REFILLED", true}),
    [](const auto& info) { return "Gold" + std::to_string(info.param.gold); });

// Follows an empty tank from the alarm to the refill: the panel opens by itself without a way to
// close it, restarting does not help, and paying for fuel clears the flag and the red icon.
TEST_F(PlayJobRun, AnEmptyTankStopsTheEngineAndOpensTheFuelPanelWithoutItsCloseButton) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    vehicle()->fuelTank.level = 0;
    Run(0.1);
    EXPECT_TRUE(p.IsFuelPopUpCoCalled);
    EXPECT_TRUE(p.FuelPopUp->ActiveSelf());
    EXPECT_TRUE(p.FuelAlarm()->IsPlaying());
    Run(2.1); // two blinks, then the icon stays red and the alarm stops
    EXPECT_EQ(Colour(p.FuelImage), kRed);
    EXPECT_FALSE(p.FuelAlarm()->IsPlaying());
    vehicle()->StartEngine();
    // Leaves time for the start to finish and for the empty tank to stop the engine again; checked
    // too early, the engine might not have been running yet.
    Run(1.5);
    EXPECT_FALSE(vehicle()->EngineRunning()) << "an engine started on an empty tank is killed again";
    EXPECT_FALSE(p.FuelPopUpCloseBtn->ActiveSelf());
    EXPECT_EQ(Text(p.TotalCashText_Fuel), "1000");
    p.OnBtnClick("RefillFuelTank");
    EXPECT_FALSE(p.IsFuelPopUpCoCalled);
    EXPECT_EQ(Colour(p.FuelImage), kWhite);
}

// The first drop to 4 raises the flag and the alarm. The refill silences the alarm but leaves the
// flag set, so the second drop to 3 stays quiet.
TEST_F(PlayJobRun, LowFuelWarnsOnceAScene) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    vehicle()->fuelTank.level = 4;
    Run(0.1);
    EXPECT_TRUE(duties().IsFuelWarning());
    EXPECT_TRUE(p.FuelAlarm()->IsPlaying());
    p.OnBtnClick("RefillFuelTank");
    EXPECT_FALSE(p.FuelAlarm()->IsPlaying());
    vehicle()->fuelTank.level = 3;
    Run(0.1);
    EXPECT_FALSE(p.FuelAlarm()->IsPlaying()) << "the warning flag is cleared only by an empty tank";
}

TEST_F(PlayJobRun, FreeGoldAddsTwentyFiveOnlyForAWatchedAdvert) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    p.OnBtnClick("WatchVideoAd"); // no advert is loaded here: the answer is at once
    EXPECT_EQ(Text(p.FuelRefilledOrNOtText), "AD SKIPPED OR NOT AVAILABLE");
    EXPECT_EQ(game().GetTotalCash(), 1000);
    // Calls the advert's answer directly with a success, as no advert can be watched here. The
    // 1000 gold of a fresh game becomes 1025, and the label on the panel must follow.
    p.FreeGoldRewardedOrNot(true);
    EXPECT_EQ(Text(p.FuelRefilledOrNOtText), "25 GOLD BRICKS ADDED");
    EXPECT_EQ(game().GetTotalCash(), 1025);
    EXPECT_EQ(Text(p.TotalCashText.front()), "1025");
}

// The two cases sit on either side of the price: 24 gold is refused untouched, 25 pays and leaves
// 0.
struct TollCase {
    std::int32_t gold, goldAfter;
    bool paid;
    const char* notice;
};

class Toll : public PlayJobRun, public ::testing::WithParamInterface<TollCase> {};

TEST_P(Toll, TwentyFiveGoldPaysTheToll) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const TollCase& c = GetParam();
    PlayController& p = *pc();
    game().SetTotalCash(c.gold);
    p.TollGatePopUp->SetActive(true);
    p.OnBtnClick("TollGateTaxGold");
    EXPECT_EQ(game().GetTotalCash(), c.goldAfter);
    EXPECT_EQ(Text(p.TollGateTaxPaidOrNotText), c.notice);
    EXPECT_EQ(p.TollGatePopUp->ActiveSelf(), !c.paid);
    // The notice counts game time: it stands still while paused.
    engine.clock().SetTimeScale(0);
    // Three seconds of frames are longer than the notice lasts, so it would be gone by now if it
    // counted real time as the fuel notice does.
    Run(3);
    EXPECT_TRUE(p.TollGateTaxPaidOrNot->ActiveSelf());
    engine.clock().SetTimeScale(1);
    Run(2.1);
    EXPECT_FALSE(p.TollGateTaxPaidOrNot->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Gold, Toll,
                         ::testing::Values(TollCase{24, 24, false, "PURCHASE GOLD OR WATCH VIDEO AD"},
                                           TollCase{25, 0, true, "TOLL GATE TAX PAID"}),
                         [](const auto& info) { return "Gold" + std::to_string(info.param.gold); });

// The volumes are laid over the standing truck one after another, in the order a drive would meet
// them. Entering asks for a stop, the inside volume rewards it, and the exit then finds the
// inspection already settled.
TEST_F(PlayJobRun, StoppingInsideTheCheckPointEarnsFiftyAndLeavingCostsNothing) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    engine::Object& enter = Volume("CheckPointEnter");
    Run(0.1);
    // A volume that has done its work is switched off, so its active flag shows whether the truck
    // acted on it.
    EXPECT_FALSE(enter.ActiveSelf());
    EXPECT_EQ(Text(p.PopUpMessageText), "STOP AT CHECK POINT FOR INSPECTION");
    EXPECT_TRUE(p.PopUpStopWarning->ActiveSelf());
    EXPECT_TRUE(p.PoliceCheckPostAudioSrce->IsPlaying());
    engine::Object& inside = Volume("CheckPoint");
    Run(0.1);
    EXPECT_FALSE(inside.ActiveSelf());
    EXPECT_EQ(p.StoppedAtCheckPointReward, 50);
    EXPECT_EQ(Text(p.PopUpMessageText), "INSPECTION COMPLETE\n50 GOLD COINS REWARDED");
    EXPECT_TRUE(p.PopUpDone->ActiveSelf() && !p.PopUpCross->ActiveSelf());
    engine::Object& exit = Volume("CheckPointExit");
    Run(0.1);
    EXPECT_EQ(p.NotStoppedAtCheckPointReward, 0);
    EXPECT_TRUE(exit.ActiveSelf()) << "a passed check point's exit has nothing to do";
    // Both flags must be down again at the end, or the next check point would begin in the state
    // left by this one.
    EXPECT_FALSE(truck().IsEntered || truck().IsStopped);
}

// The volumes are centred 10, 22 and 34 metres ahead, so the truck meets them in turn while
// moving. At 45 km/h, or 12.5 metres a second, it is too fast for the inspection to count, and the
// exit takes the 50 gold.
TEST_F(PlayJobRun, DrivingThroughTheCheckPointCostsFifty) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    Volume("CheckPointEnter", 10, {12, 8, 2});
    Volume("CheckPoint", 22, {12, 8, 8});
    Volume("CheckPointExit", 34, {12, 8, 2});
    glm::vec3 start = vehicle()->object().Position();
    Launch(45);
    Run(4);
    // Shows that the truck got beyond the exit's centre at 34 metres. Had it been held up on the
    // way, the checks below would be judging a different run.
    ASSERT_GT(glm::distance(vehicle()->object().Position(), start), 36) << "the truck drove through";
    EXPECT_EQ(p.StoppedAtCheckPointReward, 0);
    EXPECT_EQ(p.NotStoppedAtCheckPointReward, 50);
    EXPECT_EQ(Text(p.PopUpMessageText), "NOT STOPPED FOR INSPECTION AT CHECK POINT\n50 GOLD COINS DEDUCTED");
    EXPECT_TRUE(p.PopUpCross->ActiveSelf() && !p.PopUpDone->ActiveSelf());
}

// With no entry volume met first, the exit must be ignored: it stays active, shows no message and
// deducts nothing.
TEST_F(PlayJobRun, LeavingACheckPointNeverEnteredChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    engine::Object& exit = Volume("CheckPointExit");
    Run(0.1);
    EXPECT_TRUE(exit.ActiveSelf());
    EXPECT_FALSE(p.PopUp->ActiveSelf());
    EXPECT_EQ(p.NotStoppedAtCheckPointReward, 0);
}

// Calls the trigger handler directly with a chosen speed. No frame runs in between, so physics can
// neither change the speed nor fire the trigger by itself.
TEST_F(PlayJobRun, TheInspectionCountsUpToFiveKmhInclusive) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    engine::Object& inside = engine.CreateObject("CheckPointVolume");
    inside.SetTag("CheckPoint");
    auto& box = inside.AddComponent<engine::BoxCollider>(glm::vec3(1));
    box.SetTrigger(true);
    // The order matters: 5.01 must leave the reward at 0 before 5.0 earns it. The other way round,
    // the 50 already earned would still be there when 5.01 is checked.
    for (float kmh : {5.01f, 5.0f}) {
        // Set again for each speed, because the inspection counts only for a truck that has
        // entered the check point.
        truck().IsEntered = true;
        vehicle()->SetSpeedValue(kmh);
        truck().OnTriggerStay(box);
        EXPECT_EQ(p.StoppedAtCheckPointReward, kmh <= 5 ? 50 : 0) << kmh << " km/h";
    }
    // A passed inspection also halts the truck: the speed value was 5 just before the call.
    EXPECT_FLOAT_EQ(vehicle()->Speed(), 0);
}

// Knocks come at 0, 0.5 and 1.1 seconds. The second falls within a second of the first and is
// ignored. The third counts although it is only 0.6 seconds after the ignored one, so an ignored
// knock does not restart the wait.
TEST_F(PlayJobRun, KnocksCountFiveGoldAtMostOnceASecond) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    Knock(5); // under the truck's threshold
    EXPECT_EQ(p.RecklessDeduction, 0);
    Knock(40);
    Run(0.5);
    Knock(40);
    EXPECT_EQ(p.RecklessDeduction, 5) << "two knocks within a second count once";
    Run(0.6);
    Knock(40);
    EXPECT_EQ(p.RecklessDeduction, 10);
}

// The same deduction as in the knock test, but through a real contact, which shows that the
// physics engine's collisions reach the truck's handler.
TEST_F(PlayJobRun, HittingAWallCountsAsAKnock) {
    ASSERT_NO_FATAL_FAILURE(Load());
    engine::Object& wall = engine.CreateObject("Wall");
    wall.SetPosition(vehicle()->object().Position() + vehicle()->object().Forward() * 14.0f);
    // Turned with the truck so that its broad side, 20 metres wide, stands across the path and
    // cannot be missed.
    wall.SetRotation(vehicle()->object().Rotation());
    wall.AddComponent<engine::BoxCollider>(glm::vec3(20, 10, 1));
    // At 40 km/h the truck covers about 11 metres a second and has less than 14 to go, so two
    // seconds are enough to reach the wall.
    Launch(40);
    Run(2);
    EXPECT_EQ(pc()->RecklessDeduction, 5);
}

// Takes the alarm through its whole course: it starts above 20 km/h, ends with a steady red icon
// once the truck slows down, and does not come back after the belt is fastened.
TEST_F(PlayJobRun, TheSeatBeltAlarmRunsAboveTwentyAndStopsRedWhenSlowing) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    Launch(40);
    Run(0.1);
    EXPECT_TRUE(p.IsCheckingSeatBelt);
    EXPECT_TRUE(p.SeatBeltAudioSource->IsPlaying());
    EXPECT_EQ(p.SeatBeltAudioSource->Clip(), p.SeatBeltWarning);
    // The second held input slows the truck, so the speed falls through 20 by driving and not by
    // being set.
    vehicle()->SetHeldInputs({0.0f, 1.0f, 0.0f, 0.0f});
    RunUntil([this] { return vehicle()->Speed() <= 20; }, 10);
    Run(0.1);
    EXPECT_FALSE(p.IsCheckingSeatBelt);
    EXPECT_EQ(Colour(p.SeatbeltImage), kRed);
    // Waits and looks again, since a single red reading could be one phase of an icon that is
    // still blinking.
    Run(1.2);
    EXPECT_EQ(Colour(p.SeatbeltImage), kRed) << "the blinking has stopped";
    p.OnBtnClick("SeatBelt");
    EXPECT_EQ(Colour(p.SeatbeltImage), kGreen);
    EXPECT_EQ(p.SeatBeltAudioSource->Clip(), p.SeatBeltFastened);
    // The held input would otherwise go on slowing the truck after the second launch, and the last
    // check needs it above 20 again.
    vehicle()->ClearHeldInputs();
    Launch(40);
    Run(0.2);
    EXPECT_FALSE(p.IsCheckingSeatBelt) << "the belt stays fastened";
}

// The four minutes to the cut-distance button, and that a pause does not count, are driven in the
// playmode_cut_distance scenario.
TEST_F(PlayJobRun, CouplingShowsTheRouteAndTheDeliveryPointAndStartsTheCutTimer) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    engine::Object& finish = *p.FinalPoints->FindChild("IndiaFinalPoint1");
    EXPECT_FALSE(finish.ActiveSelf());
    engine::Object* route = engine.FindWithTag("MiniMapDestination");
    ASSERT_NE(route, nullptr);
    // The tagged object is only the holder; its first child is what gets shown, so that is the one
    // to check before and after coupling.
    EXPECT_FALSE(route->Child(0).ActiveSelf());
    Couple();
    EXPECT_TRUE(route->Child(0).ActiveSelf()) << "the route shows on the minimap";
    EXPECT_TRUE(finish.ActiveSelf());
    EXPECT_TRUE(p.TrailerRigidBody);
    // Coupling only starts the wait for this button, so it must still be hidden right afterwards.
    EXPECT_FALSE(p.CutDownDistanceBtn->ActiveSelf());
    p.OnBtnClick("CutDownDistancePopUpOn");
    EXPECT_TRUE(p.CutDownDistancePopUp->ActiveSelf());
    EXPECT_EQ(engine.clock().TimeScale(), 0);
    p.OnBtnClick("CutDownDistancePopUpOff");
    EXPECT_EQ(engine.clock().TimeScale(), 1);
}

// Plays a cut that was granted: the truck is moved to the entry point of the job's destination,
// the traffic is dropped and the clock runs again. A restart must then bring back a working job
// with the trailer uncoupled.
TEST_F(PlayJobRun, AWatchedCutMovesTheTruckToTheBorderWithoutTrafficAndARestartStillWorks) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    Couple();
    engine::Object& entry = *p.CutDistanceTruckPositions->FindChild("IndiaPos");
    p.CutDownDistanceBtn->SetActive(true);
    p.OnBtnClick("CutDownDistancePopUpOn");
    // Gives the advert's answer directly, as success cannot come from a real advert here.
    p.RunRewardedAdOperation("CutDistanceOrNot", true);
    EXPECT_FALSE(p.TrafficIns);
    EXPECT_EQ(engine.clock().TimeScale(), 1);
    EXPECT_EQ(Text(p.CuttingDistanceText), "REDUCING DISTANCE & CONFIGURING TRUCK POSTION");
    EXPECT_FALSE(p.CutDownDistanceBtn->ActiveSelf());
    Run(0.1);
    // Allows two metres, because the truck has been under physics for a few frames since it was
    // moved.
    EXPECT_LT(glm::distance(vehicle()->object().Position(), entry.Position()), 2.0f);
    Run(2.1);
    EXPECT_FALSE(p.CuttingDistancePanel->ActiveSelf());
    p.IsRestarting();
    // Steps on before waiting, since the old scene's panel, if still up, would satisfy the
    // condition below at once. From here on the controller is fetched anew through pc(), as `p`
    // refers to the one from before the restart.
    Run(0.1);
    RunUntil([this] { return pc() && pc()->PlayPanel->ActiveSelf(); }, 10);
    ASSERT_NE(pc(), nullptr);
    EXPECT_TRUE(pc()->PlayPanel->ActiveSelf()) << "the job starts over";
    EXPECT_FALSE(pc()->IsTrailerAttached);
}

TEST_F(PlayJobRun, WithoutAnEntryPointTheTruckStaysAndTheCutButtonStaysOffered) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    // An object without children stands in for the entry points, so the lookup for the destination
    // finds nothing even though the advert was watched.
    p.CutDistanceTruckPositions = engine.CreateObject("NoEntryPoints");
    p.CutDownDistanceBtn->SetActive(true);
    glm::vec3 at = vehicle()->object().Position();
    p.OnBtnClick("CutDownDistancePopUpOn");
    p.RunRewardedAdOperation("CutDistanceOrNot", true);
    Run(2.2);
    // Half a metre leaves room for the truck settling on its wheels but not for a move to another
    // place.
    EXPECT_LT(glm::distance(vehicle()->object().Position(), at), 0.5f);
    EXPECT_TRUE(p.CutDownDistanceBtn->ActiveSelf());
    EXPECT_FALSE(p.CuttingDistancePanel->ActiveSelf());
    EXPECT_EQ(engine.clock().TimeScale(), 1);
}

// A refused advert must change nothing but the notice: the panel stays, the clock stays at 0 and
// the traffic remains, so the player can try again or close the panel.
TEST_F(PlayJobRun, AnUnwatchedCutKeepsThePanelOpenAndTheGameStopped) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    p.OnBtnClick("CutDownDistancePopUpOn");
    p.OnBtnClick("WatchAdToCutDistance"); // no advert here: refused at once
    EXPECT_EQ(Text(p.CuttingDistanceText), "AD SKIPPED OR NOT AVAILABLE");
    Run(2.1);
    EXPECT_TRUE(p.CutDownDistancePopUp->ActiveSelf());
    EXPECT_EQ(engine.clock().TimeScale(), 0);
    EXPECT_TRUE(p.TrafficIns);
}

// The sum is 500 reward + 20 bonus + 50 for the passed check point - 50 for the missed one - 15
// for three knocks = 505, which takes the 1000 gold of a fresh game to 1505. The deductions label
// joins the last two as -65.
TEST_F(PlayJobRun, DeliveryPaysTheRewardBonusAndInspectionsLessTheDeductionsOnce) {
    ASSERT_NO_FATAL_FAILURE(Load(500));
    PlayController& p = *pc();
    p.OnTimeBonus = 20;
    p.CheckPointPassed();
    p.CheckPointMissed();
    for (int i = 0; i < 3; ++i) {
        Knock(40);
        // More than a second between knocks, so each of the three counts for 5.
        Run(1.1);
    }
    ASSERT_EQ(p.RecklessDeduction, 15);
    vehicle()->fuelTank.level = 61;
    engine::Object& finish = Volume("FinishPoint");
    Run(0.1);
    EXPECT_FALSE(finish.ActiveSelf());
    // The body is made kinematic, so forces no longer move the truck once the job is delivered.
    EXPECT_TRUE(vehicle()->Body()->IsKinematic());
    EXPECT_FALSE(vehicle()->EngineRunning());
    EXPECT_EQ(game().GetTotalCash(), 1505);
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Truck0CurrentFuel", -1), 61);
    EXPECT_EQ(game().GetThisCountryJobsStatus("Pakistan")->at(0), true);
    EXPECT_FALSE(p.PlayPanel->ActiveSelf());
    EXPECT_TRUE(p.ParkingImageObj->object().ActiveSelf());
    // The parking picture comes first and the results panel replaces it, so the labels are read
    // only after this wait.
    Run(4);
    EXPECT_TRUE(p.CompletePanel->ActiveSelf());
    EXPECT_FALSE(p.ParkingImageObj->object().ActiveSelf());
    EXPECT_EQ(Text(p.GoldRewardedText), "500");
    EXPECT_EQ(Text(p.RecklessDeductionText), "-65");
    EXPECT_EQ(Text(p.OnTimeBonusText), "20");
    EXPECT_EQ(Text(p.TotalJobGoldText), "505");
    // The volume switched itself off on delivery; switching it on again round the parked truck
    // offers the same finish a second time.
    finish.SetActive(true); // the finish volume entered again
    Run(0.2);
    EXPECT_EQ(game().GetTotalCash(), 1505) << "a second delivery pays nothing";
}

TEST_F(PlayJobRun, ClearRoadLiftsTheTrafficToggleAwayForTwoSecondsOfGameTime) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    auto* toggle = engine.FindWithTag("TToggle")->GetComponent<game::FollowPlayer>();
    // The toggle must be following the truck to begin with, or the checks that following stops and
    // resumes would prove nothing.
    ASSERT_TRUE(toggle && toggle->IsStartFollowing);
    p.ClearRoadBtn->SetActive(true);
    p.OnBtnClick("ClearRoad");
    EXPECT_FALSE(p.ClearRoadBtn->ActiveSelf());
    // Following has to stop while the toggle is away, as it would otherwise be drawn back to the
    // truck.
    EXPECT_FALSE(toggle->IsStartFollowing);
    EXPECT_GT(toggle->object().Position().y - vehicle()->object().Position().y, 4000);
    engine.clock().SetTimeScale(0);
    Run(3);
    EXPECT_FALSE(toggle->IsStartFollowing) << "the wait stands still while paused";
    engine.clock().SetTimeScale(1);
    Run(2.1);
    EXPECT_TRUE(toggle->IsStartFollowing);
    // Resuming also has to bring the toggle back down to the truck, within a metre, and not leave
    // it hanging high above.
    EXPECT_LT(glm::distance(toggle->object().Position(), vehicle()->object().Position()), 1);
}

// No frame runs between setting the level and pausing, so no fuel can be used up and the stored
// value must be 77 exactly.
TEST_F(PlayJobRun, PauseStoresTheFuelLeft) {
    ASSERT_NO_FATAL_FAILURE(Load());
    vehicle()->fuelTank.level = 77;
    pc()->OnBtnClick("OnPause");
    EXPECT_FLOAT_EQ(Prefs().GetFloat("Truck0CurrentFuel", -1), 77);
}

// Unlike the panel of an empty tank, this one can be declined, so its close button has to be there
// and has to work.
TEST_F(PlayJobRun, TheFuelStationOpensThePanelWithItsCloseButton) {
    ASSERT_NO_FATAL_FAILURE(Load());
    PlayController& p = *pc();
    engine::Object& station = Volume("RefillPetrol");
    Run(0.1);
    EXPECT_FALSE(station.ActiveSelf());
    EXPECT_TRUE(p.FuelPopUp->ActiveSelf() && p.FuelPopUpCloseBtn->ActiveSelf());
    p.OnBtnClick("CloseFuelPopUp");
    EXPECT_FALSE(p.FuelPopUp->ActiveSelf());
}

class Eagle : public test::PlayMode, public ::testing::WithParamInterface<const char*> {};

TEST_P(Eagle, FliesOnlyWhenSwitchedOn) {
    // Written before the scene loads, because the eagle is either built with the truck or left
    // out.
    Prefs().SetString("EagleOnOff", GetParam());
    ASSERT_NO_FATAL_FAILURE(Load());
    bool on = std::string(GetParam()) == "On";
    engine::Object* eagle = vehicle()->object().FindChild("Eagle");
    // When switched off, the child must be missing altogether, not just hidden. The value "on"
    // counts as off, since only the exact spelling "On" is accepted.
    EXPECT_EQ(eagle != nullptr, on);
    EXPECT_TRUE(!eagle || eagle->ActiveSelf());
}

// Names the lower-case case in words, so two test names do not differ by a capital letter alone.
INSTANTIATE_TEST_SUITE_P(Switch, Eagle, ::testing::Values("On", "Off", "on"), [](const auto& info) {
    return std::string(info.param) == "on" ? "LowerCaseOn" : std::string(info.param);
});

} // namespace

namespace {

TEST_F(PlayJobRun, TheTruckWearsTheFittedItemsAndThePlateOfTheRecord) {
    const auto& content = game::GameContent();
    // Created and filled before Load, so that the truck is dressed from this record when the scene
    // is built.
    auto& gc = engine.CreateObject("GameController").AddComponent<game::GameController>(1000);
    std::vector<std::int32_t> counts;
    // The record needs one item count for each upgrade slot, taken from the content so that the
    // test follows changes to the catalogue.
    for (const auto& slot : content.upgrades.slots)
        counts.push_back(std::int32_t(slot.items.size()));
    std::int32_t trucks = std::int32_t(content.trucks.size());
    std::vector<bool> owned(std::size_t(trucks), false);
    owned.at(0) = true;
    gc.PopulateTrucksData(trucks, owned, counts);
    gc.SetThisTruckSpecificUpgradeStatus("TruckBullBar", std::vector<bool>(std::size_t(counts.at(1)), true));
    // One entry for each truck, holding the index of the fitted item. Truck 0 gets item 1 and the
    // others stay at -1.
    std::vector<std::int32_t> fitted(std::size_t(trucks), -1);
    fitted.at(0) = 1;
    gc.SetThisTruckSpecificUpgradeCurrentlyActiveStatus("TruckBullBar", fitted);
    gc.UnlockNumberPlate();
    gc.SetNumberPlate("DRV 2026");
    ASSERT_NO_FATAL_FAILURE(Load());
    engine::Object& bars = *vehicle()->object().FindChild("BullBar");
    // The children of the bar holder stand in the order of the items, so item 1 shows Child(1) and
    // leaves Child(0) hidden.
    EXPECT_FALSE(bars.Child(0).ActiveSelf());
    EXPECT_TRUE(bars.Child(1).ActiveSelf());
    engine::Object& plate = *vehicle()->object().FindChild("NumberPlate");
    EXPECT_TRUE(plate.ActiveSelf());
    EXPECT_EQ(plate.GetComponentInChildren<engine::Text>(true)->text, "DRV 2026");
}

// Smoke follows the engine and the first held input: none before the start, up to 5 particles when
// idling and 30 with the gas held.
TEST_F(PlayJobRun, ExhaustSmokesThickerOnTheGasAndStopsWithTheEngine) {
    ASSERT_NO_FATAL_FAILURE(Load());
    auto& smoke = *vehicle()->object().FindChild("ExhaustSmoke")->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(smoke.IsPlaying());
    vehicle()->StartEngine();
    // Starting takes a moment, so the smoke is checked only after the engine has had time to
    // catch.
    Run(1.2);
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_EQ(smoke.maxParticles, 5);
    vehicle()->SetHeldInputs({1.0f, 0.0f, 0.0f, 0.0f});
    Run(0.1);
    EXPECT_EQ(smoke.maxParticles, 30);
    EXPECT_FLOAT_EQ(smoke.extraVelocity.z, 3);
    // The gas is still held here, so the smoke must end because the engine stopped and not because
    // the input was released.
    vehicle()->KillEngine();
    Run(0.1);
    EXPECT_FALSE(smoke.IsPlaying());
}

} // namespace
