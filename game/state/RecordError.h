#pragma once
// A record file that decodes as a serialized object but is not a valid game record (wrong class,
// missing or unknown member, wrong member type).
#include <stdexcept>

namespace game {

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
