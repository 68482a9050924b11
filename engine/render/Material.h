#pragma once
// How a surface looks: a shader name and named properties (colours such as "_Color" and
// "_EmissionColor", textures such as "_EmissionMap", floats). Renderers hold materials through
// shared_ptr, so changing a material changes every renderer that shares it; Clone() makes a separate
// copy (MeshRenderer::OwnMaterial does that on demand).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/image/Texture.h"
#include "engine/render/Color.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kEmissionMap = "_EmissionMap";
    static constexpr std::string_view kColorMap = "_ColorMap";

    explicit Material(std::string name = "Material", std::string shader = "Lit");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string shader);
    // Drawn after the opaque surfaces, far to near, blended.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    void SetColor(std::string_view property, const Color& color);
    // `fallback` when the material has no such colour.
    Color GetColor(std::string_view property, const Color& fallback = colors::White) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0) const;
    // A null texture clears the property.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The main colour, "_Color".
    Color MainColor() const { return GetColor(kColor); }
    void SetMainColor(const Color& color) { SetColor(kColor, color); }

    // A separate material with the same properties, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    // Changes whenever anything does, so a GPU copy knows to refresh its uniforms.
    std::uint64_t Version() const { return version_; }

    using ColorMap = std::map<std::string, Color, std::less<>>;
    using FloatMap = std::map<std::string, float, std::less<>>;
    using TextureMap = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;
    const ColorMap& Colors() const { return colors_; }
    const FloatMap& Floats() const { return floats_; }
    const TextureMap& Textures() const { return textures_; }

private:
    std::string name_;
    std::string shader_;
    bool transparent_ = false;
    ColorMap colors_;
    FloatMap floats_;
    TextureMap textures_;
    std::uint64_t version_ = 0;
};

} // namespace engine
