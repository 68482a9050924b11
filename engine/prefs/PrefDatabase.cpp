/*
 * Keeps preferences as typed rows in an SQLite file and still gives the game a working database
 * when that file cannot be used. Open loads the rows and checks the file. Damage leads to the file
 * being moved aside and a new one filled with the rows already read; other SQLite errors, or a
 * failed recovery, lead to a database in memory. The rows parameter carries the data through all
 * of this, so it keeps what was read before an error.
 */
#include "engine/prefs/PrefDatabase.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <sqlite3.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/SqliteError.h"

namespace engine::prefs {
namespace {

// The value column has no declared type, so SQLite stores text, integers and floats as they were
// bound.
constexpr const char* kSchema = "PRAGMA journal_mode=WAL;"
                                "PRAGMA synchronous=NORMAL;"
                                "CREATE TABLE IF NOT EXISTS prefs("
                                " key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;";

// Replaces the type together with the value, so a key may change its type.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The last branch takes whatever is neither text nor integer; a new alternative in PrefValue needs
// its own branch, or std::get throws.
void bindValue(SqliteStatement& statement, int index, const PrefValue& value) {
    if (auto* text = std::get_if<std::string>(&value))
        statement.BindText(index, *text);
    else if (auto* number = std::get_if<std::int32_t>(&value))
        statement.BindInt(index, *number);
    else
        statement.BindDouble(index, std::get<float>(value)); // SQLite stores NaN as NULL
}

// Rows that do not hold a value of their declared type (edited by hand, say) are skipped.
std::optional<PrefValue> readValue(const SqliteStatement& row) {
    std::string_view type = row.Text(1);
    if (type == TypeName(PrefType::String)) return PrefValue(std::string(row.Text(2)));
    if (type == TypeName(PrefType::Float)) {
        // The way back for NaN, which bindValue's column holds as NULL.
        if (row.IsNull(2)) return PrefValue(std::numeric_limits<float>::quiet_NaN());
        return PrefValue(static_cast<float>(row.Double(2)));
    }
    if (type == TypeName(PrefType::Int)) {
        std::int64_t number = row.Int(2);
        // SQLite integers have 64 bits. 2147483648 is one too large for the engine's type, so that
        // row is rejected rather than wrapped.
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return PrefValue(static_cast<std::int32_t>(number));
    }
    return std::nullopt;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.string() + std::string(suffix));
}

// Keeps the damaged file (and its journal files) for inspection under a name no later run reuses.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    std::string suffix = ".corrupt-" + stamp;
    // Two recoveries within the same second get different names: the second one's ends in -2.
    for (int n = 2; std::filesystem::exists(withSuffix(file, suffix)); ++n)
        suffix = fmt::format(".corrupt-{}-{}", stamp, n);
    std::filesystem::rename(file, withSuffix(file, suffix));
    // SQLite finds these by the database's name. Left behind, they would be taken for the new
    // file's journals; renamed alike, they stay with the damaged one.
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code ec;
        if (std::filesystem::exists(withSuffix(file, journal), ec))
            std::filesystem::rename(withSuffix(file, journal), withSuffix(file, suffix + journal));
    }
    return withSuffix(file, suffix);
}

std::unique_ptr<PrefDatabase> openAndLoad(const std::filesystem::path& file, PrefDatabase::Rows& rows) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw SqliteError(SQLITE_CANTOPEN,
                          fmt::format("cannot create {} ({})", file.parent_path().string(), ec.message()));
    auto db = std::make_unique<PrefDatabase>(file.string());
    // Loading comes before the check on purpose: if either throws, rows already holds what could
    // be read, and recover writes that to the new file. The connection is closed as the exception
    // leaves, before the file is renamed.
    db->LoadInto(rows);
    db->CheckIntegrity();
    return db;
}

std::unique_ptr<PrefDatabase> inMemory(const std::filesystem::path& file, const std::exception& error) {
    log::Error("preferences: cannot use {} ({}); settings changed in this run will not be kept",
               file.string(), error.what());
    return std::make_unique<PrefDatabase>(":memory:");
}

std::unique_ptr<PrefDatabase> recover(const std::filesystem::path& file, const SqliteError& damage,
                                      const PrefDatabase::Rows& rows) {
    try {
        auto aside = moveAside(file);
        log::Error(
            "preferences: {} is damaged ({}); kept it as {} and started a new one with the {} settings "
            "that could still be read",
            file.string(), damage.what(), aside.filename().string(), rows.size());
        // The old name is free now, so this creates an empty database.
        auto db = std::make_unique<PrefDatabase>(file.string());
        db->WriteAll(rows);
        return db;
    } catch (const std::exception& error) {
        return inMemory(file, error);
    }
}

} // namespace

void PrefDatabase::Close::operator()(sqlite3* db) const {
    // SQLite refuses to close a connection that still has prepared statements, so they must be
    // destroyed first.
    sqlite3_close(db);
}

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file, Rows& rows) {
    try {
        return openAndLoad(file, rows);
    } catch (const SqliteError& error) {
        if (error.IsDamage()) return recover(file, error, rows);
        return inMemory(file, error);
    }
}

PrefDatabase::PrefDatabase(const std::string& name) : inMemory_(name == ":memory:") {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can return a handle even when opening fails, and it must be closed too; owning it
    // before the check sees to that.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, fmt::format("open: {}", raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    sqlite3_busy_timeout(db_.get(), 2000); // a second game process briefly holding the write lock
    exec(kSchema);
    // Prepared last, because SQLite looks up the table while preparing.
    upsert_.emplace(db_.get(), kUpsert);
}

void PrefDatabase::exec(const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
    // Copied, because the message is freed on the next line.
    std::string text = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_extended_errcode(db_.get()), text);
}

void PrefDatabase::LoadInto(Rows& rows) {
    SqliteStatement select(db_.get(), "SELECT key, type, value FROM prefs");
    // Rows are added one by one, so an error halfway leaves the earlier ones in place.
    while (select.Step()) {
        auto value = readValue(select);
        if (value)
            rows.insert_or_assign(std::string(select.Text(0)), std::move(*value));
        else
            log::Warning("preferences: skipped key '{}' holding no valid {}", select.Text(0), select.Text(1));
    }
}

void PrefDatabase::CheckIntegrity() {
    SqliteStatement check(db_.get(), "PRAGMA quick_check");
    // quick_check answers with a single "ok" row or with descriptions of problems; the first row
    // is enough to tell.
    std::string verdict = check.Step() ? std::string(check.Text(0)) : "no answer";
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + verdict);
}

// Reuses the one prepared statement; the indexes match ?1 to ?3 in kUpsert.
void PrefDatabase::Write(std::string_view key, const PrefValue& value) {
    upsert_->BindText(1, key);
    upsert_->BindText(2, TypeName(TypeOf(value)));
    bindValue(*upsert_, 3, value);
    upsert_->Run();
}

void PrefDatabase::WriteAll(const Rows& rows) {
    // One transaction, so either all rows are stored or none. BEGIN stays outside the try, as
    // there is nothing to roll back if it fails.
    exec("BEGIN");
    try {
        for (const auto& [key, value] : rows)
            Write(key, value);
        exec("COMMIT");
    } catch (...) {
        // Called directly rather than through exec, which could throw and hide the first error.
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace engine::prefs
