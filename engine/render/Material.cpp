/*
 * Stores a material's properties in three maps, one each for colours, floats and textures, looked
 * up by name. The property setters go through one insert-or-replace helper and then raise the
 * version, while getters leave the maps as they are on a miss.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

// The maps compare with std::less<>, so the lookup needs no std::string; one is built only when
// the key is new.
template <typename Map, typename Value> void put(Map& map, std::string_view key, Value&& value) {
    auto it = map.find(key);
    if (it == map.end())
        map.emplace(std::string(key), std::forward<Value>(value));
    else
        it->second = std::forward<Value>(value);
}

} // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {
    // Written straight into the map, so the main colour exists from the start while the version is
    // still 0.
    colors_.emplace(std::string(kColor), colors::White);
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    ++version_;
}

void Material::SetTransparent(bool transparent) {
    transparent_ = transparent;
    ++version_;
}

void Material::SetColor(std::string_view property, const Color& color) {
    put(colors_, property, color);
    ++version_;
}

Color Material::GetColor(std::string_view property, const Color& fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    put(floats_, property, value);
    ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    // Null erases the entry instead of being stored, so HasProperty doesn't count a cleared
    // texture.
    if (texture) {
        put(textures_, property, std::move(texture));
    } else if (auto it = textures_.find(property); it != textures_.end()) {
        textures_.erase(it);
    }
    ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

// The maps are independent: one name may be a colour and a float at once.
bool Material::HasProperty(std::string_view property) const {
    return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

// Copies the maps, but the texture pointers still lead to the same Texture objects. The version
// restarts at 0, so versions compare only within one material.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    copy->version_ = 0;
    return copy;
}

} // namespace engine
