/*
 * Finds the GL texture to bind for an engine texture, uploading pixels only when they are new or
 * changed. Both maps are keyed by address and keep a weak reference beside it, because a freed
 * texture's address can be reused by another one. Frame targets are looked up first, so a texture
 * drawn by a camera never shows its own pixels. An upload or wrap change leaves the texture bound
 * to the active unit.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <cstring>
#include <vector>

namespace engine::gl {
namespace {

template <typename Map> void dropExpired(Map& map) {
    std::erase_if(map, [](const auto& pair) { return pair.second.source.expired(); });
}

// The sizes are widened before multiplying, so large ones do not overflow int. A 2 by 2 picture
// must hold exactly 16 bytes.
bool usable(const Texture& t) {
    return t.width > 0 && t.height > 0 && t.rgba.size() == std::size_t(t.width) * std::size_t(t.height) * 4;
}

} // namespace

GlTextureCache::GlTextureCache() : white_(GlTexture::Make()) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; without them this texture would be incomplete
    // and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_.get();
    if (auto target = targets_.find(texture.get()); target != targets_.end()) {
        // A failed match means the address now belongs to a different texture, so the old target
        // goes.
        if (target->second.source.lock() == texture) return target->second.frame.ColorTexture();
        targets_.erase(target);
    }
    if (!usable(*texture)) return white_.get();
    Entry& entry = textures_[texture.get()];
    if (entry.source.lock() != texture || !entry.texture || entry.version != texture->version) {
        entry.source = texture;
        upload(entry, *texture);
    } else if (entry.wrap != texture->wrap) {
        glBindTexture(GL_TEXTURE_2D, entry.texture.get());
        setWrap(entry, texture->wrap);
    }
    return entry.texture.get();
}

void GlTextureCache::upload(Entry& entry, const Texture& texture) {
    std::size_t row = std::size_t(texture.width) * 4;
    std::vector<unsigned char> flipped(texture.rgba.size());
    // With three rows, GL row 0 receives picture row 2.
    for (int y = 0; y < texture.height; ++y)
        std::memcpy(flipped.data() + std::size_t(y) * row,
                    texture.rgba.data() + std::size_t(texture.height - 1 - y) * row, row);
    if (!entry.texture) entry.texture = GlTexture::Make();
    entry.version = texture.version;
    glBindTexture(GL_TEXTURE_2D, entry.texture.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    setWrap(entry, texture.wrap);
}

// Acts on whatever 2D texture is bound, so callers bind the entry's first.
void GlTextureCache::setWrap(Entry& entry, Texture::Wrap wrap) {
    GLint mode = wrap == Texture::Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    entry.wrap = wrap;
}

GlFrameTarget& GlTextureCache::TargetFor(const std::shared_ptr<Texture>& texture) {
    // The texture must not be null. Rehashing does not move map elements, so the returned
    // reference holds until the entry is erased.
    Target& target = targets_[texture.get()];
    target.source = texture;
    target.frame.Ensure(texture->width, texture->height, 0);
    return target.frame;
}

void GlTextureCache::Prune() {
    dropExpired(textures_);
    dropExpired(targets_);
}

} // namespace engine::gl
