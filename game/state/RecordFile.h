#pragma once
// The game record file, "DravenkoGameData.Quorvanta" in the data directory. The game controller owns
// one RecordFile and is its only user; it keeps no copy of the record between operations:
//
//   RecordFile file(dataDirectory);
//   file.LoadOrCreate(TotalCash);          // at creation: make sure a good record is there
//   if (prefs "update274" == "no") {        // the one-time migration is keyed by a preference
//       set "update274" = "yes";
//       file.RunEuropeMigration();          // lengthens the Europe job list, writes back always
//   }
//   auto gold = file.Read().TotalCash;      // every query reads the whole record
//   file.Change([&](DravenkoGameData& r) { r.TotalCash = amount; });  // read, change, write
//
// Read throws RecordError when the file is not a valid record and std::system_error when it cannot
// be read; Write and Change throw std::system_error when the record could not be replaced, and the
// file then keeps its previous content. The controller logs such failures and goes on.
//
// Every write replaces the file atomically (see engine/files/AtomicReplace.h); the record it replaces
// is kept as "DravenkoGameData.Quorvanta.bak" (a hard link, so no copy) as long as it was one this
// object had read or written, so the backup always holds a record that decoded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "game/state/DravenkoGameData.h"

namespace game {

class RecordFile {
public:
    static constexpr std::string_view kFileName = "DravenkoGameData.Quorvanta";

    enum class Startup {
        Found,              // a good record was there
        Created,            // none was there: a fresh record was written
        RestoredFromBackup, // the record was damaged and set aside; the backup took its place
        Recreated,          // the record was damaged and set aside, no good backup: fresh record
    };

    explicit RecordFile(const std::filesystem::path& dataDirectory);

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;

    // Start-up. A missing file is created with the first-start values and startingGold. A file that
    // does not decode is renamed to "….corrupt-<UTC time>" and replaced by the backup when that
    // decodes, otherwise by a fresh record that is already migrated (the preference that triggers the
    // migration was set on the first start). Every recovery is logged. Temporaries left by a killed
    // process are removed.
    Startup LoadOrCreate(std::int32_t startingGold);

    // Reads the record, applies DravenkoGameData::MigrateEurope and writes it back whether or not
    // that changed anything; returns whether it did.
    bool RunEuropeMigration();

    DravenkoGameData Read() const;
    void Write(const DravenkoGameData& record);

    // A record file at any path (the record tool): read it, or replace it atomically without backup.
    static DravenkoGameData ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, const DravenkoGameData& record);

    template <typename Changer> void Change(Changer&& change) {
        auto record = Read();
        change(record);
        Write(record);
    }

private:
    struct Identity {
        std::uintmax_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> IdentityOf(const std::filesystem::path& path);
    static DravenkoGameData ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& buffer);
    void KeepBackup();
    std::filesystem::path MoveAside();
    void RemoveTemporaries();

    std::filesystem::path path_;
    // The file as last read or written here: the one that may become the backup.
    mutable std::optional<Identity> good_;
    // The bytes of the last read or write: kept so that each operation reuses memory the process
    // already touched instead of faulting in fresh pages every time.
    mutable std::vector<std::uint8_t> buffer_;
};

} // namespace game
