#pragma once
// GPU copies of the engine's textures, uploaded on first use and again whenever a texture's version
// changes. A texture that a camera draws into is backed by a frame target instead, so materials and
// images that show it show what the camera drew.
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/image/Texture.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

class GlTextureCache {
public:
    GlTextureCache();

    // The GL texture for `texture` (rows flipped on upload so v = 0 is the bottom row, as meshes and
    // the interface expect); the white texture for null or empty ones. Mipmapped and filtered, and
    // repeated or clamped as the texture's `wrap` says.
    GLuint Get(const std::shared_ptr<Texture>& texture);
    GLuint White() const { return white_.get(); }
    // The frame target a camera with this target texture draws into, sized to the texture.
    GlFrameTarget& TargetFor(const std::shared_ptr<Texture>& texture);
    // Drops the copies of textures nobody holds any more.
    void Prune();

private:
    struct Entry {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        Texture::Wrap wrap = Texture::Wrap::Repeat;
        GlTexture texture;
    };
    struct Target {
        std::weak_ptr<Texture> source;
        GlFrameTarget frame;
    };
    void upload(Entry& entry, const Texture& texture);
    static void setWrap(Entry& entry, Texture::Wrap wrap);

    GlTexture white_;
    std::unordered_map<const Texture*, Entry> textures_;
    std::unordered_map<const Texture*, Target> targets_;
};

} // namespace engine::gl
