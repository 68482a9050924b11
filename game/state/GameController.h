#pragma once
// The one long-lived owner of the player's lasting state: it writes the preference defaults, keeps
// the record file, answers every question about profile, gold, trucks, customisation, plate, jobs and
// pictures, and carries the job hand-off between scenes in its static fields.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/image/Sprite.h"
#include "game/state/DravenkoGameData.h"
#include "game/state/RecordFile.h"

namespace game {

struct PlayerProfile {
    bool IsProfileCreated = false;
    DravenkoGameData::Text PlayerName, PlayerGender, PlayerCompanyName, GameLanguage;
    std::int32_t PlayerCurrentImageNumber = 0;
    std::int32_t PlayerCompanyCurrentImageNumber = 0;
    std::int32_t PlayerCountryCurrentImageNumber = 0;
};

class GameController : public engine::Component {
public:
    explicit GameController(std::int32_t startingGold = 0) : TotalCash(startingGold) {}

    // Starting gold, used only when a fresh record file is made.
    std::int32_t TotalCash;

    // The live controller; makes a bare one named "GameController" when there is none.
    static GameController& Instance();
    static GameController* Live();

    // --- the job hand-off and process-wide flags
    static std::string JobCountry;
    static std::string PlayerGender;
    static std::optional<std::string> JobTitle, FromCountryLocal, ToCountryLocal, DistanceBtwCountries,
        ToCountry;
    static std::string ImagePickerCallFrom;
    static std::int32_t CountryJobNumberIndex;
    static std::int32_t JobRewardAmount;
    static float ThisTruckTotalFuel;
    static float TruckMaxSpeed;
    static bool IsFirstTime;
    static bool IsFromPlay;
    // Back to the values of a fresh process (tests run many games in one process).
    static void ResetStaticFields();

    // --- profile
    void SetPlayerProfile(std::string PlayerName, std::string PlayerGender, std::string PlayerCompanyName,
                          std::string GameLanguage, std::int32_t PlayerCurrentImageNumber,
                          std::int32_t PlayerCompanyCurrentImageNumber,
                          std::int32_t PlayerCountryCurrentImageNumber);
    PlayerProfile GetPlayerProfile() const;

    // --- gold
    void SetTotalCash(std::int32_t _Amount);
    std::int32_t GetTotalCash() const;
    // Gold plus or minus a change, held within the 32-bit range instead of wrapping around.
    static std::int32_t GoldAfter(std::int32_t gold, std::int64_t change);
    // Adds `change` (negative to spend) to the stored gold and returns the new amount.
    std::int32_t ChangeTotalCash(std::int64_t change);

    // --- trucks
    void PopulateTrucksData(std::int32_t _TotalTrucks, std::vector<bool> IsTruckUnlockedOrNot,
                            const std::vector<std::int32_t>& itemCountsPerSlot);
    void SetCurrentTruck(std::int32_t _CurrentTruck);
    std::int32_t GetTruckData(std::string_view ReturnThisData) const;
    void SetUnlockThisTruck(std::int32_t _TruckNumber);
    bool GetThisTruckUnlockedOrNot(std::int32_t index) const;

    // --- upgrade slots ("TruckTire" … "TruckPaint")
    void SetThisTruckSpecificUpgradeStatus(std::string_view UpgradeName, std::vector<bool> UpgradeData);
    std::optional<std::vector<bool>> GetThisTruckSpecificUpgradeStatus(std::string_view ReturnThisData) const;
    bool GetTruckUpgradeUnLockedOrNot(std::int32_t UpgradeNumber, std::string_view UpgradeName) const;
    void SetThisTruckSpecificUpgradeCurrentlyActiveStatus(std::string_view UpgradeName,
                                                          std::vector<std::int32_t> UpgradeData);
    std::optional<std::vector<std::int32_t>>
    GetThisTruckSpecificUpgradeCurrentlyActiveStatus(std::string_view ReturnThisData) const;
    std::int32_t GetTruckUpgradeCurrentlyActive(std::int32_t TruckNumber, std::string_view UpgradeName) const;

    // --- number plate
    void UnlockNumberPlate();
    bool GetUnlockNumberPlate() const;
    void SetNumberPlate(std::string _NumberPlate);
    DravenkoGameData::Text GetNumberPlate() const;

    // --- pictures (PNG bytes)
    void SetCustome(std::vector<std::uint8_t> _texture);
    DravenkoGameData::Bytes GetCustome() const;
    void SetCustomeBillboard(std::vector<std::uint8_t> _billboardtexture);
    DravenkoGameData::Bytes GetCustomeBillboard() const;

    // --- jobs
    void SetThisCountryJobsStatus(std::string_view CountryName, std::int32_t JobNumber, bool status);
    std::optional<std::vector<bool>> GetThisCountryJobsStatus(std::string_view CountryName) const;
    void GetTotalJobsCompleted() const;
    void GetTotalTruckUnlocked() const;

    // --- settings
    static void ResetSettings();

    // --- the picture carried from the menu to the driving scene
    void AddSpriteRenderer(std::shared_ptr<engine::Sprite> sprite);
    std::shared_ptr<engine::Sprite> GetSprite();
    void DeleteSpriteRenderer();

    // The whole record as stored now (tools and the game driver).
    DravenkoGameData ReadRecord() const;
    const RecordFile& Record() const { return *record_; }

    void OnCreate() override;
    void Describe(nlohmann::json& out) const override;

private:
    RecordFile& file() const;
    static void writePreferenceDefaults();
    void createAndMigrateRecord();

    std::unique_ptr<RecordFile> record_;
};

} // namespace game
