#pragma once
// A prepared SQLite statement that is kept and reused; values are always bound as parameters.
#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);

    // Parameters are numbered from 1. Bound text must stay alive until Reset.
    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // Runs one step: true while a row is available, false when done; throws SqliteError on failure.
    bool Step();
    // Ready for the next run (also releases the bound values).
    void Reset();
    // Runs a statement that returns no rows to the end and resets it.
    void Run();

    bool IsNull(int column) const;
    std::string_view Text(int column) const;
    std::int64_t Int(int column) const;
    double Double(int column) const;

private:
    void check(int rc, std::string_view what) const;

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

} // namespace engine::prefs
