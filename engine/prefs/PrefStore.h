#pragma once
// The persistent key-value store of settings and flags: strings, 32-bit integers and floats, one typed
// value per key. Reads come from a copy held in memory; every set is committed to prefs.sqlite before
// it returns, so it survives a crash of the game.
//
// A key holds the type it was last set with. Reading it as another type gives the fallback, exactly as
// a missing key would (HasKey still says it exists): a stored "Yes" never turns into a number. Setting
// it with another type replaces value and type.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefDatabase.h"
#include "engine/prefs/PrefEntry.h"

namespace engine::prefs {

class PrefStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // A store that keeps nothing after it is closed (tests, and the fallback before start-up opens one).
    PrefStore();
    // Opens prefs.sqlite in the folder, creating both when missing. Never throws: a damaged file is moved
    // aside and recreated, an unusable one replaced by an in-memory store, and either is logged.
    explicit PrefStore(const std::filesystem::path& directory);
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    std::optional<PrefValue> Find(std::string_view key) const;
    // Every key with its type and value, sorted by key (byte order).
    std::vector<PrefEntry> Entries() const;

    // False when the values only live in memory (no folder given, or the file could not be used).
    bool IsPersistent() const { return !database_->IsInMemory(); }

    // The store the game uses, opened on the data directory by the app at start-up. Until then it is an
    // in-memory store, so nothing written before start-up is kept.
    static PrefStore& Shared();
    static void SetShared(std::unique_ptr<PrefStore> store);

private:
    template <typename T> T get(std::string_view key, T fallback) const;
    void set(std::string_view key, PrefValue value);

    mutable std::mutex mutex_;
    PrefDatabase::Rows rows_; // mirrors the table
    std::unique_ptr<PrefDatabase> database_;
    bool writeFailing_ = false;
};

} // namespace engine::prefs
