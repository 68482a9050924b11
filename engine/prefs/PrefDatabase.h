#pragma once
// The SQLite file behind the preference store: one row per key with its type and value. WAL with
// synchronous=NORMAL makes every write a committed transaction that survives a crash of the game.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SqliteStatement.h"

struct sqlite3;

namespace engine::prefs {

class PrefDatabase {
public:
    using Rows = std::map<std::string, PrefValue, std::less<>>;

    // Opens the file, creating it and its folder when missing, and reads every row into rows. A damaged
    // file is moved aside and a fresh one made with whatever rows could still be read; when the file
    // cannot be used at all, an in-memory database stands in. Both are logged as errors; neither throws.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file, Rows& rows);

    // name is a file path, or ":memory:" for a database that lives as long as this object.
    // Throws SqliteError.
    explicit PrefDatabase(const std::string& name);

    // Throws SqliteError; rows read before a failure stay in rows.
    void LoadInto(Rows& rows);
    // Throws a damage SqliteError unless SQLite's own check of the file passes.
    void CheckIntegrity();
    // One committed transaction each; throw SqliteError.
    void Write(std::string_view key, const PrefValue& value);
    void WriteAll(const Rows& rows);

    bool IsInMemory() const { return inMemory_; }

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    void exec(const char* sql);

    bool inMemory_ = false;
    std::unique_ptr<sqlite3, Close> db_; // declared before the statements: closed after them
    std::optional<SqliteStatement> upsert_;
};

} // namespace engine::prefs
