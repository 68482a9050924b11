/*
 * Serves the player's lasting progress straight from the record file: getters read a whole record
 * and pick a part from it, and setters mostly hand Change a lambda that edits the record. No copy
 * of the record is held here between calls. OnCreate must have run before any record call, because
 * it makes the file object that file() hands out. Upgrade slots and countries are looked up by
 * name in tables of member pointers, so one method covers a whole family of lists. Settings,
 * tutorial flags and the totals of jobs and trucks go to the preference store instead.
 */
#include "game/state/GameController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/files/DataDirectory.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

using Flags = DravenkoGameData::Flags;
using Numbers = DravenkoGameData::Numbers;

// The controller in charge, set by OnCreate and emptied by ResetStaticFields. It can be null, so
// readers test get() first, except Instance right after it has made one.
engine::Ref<GameController> g_instance;

// Ties an upgrade slot's public name to its two lists in the record. The unlocked list has one
// entry per item and is shared by all trucks; the fitted list has one entry per truck. With 3
// trucks and 5 horns, unlocked holds 5 flags and fitted holds 3 item indexes. PopulateTrucksData
// pairs item counts with the table by position, so reordering the rows changes what its callers
// must pass.
struct Slot {
    std::string_view name;
    Flags DravenkoGameData::*unlocked;
    Numbers DravenkoGameData::*fitted;
};

// Tire, BullBar, CountryFlag, Exhaust, TopBar, Horn, Antena, SmallFlag, Paint: the record's order.
constexpr Slot kSlots[] = {
    {"TruckTire", &DravenkoGameData::TrucksTireUnlockedOrNot, &DravenkoGameData::TrucksCurrentTire},
    {"TruckBullBar", &DravenkoGameData::TrucksBullBarUnlockedOrNot, &DravenkoGameData::TrucksCurrentBullBar},
    {"TruckCountryFlag", &DravenkoGameData::TrucksCountryFlagUnlockedOrNot,
     &DravenkoGameData::TrucksCurrentCountryFlag},
    {"TruckExhaust", &DravenkoGameData::TrucksExhaustUnlockedOrNot, &DravenkoGameData::TrucksCurrentExhaust},
    {"TruckTopBar", &DravenkoGameData::TrucksTopBarUnlockedOrNot, &DravenkoGameData::TrucksCurrentTopBar},
    {"TruckHorn", &DravenkoGameData::TrucksHornUnlockedOrNot, &DravenkoGameData::TrucksCurrentHorn},
    {"TruckAntena", &DravenkoGameData::TrucksAntenaUnlockedOrNot, &DravenkoGameData::TrucksCurrentAntena},
    {"TruckSmallFlag", &DravenkoGameData::TrucksSmallFlagUnlockedOrNot,
     &DravenkoGameData::TrucksCurrentSmallFlag},
    {"TruckPaint", &DravenkoGameData::TrucksPaintUnlockedOrNot, &DravenkoGameData::TrucksCurrentPaint},
};

using CountryJobs = DravenkoGameData::CountryJobs;

// Matches the name exactly, including case. Null stands for an unknown name, which the setters
// turn into no change and the getters into an empty or default answer.
const Slot* findSlot(std::string_view name) {
    for (const Slot& s : kSlots)
        if (s.name == name) return &s;
    return nullptr;
}

// An array member the operation needs: a null one is an error that ends the operation.
template <typename T> T& present(std::optional<T>& member, std::string_view what) {
    if (!member) throw std::runtime_error(fmt::format("the record has no {}", what));
    return *member;
}
// The const form also takes members of a temporary record, as in GetThisTruckUnlockedOrNot. The
// reference is then good only until the end of that full expression.
template <typename T> const T& present(const std::optional<T>& member, std::string_view what) {
    if (!member) throw std::runtime_error(fmt::format("the record has no {}", what));
    return *member;
}

// Rejects negatives before the cast, which would otherwise turn -1 into the largest size_t value.
// The upper bound is left to at() in the callers that index a list.
std::size_t indexOf(std::int32_t index) {
    if (index < 0) throw std::out_of_range(fmt::format("index {} is negative", index));
    return static_cast<std::size_t>(index);
}

// A null list counts as zero, so a record whose lists were never filled still gives a total.
int countTrue(const Flags& flags) {
    return flags ? static_cast<int>(std::count(flags->begin(), flags->end(), true)) : 0;
}

