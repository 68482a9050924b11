#pragma once
// `--job COUNTRY:INDEX`: the hand-off the menu writes when a job is taken, written from the content
// instead, so the driving scene can be opened straight away.
#include <string_view>

namespace game {
struct ContentCatalogue;
}

namespace app {

// The job's fields (country, index, title, texts, reward, destination). Throws std::invalid_argument
// for an option that is not a country and one of its job indexes.
void WriteJobHandOff(std::string_view option, const game::ContentCatalogue& content);
// The current truck's fuel capacity and top speed; run once the scene's game controller exists.
void WriteTruckHandOff(const game::ContentCatalogue& content);

} // namespace app
