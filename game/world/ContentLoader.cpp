/*
 * Reads the three JSON files in turn and hands each text to its parser; the first exception ends
 * the load. The catalogue's world is left unset here.
 */
#include "game/world/ContentLoader.h"

#include <fmt/format.h>

#include "game/world/ContentEntry.h"
#include "game/world/ContentError.h"

namespace game {

namespace {
std::string ReadContentFile(const engine::files::AssetReader& reader, std::string_view name) {
    try {
        return reader.ReadText(name);
    } catch (const engine::files::AssetError& e) {
        // Rethrown as a ContentError so that an unreadable file reaches the caller in the same
        // form as a malformed one.
        throw ContentError(fmt::format("{}: cannot be read: {}", ContentFileLabel(name), e.what()));
    }
}
} // namespace

ContentCatalogue LoadContent(const engine::files::AssetReader& reader) {
    ContentCatalogue catalogue;
    catalogue.jobs = ParseJobs(ReadContentFile(reader, "jobs.json"));
    catalogue.trucks = ParseTrucks(ReadContentFile(reader, "trucks.json"));
    catalogue.upgrades = ParseUpgrades(ReadContentFile(reader, "upgrades.json"));
    return catalogue;
}

} // namespace game