engine::prefs::PrefStore& prefs() {
    return engine::prefs::PrefStore::Shared();
}

// Writes only when the key is absent, so a value the player has already chosen survives every
// later start.
void setStringDefault(std::string_view key, std::string_view value) {
    if (!prefs().HasKey(key)) prefs().SetString(key, value);
}
void setFloatDefault(std::string_view key, float value) {
    if (!prefs().HasKey(key)) prefs().SetFloat(key, value);
}

} // namespace

// --- static fields, with the values of a fresh process

std::string GameController::JobCountry = "Pakistan";
std::string GameController::PlayerGender = "Male";
// These hand-off texts start without a value, which keeps "not set yet" distinct from an empty
// string.
std::optional<std::string> GameController::JobTitle;
std::optional<std::string> GameController::FromCountryLocal;
std::optional<std::string> GameController::ToCountryLocal;
std::optional<std::string> GameController::DistanceBtwCountries;
std::optional<std::string> GameController::ToCountry;
std::string GameController::ImagePickerCallFrom = "None";
std::int32_t GameController::CountryJobNumberIndex = 0;
std::int32_t GameController::JobRewardAmount = 0;
float GameController::ThisTruckTotalFuel = 0;
float GameController::TruckMaxSpeed = 0;
bool GameController::IsFirstTime = true;
bool GameController::IsFromPlay = false;

// Must repeat the initial values given to the fields above; a new static field needs a line here
// too, or its value leaks from one game to the next within a process.
void GameController::ResetStaticFields() {
    JobCountry = "Pakistan";
    PlayerGender = "Male";
    for (auto* text : {&JobTitle, &FromCountryLocal, &ToCountryLocal, &DistanceBtwCountries, &ToCountry})
        text->reset();
    ImagePickerCallFrom = "None";
    CountryJobNumberIndex = 0;
    JobRewardAmount = 0;
    ThisTruckTotalFuel = 0;
    TruckMaxSpeed = 0;
    IsFirstTime = true;
    IsFromPlay = false;
    // Only forgets the controller. The next Instance call finds none and makes a new one.
    g_instance.reset();
}

// --- life

GameController& GameController::Instance() {
    // The new component is not taken from AddComponent's result but from g_instance, which
    // OnCreate sets. The last line therefore relies on OnCreate having run by the time
    // AddComponent returns.
    if (GameController* live = g_instance.get()) return *live;
    engine::Object& holder = engine::Engine::Current().CreateObject("GameController");
    holder.AddComponent<GameController>(0);
    return *g_instance;
}

// Unlike Instance this never creates a controller, so the caller must handle null.
GameController* GameController::Live() {
    return g_instance.get();
}

void GameController::OnCreate() {
    engine::platform::Platform::Current().SetKeepScreenAwake(true);
    // A second controller, for instance one placed in a scene that is loaded again, removes its
    // own object and leaves the first in charge. It returns before making a record file, so record
    // calls on the duplicate end in the logic_error of file().
    if (GameController* live = g_instance.get(); live && live != this) {
        engine().Destroy(object());
        return;
    }
    // Registration comes before the remaining setup, so code reached from there that asks for
    // Instance gets this controller and does not start another.
    g_instance = this;
    engine().SurviveSceneChanges(object());
    writePreferenceDefaults();
    createAndMigrateRecord();
}

void GameController::writePreferenceDefaults() {
    setStringDefault("SteeringControl", "Arrows");
    setStringDefault("Graphics", "Low");
    setStringDefault("Shadows", "Off");
    setStringDefault("AntiAliasing", "Off");
    setStringDefault("CameraFar", "500m");
    setStringDefault("Effects", "Off");
    setStringDefault("TextureQuality", "Full");
    setStringDefault("ControlSide", "Left");
    setStringDefault("VehicleControl", "Arrows");
    setFloatDefault("SfxVolume", 0);
    setFloatDefault("MusicVolume", 0);
    setFloatDefault("MasterVolume", 0);
    setStringDefault("PlaylistType", "Mix");
    setStringDefault("PlaylistRandom", "No");
    setStringDefault("IsPlayingPlaylist", "Yes");
    setStringDefault("IsOneTime", "Yes");
    setStringDefault("TransparencyFirstTime", "No");
    setStringDefault("IsTruckTutorial", "Yes");
    setStringDefault("IsMainTurtorial", "Yes");
    setStringDefault("Update37", "No");
    setStringDefault("UseHeadphone", "No");
}

