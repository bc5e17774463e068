/*
 * Builds a program from two shader sources and records its active uniforms. `Link` attaches the
 * vertex stage, then the fragment stage, links, and lists the uniforms last, as their locations
 * exist only after linking. The first step to fail ends the work with its log, and the half-built
 * program is freed with its owner.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include "base/Text.h"

namespace gamehost {
namespace {

// `read` is the shader's or the program's log function, which share a signature. A log beyond 2047
// characters is cut.
Failure LogOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    char log[2048] = "";
    read(object, sizeof log, nullptr, log);
    return {std::string(Trim(log))};
}

}  // namespace

Result<std::unique_ptr<GlProgram>> GlProgram::Link(const std::string& vertex, const std::string& fragment) {
    auto program = std::make_unique<GlProgram>();
    Status compiled = program->Attach(GL_VERTEX_SHADER, vertex);
    if (compiled) compiled = program->Attach(GL_FRAGMENT_SHADER, fragment);
    if (!compiled) return Failure{compiled.Reason()};

    GLint linked = GL_FALSE;
    glLinkProgram(program->Name());
    glGetProgramiv(program->Name(), GL_LINK_STATUS, &linked);
    if (!linked) return LogOf(program->Name(), glGetProgramInfoLog);
    program->ListUniforms();
    return program;
}

Status GlProgram::Attach(unsigned stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(Name(), shader);
    glDeleteShader(shader);  // Takes effect with the program's end.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled ? Status() : LogOf(shader, glGetShaderInfoLog);
}

void GlProgram::ListUniforms() {
    GLint count = 0;
    glGetProgramiv(Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(Name(), i, sizeof name, nullptr, &size, &type, name);
        // An array comes as one entry whose name ends in "[0]"; a member of a uniform block has
        // the location -1.
        m_uniforms.push_back({name, glGetUniformLocation(Name(), name), type});
    }
}

}  // namespace gamehost
