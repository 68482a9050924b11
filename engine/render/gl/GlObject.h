#pragma once
// Owns one OpenGL object name (buffer, vertex array, texture, framebuffer, renderbuffer) and deletes
// it with the right call when it goes, so GL objects follow ordinary C++ lifetimes.
#include <utility>

#include <epoxy/gl.h>

namespace engine::gl {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Sampler };

GLuint CreateGlName(GlKind kind);
void DeleteGlName(GlKind kind, GLuint name);

template <GlKind Kind> class GlObject {
public:
    GlObject() = default;
    static GlObject Make() { return GlObject(CreateGlName(Kind)); }
    ~GlObject() { reset(); }
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    void reset() {
        if (name_) DeleteGlName(Kind, name_);
        name_ = 0;
    }

private:
    explicit GlObject(GLuint name) : name_(name) {}
    GLuint name_ = 0;
};

using GlBuffer = GlObject<GlKind::Buffer>;
using GlVertexArray = GlObject<GlKind::VertexArray>;
using GlTexture = GlObject<GlKind::Texture>;
using GlFramebuffer = GlObject<GlKind::Framebuffer>;
using GlRenderbuffer = GlObject<GlKind::Renderbuffer>;
using GlSampler = GlObject<GlKind::Sampler>;

} // namespace engine::gl
