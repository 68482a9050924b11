/*
 * Separates file damage from other SQLite failures.
 */
#include "engine/prefs/SqliteError.h"

#include <sqlite3.h>

namespace engine::prefs {

bool SqliteError::IsDamage() const {
    // Extended codes keep the primary code in the low byte: 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace engine::prefs
