#pragma once
// A fault in the authored content. The message names the file, the entry and the field, as in
// "content/jobs.json: Pakistan job 12: unknown cargo 'Suger'"; start-up stops with it.
#include <stdexcept>

namespace game {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