// The record has to be loaded or created before the migration can work on it. TotalCash reaches
// the file only as the starting gold of a new record.
void GameController::createAndMigrateRecord() {
    record_ = std::make_unique<RecordFile>(engine::files::DataDirectory::Shared().Ensure());
    record_->LoadOrCreate(TotalCash);
    // A missing key reads as "no", so the migration is requested once per preference store; any
    // other stored value skips it. The record carries its own marker, updateno274, as a second
    // guard against lengthening the list twice.
    if (prefs().GetString("update274", "no") != "no") return;
    prefs().SetString("update274", "yes");
    record_->RunEuropeMigration();
}

// Const getters can still obtain a mutable file because constness of the controller does not
// extend to what the unique_ptr points to. It throws when OnCreate has not built the file.
RecordFile& GameController::file() const {
    if (!record_) throw std::logic_error("the game controller has no record file");
    return *record_;
}

DravenkoGameData GameController::ReadRecord() const {
    return file().Read();
}

// --- profile

void GameController::SetPlayerProfile(std::string name, std::string gender, std::string company,
                                      std::string language, std::int32_t picture, std::int32_t logo,
                                      std::int32_t flag) {
    // All profile members change in one edit, and IsProfileCreated is set with them. The strings
    // are moved out of the captured parameters, so this lambda is good for a single run. The
    // static PlayerGender is a separate value and is not updated here.
    file().Change([&](DravenkoGameData& r) {
        r.IsProfileCreated = true;
        r.PlayerName = std::move(name);
        r.PlayerGender = std::move(gender);
        r.PlayerCompanyName = std::move(company);
        r.GameLanguage = std::move(language);
        r.PlayerCurrentImageNumber = picture;
        r.PlayerCompanyCurrentImageNumber = logo;
        r.PlayerCountryCurrentImageNumber = flag;
    });
}

PlayerProfile GameController::GetPlayerProfile() const {
    auto r = file().Read();
    return {r.IsProfileCreated,
            r.PlayerName,
            r.PlayerGender,
            r.PlayerCompanyName,
            r.GameLanguage,
            r.PlayerCurrentImageNumber,
            r.PlayerCompanyCurrentImageNumber,
            r.PlayerCountryCurrentImageNumber};
}

// --- gold

void GameController::SetTotalCash(std::int32_t amount) {
    file().Change([&](DravenkoGameData& r) { r.TotalCash = amount; });
}

std::int32_t GameController::GetTotalCash() const {
    return file().Read().TotalCash;
}

std::int32_t GameController::GoldAfter(std::int32_t gold, std::int64_t change) {
    // Halving the 64-bit limits leaves room to add any 32-bit gold amount without signed overflow.
    // The sum is then held to 32 bits: 2147483000 plus 1000 gives 2147483647. The result may be
    // negative, as 100 with a change of -250 gives -150, so a caller that forbids debt must check
    // first.
    std::int64_t sum = std::int64_t(gold) + std::clamp<std::int64_t>(change, INT64_MIN / 2, INT64_MAX / 2);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GameController::ChangeTotalCash(std::int64_t change) {
    std::int32_t now = 0;
    // Reading, adding and storing happen inside one edit, and the lambda passes the new amount out
    // through now. Because of the clamp it can differ from the old amount plus the change.
    file().Change([&](DravenkoGameData& r) { now = r.TotalCash = GoldAfter(r.TotalCash, change); });
    return now;
}

// --- trucks

void GameController::PopulateTrucksData(std::int32_t totalTrucks, std::vector<bool> owned,
                                        const std::vector<std::int32_t>& itemCounts) {
    // Uses Read and Write rather than Change so that an already populated record returns without
    // being written. This keeps a later call from wiping purchases.
    auto r = file().Read();
    if (r.IsTrucksDataPopulated) return;
    // The count and sign checks throw while only the local copy is in hand, so bad input leaves
    // the stored record as it was.
    if (itemCounts.size() != std::size(kSlots))
        throw std::invalid_argument(
            fmt::format("{} item counts for {} slots", itemCounts.size(), std::size(kSlots)));
    std::size_t trucks = indexOf(totalTrucks);
    r.IsTrucksDataPopulated = true;
    r.TotalTrucks = totalTrucks;
    r.CurrentTruck = 0;
    r.TruckUnlockedOrNot = std::move(owned);
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const Slot& slot = kSlots[i];
        std::vector<bool> items(indexOf(itemCounts[i]), false);
        // The first tire and the first paint are owned from the start, but only the tire is also
        // fitted. With 3 trucks, 4 tires and 2 bull bars, tires get unlocked {true, false, false,
        // false} and fitted {0, 0, 0}, while bull bars get {false, false} and {-1, -1, -1}. A slot
        // with no items keeps an empty unlocked list.
        bool firstFree = slot.name == "TruckTire" || slot.name == "TruckPaint";
        if (firstFree && !items.empty()) items[0] = true;
        r.*slot.unlocked = std::move(items);
        r.*slot.fitted = std::vector<std::int32_t>(trucks, slot.name == "TruckTire" ? 0 : -1);
    }
    r.NumberPlate = "Number Plate";
    r.NumberPlaterUnlockedOrNot = false;
    file().Write(r);
}

