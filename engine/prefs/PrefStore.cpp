/*
 * Answers reads from an in-memory map and passes sets through to the database, with one mutex
 * guarding both. Typed getters share one lookup and typed setters share one write path. The shared
 * instance lives in a function-local static, filled on first use or by SetShared.
 */
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

namespace engine::prefs {
namespace {

std::unique_ptr<PrefStore>& sharedStore() {
    static std::unique_ptr<PrefStore> store;
    return store;
}

} // namespace

PrefStore::PrefStore() : database_(std::make_unique<PrefDatabase>(":memory:")) {}

// Open fills rows_ while database_ is being built, so rows_ must stay declared before database_ in
// the class.
PrefStore::PrefStore(const std::filesystem::path& directory)
    : database_(PrefDatabase::Open(directory / kFileName, rows_)) {}

bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return rows_.find(key) != rows_.end();
}

// T must be one of PrefValue's alternatives. An int 3 read as float gives the fallback, not 3.0,
// because get_if returns null for another type.
template <typename T> T PrefStore::get(std::string_view key, T fallback) const {
    std::lock_guard lock(mutex_);
    auto row = rows_.find(key);
    if (row == rows_.end()) return fallback;
    const T* value = std::get_if<T>(&row->second);
    return value ? *value : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback's type selects the alternative, so the view has to become a std::string first.
    return get(key, std::string(fallback));
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return get(key, fallback);
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    set(key, PrefValue(std::string(value)));
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    set(key, PrefValue(value));
}

void PrefStore::SetFloat(std::string_view key, float value) {
    set(key, PrefValue(value));
}

// The value is kept for this run even when the file refuses it, so the game stays consistent; the
// failure is logged once per run of failures rather than on every write.
void PrefStore::set(std::string_view key, PrefValue value) {
    // Held across the database write too, so the file and rows_ take concurrent sets in the same
    // order.
    std::lock_guard lock(mutex_);
    try {
        database_->Write(key, value);
        // A success rearms the log: fail, fail, success, fail logs twice.
        writeFailing_ = false;
    } catch (const std::exception& error) {
        if (!writeFailing_)
            log::Error("preferences: cannot save '{}' ({}); it is kept for this run only", key, error.what());
        writeFailing_ = true;
    }
    auto row = rows_.find(key);
    if (row != rows_.end())
        row->second = std::move(value);
    else
        rows_.emplace(std::string(key), std::move(value));
}

// Returns a copy, since the row may change once the lock is released.
std::optional<PrefValue> PrefStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto row = rows_.find(key);
    if (row == rows_.end()) return std::nullopt;
    return row->second;
}

std::vector<PrefEntry> PrefStore::Entries() const {
    std::lock_guard lock(mutex_);
    std::vector<PrefEntry> entries;
    entries.reserve(rows_.size());
    for (const auto& [key, value] : rows_)
        entries.push_back({key, value});
    return entries;
}

PrefStore& PrefStore::Shared() {
    auto& store = sharedStore();
    if (!store) store = std::make_unique<PrefStore>();
    return *store;
}

// Destroys the previous store, so references from earlier Shared calls end here. After a null
// store, the next Shared call makes an in-memory one.
void PrefStore::SetShared(std::unique_ptr<PrefStore> store) {
    sharedStore() = std::move(store);
}

} // namespace engine::prefs
