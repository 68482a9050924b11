#pragma once
// A linked shader program. The sources are written in the common subset of GLSL 3.30 core and
// GLSL ES 3.00; the version line (and the ES precision defaults) are put in front for the context in
// use, so one source serves the desktop and phones.
#include <string>
#include <string_view>
#include <unordered_map>

#include <epoxy/gl.h>

namespace engine::gl {

class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log, naming the program.
    GlProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 for a uniform the program does not use (the GL ignores sets of -1).
    GLint Uniform(const char* name);

    // "#version 330 core" on desktop GL, "#version 300 es" and precisions on GLES.
    static std::string VersionHeader();

private:
    GLuint compile(GLenum stage, std::string_view source) const;

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace engine::gl