void GameController::SetCurrentTruck(std::int32_t truck) {
    file().Change([&](DravenkoGameData& r) { r.CurrentTruck = truck; });
}

// Knows just these two names; any other gives 0, which is also a valid truck index.
std::int32_t GameController::GetTruckData(std::string_view what) const {
    auto r = file().Read();
    if (what == "CurrentTruck") return r.CurrentTruck;
    if (what == "TotalTrucks") return r.TotalTrucks;
    return 0;
}

// Throws for a negative index, a missing truck list or an index past its end; the list is never
// grown here.
void GameController::SetUnlockThisTruck(std::int32_t truck) {
    file().Change(
        [&](DravenkoGameData& r) { present(r.TruckUnlockedOrNot, "truck list").at(indexOf(truck)) = true; });
}

bool GameController::GetThisTruckUnlockedOrNot(std::int32_t index) const {
    return present(file().Read().TruckUnlockedOrNot, "truck list").at(indexOf(index));
}

// --- upgrade slots

void GameController::SetThisTruckSpecificUpgradeStatus(std::string_view name, std::vector<bool> data) {
    // Replaces the slot's whole list without comparing lengths, so callers pass one flag per item.
    // An unknown name leaves the record's values alone.
    file().Change([&](DravenkoGameData& r) {
        if (const Slot* slot = findSlot(name)) r.*slot->unlocked = std::move(data);
    });
}

// An empty result means either an unknown slot name or a list that is null in the record; the
// caller cannot tell which.
std::optional<std::vector<bool>>
GameController::GetThisTruckSpecificUpgradeStatus(std::string_view name) const {
    auto r = file().Read();
    const Slot* slot = findSlot(name);
    if (!slot) return std::nullopt;
    return r.*slot->unlocked;
}

// Takes an item index, not a truck, since unlocked items are shared by all trucks. An unknown slot
// reads as locked, whereas a null list or a bad index throws.
bool GameController::GetTruckUpgradeUnLockedOrNot(std::int32_t item, std::string_view name) const {
    auto r = file().Read();
    const Slot* slot = findSlot(name);
    if (!slot) return false;
    return present(r.*slot->unlocked, name).at(indexOf(item));
}

void GameController::SetThisTruckSpecificUpgradeCurrentlyActiveStatus(std::string_view name,
                                                                      std::vector<std::int32_t> data) {
    file().Change([&](DravenkoGameData& r) {
        if (const Slot* slot = findSlot(name)) r.*slot->fitted = std::move(data);
    });
}

std::optional<std::vector<std::int32_t>>
GameController::GetThisTruckSpecificUpgradeCurrentlyActiveStatus(std::string_view name) const {
    auto r = file().Read();
    const Slot* slot = findSlot(name);
    if (!slot) return std::nullopt;
    return r.*slot->fitted;
}

// Indexed by truck, and -1 means nothing is fitted. An unknown slot name gives 0, which looks the
// same as the first item being fitted.
std::int32_t GameController::GetTruckUpgradeCurrentlyActive(std::int32_t truck, std::string_view name) const {
    auto r = file().Read();
    const Slot* slot = findSlot(name);
    if (!slot) return 0;
    return present(r.*slot->fitted, name).at(indexOf(truck));
}

// --- number plate

void GameController::UnlockNumberPlate() {
    file().Change([](DravenkoGameData& r) { r.NumberPlaterUnlockedOrNot = true; });
}

