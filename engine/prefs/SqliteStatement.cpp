/*
 * Wraps one prepared statement through its cycle of bind, step, read columns and reset. Failures
 * become SqliteError carrying the connection's extended code and message. The statement handle is
 * owned here, while the connection is only borrowed and must outlive it.
 */
#include "engine/prefs/SqliteStatement.h"

#include <limits>

#include <sqlite3.h>

#include <fmt/format.h>

#include "engine/prefs/SqliteError.h"

namespace engine::prefs {

void SqliteStatement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                nullptr);
    // Takes ownership before check can throw.
    statement_.reset(raw);
    check(rc, sql);
}

// Reads the error from the connection, so call it right after the failing call, before another one
// replaces the message.
void SqliteStatement::check(int rc, std::string_view what) const {
    if (rc == SQLITE_OK) return;
    throw SqliteError(sqlite3_extended_errcode(db_), fmt::format("{}: {}", what, sqlite3_errmsg(db_)));
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLite takes the length as an int here, so a longer text is refused before the cast could
    // wrap.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw SqliteError(SQLITE_TOOBIG, "bind: text too long");
    // A null pointer would bind SQL NULL; an empty text must stay an empty text.
    const char* bytes = text.empty() ? "" : text.data();
    check(sqlite3_bind_text(statement_.get(), index, bytes, static_cast<int>(text.size()), SQLITE_STATIC),
          "bind");
}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), index, value), "bind");
}

void SqliteStatement::BindDouble(int index, double value) {
    check(sqlite3_bind_double(statement_.get(), index, value), "bind");
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(statement_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Built before Reset, which may change the connection's last error. The reset leaves the
    // statement ready for another run after the throw.
    SqliteError error(sqlite3_extended_errcode(db_),
                      fmt::format("{}: {}", sqlite3_sql(statement_.get()), sqlite3_errmsg(db_)));
    Reset();
    throw error;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset alone keeps the bindings, and bound text is only pointed to, not copied.
    sqlite3_clear_bindings(statement_.get());
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    // Not reached when Step throws, as Step has already reset by then.
    Reset();
}

bool SqliteStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

// The view points into SQLite's memory and ends with the next Step or Reset. NULL and empty text
// both give an empty view; IsNull tells them apart.
std::string_view SqliteStatement::Text(int column) const {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // Asked after sqlite3_column_text, so it counts the bytes of the UTF-8 form.
    int bytes = sqlite3_column_bytes(statement_.get(), column);
    return text ? std::string_view(text, static_cast<std::size_t>(bytes)) : std::string_view();
}

std::int64_t SqliteStatement::Int(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

} // namespace engine::prefs
