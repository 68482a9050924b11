/*
 * Parses the manifest JSON into a list of entries and answers lookups by name and by playlist from
 * it. Parse checks the outer shape, then gives each array item to an EntryReader, which throws at
 * the first problem, so a manifest is returned complete or not at all. Both lookups scan the list
 * in order and return pointers into it, which are good only while the manifest that holds it
 * lives.
 */
#include "engine/audio/ClipManifest.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/ClipError.h"
#include "engine/audio/ClipLoader.h"

namespace engine::audio {
namespace {

using nlohmann::json;

// Validates one item of the clips array and turns it into a ClipEntry. It holds a reference to the
// item and a view of the source name, so both must outlive it; Parse uses it within a single
// statement.
class EntryReader {
public:
    EntryReader(std::string_view source, std::size_t index, const json& item)
        : source_(source), index_(index), item_(item) {}

    ClipEntry Read();

private:
    // May be called for an item that is not even an object, so the name is tested before it is
    // quoted. The index counts from 0: the fourth item reads as clip 3 'Horn', or just clip 3
    // without a usable name.
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const {
        std::string who = item_.is_object() && item_.contains("name") && item_["name"].is_string()
                              ? fmt::format("clip {} '{}'", index_, item_["name"].get<std::string>())
                              : fmt::format("clip {}", index_);
        throw ClipError(fmt::format("{}: {}: field '{}' {}", source_, who, field, problem));
    }
    std::string text(const char* field, bool required) const;
    ClipKind kind() const;
    std::vector<std::string> playlists(ClipKind kind) const;

    std::string_view source_;
    std::size_t index_;
    const json& item_;
};

std::string EntryReader::text(const char* field, bool required) const {
    // Must come before the lookups below, because operator[] on a const json requires the key to
    // exist.
    if (!item_.contains(field)) {
        if (required) fail(field, "is missing");
        return {};
    }
    if (!item_[field].is_string() || item_[field].get<std::string>().empty())
        fail(field, "must be a non-empty string");
    return item_[field].get<std::string>();
}

ClipKind EntryReader::kind() const {
    std::string k = text("kind", true);
    if (k == "sfx") return ClipKind::Sfx;
    if (k == "music") return ClipKind::Music;
    if (k == "voice") return ClipKind::Voice;
    fail("kind", fmt::format("is '{}', not one of sfx, music, voice", k));
}

std::vector<std::string> EntryReader::playlists(ClipKind kind) const {
    if (kind != ClipKind::Music) {
        // Refused even when the list is empty.
        if (item_.contains("playlists")) fail("playlists", "is only for music");
        return {};
    }
    if (!item_.contains("playlists") || !item_["playlists"].is_array() || item_["playlists"].empty())
        fail("playlists", "must list at least one playlist");
    std::vector<std::string> lists;
    for (const auto& p : item_["playlists"]) {
        if (!p.is_string() || p.get<std::string>().empty()) fail("playlists", "must hold non-empty strings");
        lists.push_back(p.get<std::string>());
    }
    return lists;
}

ClipEntry EntryReader::Read() {
    static const std::set<std::string> kFields{"name", "file", "kind", "playlists", "loop", "text"};
    if (!item_.is_object()) fail("-", "entry must be an object");
    // Turns a misspelt optional field, such as "lop" for "loop", into an error instead of a silent
    // default.
    for (const auto& [key, value] : item_.items())
        if (!kFields.contains(key)) fail(key, "is not a known field");
    ClipEntry e;
    e.name = text("name", true);
    e.file = text("file", true);
    if (!e.file.starts_with("audio/")) fail("file", "must lie in the audio folder (\"audio/...\")");
    if (ClipLoader::ClipNameOf(e.file) != e.name) fail("file", "must be named after the clip");
    e.kind = kind();
    e.playlists = playlists(e.kind);
    // Checked here because value() below would throw the json library's own exception for a wrong
    // type, not a ClipError.
    if (item_.contains("loop") && !item_["loop"].is_boolean()) fail("loop", "must be true or false");
    e.loop = item_.value("loop", false);
    e.text = text("text", false);
    return e;
}

} // namespace

ClipManifest ClipManifest::Parse(std::string_view text, std::string_view source) {
    // The last argument turns parse exceptions off, so bad JSON comes back as a discarded value.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) throw ClipError(fmt::format("{}: not valid JSON", source));
    if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array())
        throw ClipError(fmt::format("{}: expected an object with a 'clips' list", source));
    ClipManifest manifest;
    std::set<std::string> names;
    for (std::size_t i = 0; i < doc["clips"].size(); ++i) {
        ClipEntry entry = EntryReader(source, i, doc["clips"][i]).Read();
        // insert reports false for a name already seen; unique names make the first match in Find
        // the only one.
        if (!names.insert(entry.name).second)
            throw ClipError(
                fmt::format("{}: clip {} '{}': field 'name' is used twice", source, i, entry.name));
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}

ClipManifest ClipManifest::Load(const files::AssetReader& reader) {
    std::string text;
    try {
        text = reader.ReadText(kAssetName);
    } catch (const files::AssetError& e) {
        throw ClipError(e.what());
    }
    return Parse(text, kAssetName);
}

const ClipEntry* ClipManifest::Find(std::string_view name) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const ClipEntry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

std::vector<const ClipEntry*> ClipManifest::Playlist(std::string_view playlist) const {
    std::vector<const ClipEntry*> tracks;
    // The search stops at the first match, so a track that names the same playlist twice is still
    // returned once.
    for (const auto& e : entries_)
        if (std::find(e.playlists.begin(), e.playlists.end(), playlist) != e.playlists.end())
            tracks.push_back(&e);
    return tracks;
}

} // namespace engine::audio
