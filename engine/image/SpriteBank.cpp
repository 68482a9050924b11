/*
 * Reads a JSON manifest into a table of names and files at construction, then loads a picture on
 * the first Get for its name. The entry remembers either outcome, so a PNG is decoded, or its
 * failure logged, once. Errors derived from std::exception stop here, and callers see a null
 * sprite instead.
 */
#include "engine/image/SpriteBank.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/image/PngCodec.h"

namespace engine {

SpriteBank::SpriteBank(const files::AssetReader& reader, std::string manifest) : reader_(reader) {
    try {
        if (!reader.Exists(manifest)) return;
        auto json = nlohmann::json::parse(reader.ReadText(manifest));
        for (const auto& s : json.at("sprites")) {
            Entry e;
            e.file = s.at("file").get<std::string>();
            if (s.contains("pivot")) e.pivot = {s["pivot"].at(0).get<float>(), s["pivot"].at(1).get<float>()};
            // emplace keeps the first entry when a name occurs twice.
            entries_.emplace(s.at("name").get<std::string>(), std::move(e));
        }
    } catch (const std::exception& error) {
        log::Error("{}: {}; the interface draws without pictures", manifest, error.what());
        // One malformed sprite drops those read before it too, so the table is never half filled.
        entries_.clear();
    }
}

std::shared_ptr<Sprite> SpriteBank::Get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    // A failed entry returns its null sprite here, without reading the file again.
    if (e.sprite || e.failed) return e.sprite;
    try {
        image::Image picture = image::DecodePng(reader_.ReadBytes(e.file));
        auto texture =
            Texture::Make(std::string(name), picture.width, picture.height, std::move(picture.pixels));
        e.sprite = Sprite::Whole(std::move(texture), e.pivot);
    } catch (const std::exception& error) {
        e.failed = true;
        log::Warning("sprite {}: {}", name, error.what());
    }
    return e.sprite;
}

SpriteBank& SpriteBank::Shared() {
    static SpriteBank bank(files::AssetReader::Content());
    return bank;
}

} // namespace engine
