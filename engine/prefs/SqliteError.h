#pragma once
// A failed SQLite call, with the result code so callers can tell a damaged file from other trouble.
#include <stdexcept>
#include <string>

namespace engine::prefs {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int Code() const { return code_; }
    // The file is not a database or its pages are broken: only then may it be moved aside.
    bool IsDamage() const;

private:
    int code_;
};

} // namespace engine::prefs
