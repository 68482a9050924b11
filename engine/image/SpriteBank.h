#pragma once
// The interface's pictures by name, read from the sprite manifest of the content (ui/manifest.json)
// and decoded once, when first asked for.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/files/AssetReader.h"
#include "engine/image/Sprite.h"

namespace engine {

class SpriteBank {
public:
    explicit SpriteBank(const files::AssetReader& reader, std::string manifest = "ui/manifest.json");

    // The sprite of that name; nullptr (and one logged warning) when the manifest has none or its
    // picture cannot be read.
    std::shared_ptr<Sprite> Get(std::string_view name);
    bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

    // The bank of the game's content folder.
    static SpriteBank& Shared();

private:
    struct Entry {
        std::string file;
        glm::vec2 pivot{0.5f, 0.5f};
        std::shared_ptr<Sprite> sprite;
        bool failed = false;
    };
    const files::AssetReader& reader_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace engine