bool GameController::GetUnlockNumberPlate() const {
    return file().Read().NumberPlaterUnlockedOrNot;
}

void GameController::SetNumberPlate(std::string plate) {
    file().Change([&](DravenkoGameData& r) { r.NumberPlate = std::move(plate); });
}

DravenkoGameData::Text GameController::GetNumberPlate() const {
    return file().Read().NumberPlate;
}

// --- pictures

void GameController::SetCustome(std::vector<std::uint8_t> png) {
    file().Change([&](DravenkoGameData& r) { r.texture = std::move(png); });
}

DravenkoGameData::Bytes GameController::GetCustome() const {
    return file().Read().texture;
}

void GameController::SetCustomeBillboard(std::vector<std::uint8_t> png) {
    file().Change([&](DravenkoGameData& r) { r.CustomBillboardTexture = std::move(png); });
}

DravenkoGameData::Bytes GameController::GetCustomeBillboard() const {
    return file().Read().CustomBillboardTexture;
}

// --- jobs

void GameController::SetThisCountryJobsStatus(std::string_view country, std::int32_t job, bool status) {
    // A name that is no country changes nothing, but a known country with a null list or a job
    // index out of range throws. Passing false marks a job as undelivered again.
    file().Change([&](DravenkoGameData& r) {
        if (const CountryJobs* c = DravenkoGameData::FindCountryJobs(country))
            present(r.*c->status, country).at(indexOf(job)) = status;
    });
}

std::optional<std::vector<bool>> GameController::GetThisCountryJobsStatus(std::string_view country) const {
    auto r = file().Read();
    const CountryJobs* c = DravenkoGameData::FindCountryJobs(country);
    if (!c) return std::nullopt;
    return r.*c->status;
}

// Returns nothing; the sum over the countries goes to the preference store, where readers must
// look for it. Lists {true, false, true} and {true} with the rest null store 3. The value is a
// snapshot, so call this again after a job is delivered.
void GameController::GetTotalJobsCompleted() const {
    auto r = file().Read();
    int total = 0;
    for (const CountryJobs& c : DravenkoGameData::kCountryJobs)
        total += countTrue(r.*c.status);
    prefs().SetInt("TotalJobsCompleted", total);
}

void GameController::GetTotalTruckUnlocked() const {
    prefs().SetInt("TotalTruckUnlocked", countTrue(file().Read().TruckUnlockedOrNot));
}

// --- settings

void GameController::ResetSettings() {
    auto& p = prefs();
    p.SetString("SteeringControl", "Arrows");
    p.SetString("Graphics", "Low");
    p.SetString("Shadows", "Off");
    p.SetString("AntiAliasing", "Off");
    p.SetString("CameraFar", "500m");
    p.SetString("Effects", "Off");
    p.SetString("TextureQuality", "Half");
    p.SetFloat("SfxVolume", 0);
    p.SetFloat("MusicVolume", 0);
    p.SetFloat("MasterVolume", 0);
    p.SetString("ControlSide", "Left");
    p.SetString("VehicleControl", "Arrows");
    p.SetString("PlaylistType", "Mix");
    p.SetString("PlaylistRandom", "No");
}

// --- picture holder

void GameController::AddSpriteRenderer(std::shared_ptr<engine::Sprite> sprite) {
    // Reuses the renderer already on this object, so a new picture replaces the old one. The
    // object survives scene changes, which is what carries the picture across.
    auto* holder = GetComponent<engine::SpriteRenderer>();
    if (!holder) holder = &object().AddComponent<engine::SpriteRenderer>();
    holder->sprite = std::move(sprite);
}

// Asking for the sprite also attaches a renderer when there is none, so this getter can change the
// object.
std::shared_ptr<engine::Sprite> GameController::GetSprite() {
    auto* holder = GetComponent<engine::SpriteRenderer>();
    if (!holder) holder = &object().AddComponent<engine::SpriteRenderer>();
    return holder->sprite;
}

void GameController::DeleteSpriteRenderer() {
    // Removes the renderer component only, not the controller's object; without a renderer it does
    // nothing.
    if (auto* holder = GetComponent<engine::SpriteRenderer>()) engine().Destroy(*holder);
}

// Reports the configured starting gold, not the player's stored gold, which GetTotalCash reads.
void GameController::Describe(nlohmann::json& out) const {
    out["TotalCash"] = TotalCash;
}

} // namespace game
