/*
 * Builds a shader program from two sources and looks up its uniforms by name. The constructor
 * compiles both stages through compile, which puts the version header in front, then links them; a
 * failure at any stage deletes what was made and throws with the driver's log. After that only the
 * lookup table in Uniform changes.
 */
#include "engine/render/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace engine::gl {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. With no log it may be 0, and the one-byte
    // minimum then still yields an empty string.
    std::vector<char> text(std::size_t(std::max(length, 1)), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

} // namespace

std::string GlProgram::VersionHeader() {
    if (epoxy_is_desktop_gl()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision highp sampler2DShadow;\n";
}

GlProgram::GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the finished vertex shader
        // must be deleted here.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::string log = infoLog(program_, true);
        glDeleteProgram(program_);
        throw std::runtime_error(fmt::format("shader program '{}' does not link: {}", name_, log));
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program_);
}

GLuint GlProgram::compile(GLenum stage, std::string_view source) const {
    std::string text = VersionHeader();
    // GLSL wants the version line first, so sources must not bring their own. The copy also
    // supplies the closing zero that a string_view may lack.
    text += source;
    const char* pointer = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::string log = infoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("{} shader of '{}' does not compile: {}",
                                             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name_, log));
    }
    return shader;
}

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name);
    // A location of -1 is stored too, so an unused name asks the driver just once.
    uniforms_.emplace(name, location);
    return location;
}

} // namespace engine::gl
