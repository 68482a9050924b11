/*
 * Pairs each object kind with its own generate and delete calls, so GlObject can create a name in
 * Make and give it back in reset while knowing only its kind; both directions need the GL context
 * to be current.
 */
#include "engine/render/gl/GlObject.h"

namespace engine::gl {

GLuint CreateGlName(GlKind kind) {
    GLuint name = 0;
    switch (kind) {
    case GlKind::Buffer:
        glGenBuffers(1, &name);
        break;
    case GlKind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case GlKind::Texture:
        glGenTextures(1, &name);
        break;
    case GlKind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    case GlKind::Renderbuffer:
        glGenRenderbuffers(1, &name);
        break;
    case GlKind::Sampler:
        glGenSamplers(1, &name);
        break;
    }
    // Still 0 if the GL could not generate a name, and GlObject takes 0 as owning nothing.
    return name;
}

void DeleteGlName(GlKind kind, GLuint name) {
    switch (kind) {
    case GlKind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case GlKind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case GlKind::Texture:
        glDeleteTextures(1, &name);
        break;
    case GlKind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case GlKind::Renderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
    case GlKind::Sampler:
        glDeleteSamplers(1, &name);
        break;
    }
}

} // namespace engine::gl
