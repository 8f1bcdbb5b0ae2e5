/*
 * Compiles and links a pair of shaders and sets their uniforms. The constructor throws with the
 * driver's log if either stage or the link fails. Use must come before Set, because OpenGL writes
 * uniforms to the program in use, while Location looks names up in this one.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl.h"

namespace klomb {
namespace {

// The version line has to be the very first of a shader, so it is put in front of each body.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

void Attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = fmt::format("{}{}", kPreamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on until the program goes

    GLint compiled = 0;
    // The shader can still be queried after its deletion, because being attached keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("a shader did not compile: {}", log));
}

}  // namespace

GlProgram::GlProgram(std::string_view vertex, std::string_view fragment) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_id);

    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[1024] = {};
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("a shader did not link: {}", log));
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

void GlProgram::Use() const {
    glUseProgram(_id);
}

void GlProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void GlProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const char* name, Vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, Vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, Vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, const Color& value) const {
    // Goes through the Vec4 overload, so a colour needs a vec4 uniform.
    Set(name, value.Vector());
}

void GlProgram::Set(const char* name, const glm::mat3& value) const {
    // glm stores matrices by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, std::span<const Vec4> values) const {
    // An empty span has no first element whose address could be taken.
    if (!values.empty()) glUniform4fv(Location(name), values.size(), &values[0].x);
}

GLint GlProgram::Location(const char* name) const {
    // The map compares a string_view directly, so a name already known costs no string allocation.
    auto found = _locations.find(std::string_view(name));
    if (found == _locations.end()) {
        // A name that the program lacks is stored as -1, which OpenGL ignores when a uniform is
        // set, so it is not asked for again.
        found = _locations.emplace(name, glGetUniformLocation(_id, name)).first;
    }
    return found->second;
}

}  // namespace klomb
