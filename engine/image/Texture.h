#pragma once
// A picture in memory (RGBA, 8 bits a channel, top row first) that renderers and the interface draw.
// `version` changes whenever the pixels do, so a GPU copy knows to refresh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    // How a mesh's material samples it past its edges: repeated (tiling detail, the default), or
    // clamped to the edge pixels (a picture laid once over a surface, such as a terrain's splat map).
    enum class Wrap { Repeat, Clamp };

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
    Wrap wrap = Wrap::Repeat;

    static std::shared_ptr<Texture> Make(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
        auto t = std::make_shared<Texture>();
        t->name = std::move(name);
        t->width = width;
        t->height = height;
        t->rgba = std::move(rgba);
        return t;
    }
};

} // namespace engine
