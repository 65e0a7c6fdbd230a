/*
 * Builds GL programs from a vertex source and a fragment source set between a fixed head and tail,
 * and describes the vertex layout to GL. One table serves both: the constructor binds each
 * attribute's name to its index there, and EnableAttributes points the same index at the field in
 * Vertex. So one buffer setup works with every program made here.
 */
#include "backend/gl/program.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <cstddef>

#include "base/disk.h"
#include "base/error.h"
#include "base/text.h"

namespace tormelix::backend {
namespace {

struct Attribute {
  const char* name;
  int size;
  GLenum type;
  size_t offset;
};

// The order decides the locations, from 0 for a_position to 4 for a_param. a_local reads localX,
// localY and hasLook together, so these three must stay adjacent in Vertex.
constexpr Attribute kAttributes[] = {
    {"a_position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"a_texCoord", 2, GL_FLOAT, offsetof(Vertex, u)},
    {"a_color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"a_local", 3, GL_UNSIGNED_BYTE, offsetof(Vertex, localX)},
    {"a_param", 4, GL_FLOAT, offsetof(Vertex, param)},
};

// Texture coordinates on a large atlas need the high precision.
constexpr const char* kFragmentHead = R"(precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
varying vec3 v_local;
varying vec4 param;
float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 turnHue(vec3 color, float degrees) {
  const vec3 axis = vec3(0.57735);
  float angle = radians(degrees);
  return max(mix(axis * dot(axis, color), color, cos(angle)) + cross(axis, color) * sin(angle), 0.0);
}
#line 1
)";

constexpr const char* kFragmentTail = R"(
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  gl_FragColor = (v_local.z > 0.5 ? look(texel) : texel) * v_color;
}
)";

template <auto GetLog>
std::string firstLineOfLog(GLuint object) {
  char log[512] = "";
  // Shaders and programs have separate log functions of the same signature, hence the template
  // argument. GL ends the text with a null and cuts it to fit.
  GetLog(object, sizeof log, nullptr, log);
  const std::string_view text = Strip(log);
  return std::string(text.substr(0, text.find('\n')));
}

// Gives the compiler's complaint, if it has one.
std::optional<std::string> attach(GLuint program, GLenum kind, const std::string& text) {
  const GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // It goes on living for as long as it is attached.
  glDeleteShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  return compiled ? std::nullopt : std::optional(firstLineOfLog<glGetShaderInfoLog>(shader));
}

}  // namespace

void Vertex::EnableAttributes() {
  for (GLuint location = 0; const Attribute& attribute : kAttributes) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged. The offset
    // goes in as a pointer, and counts from the start of the bound buffer.
    glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

Program::Source Program::Source::Read(std::string file) {
  auto text = ReadFile(file);
  if (!text) Fail(fmt::format("{}: cannot read the shader", file));
  return {std::move(file), std::move(*text)};
}

Program::Program(const Source& vertex, const Source& fragment) : program_(glCreateProgram()) {
  // A constructor that throws gets no destructor call, so the program is deleted before Fail.
  const auto refuse = [this](const Source& source, const std::string& why) {
    glDeleteProgram(program_);
    Fail(fmt::format("{}: {}", source.file, why));
  };
  if (const auto why = attach(program_, GL_VERTEX_SHADER, vertex.text)) refuse(vertex, *why);
  // The head ends by resetting the line count, so that a complaint counts lines in the file and
  // not in the joined text.
  if (const auto why = attach(program_, GL_FRAGMENT_SHADER, kFragmentHead + fragment.text + kFragmentTail)) {
    refuse(fragment, *why);
  }
  // Bound locations take effect at the next link, so this has to come before glLinkProgram.
  for (GLuint location = 0; const Attribute& attribute : kAttributes) {
    glBindAttribLocation(program_, location++, attribute.name);
  }
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) refuse(fragment, firstLineOfLog<glGetProgramInfoLog>(program_));
  worldSize_ = glGetUniformLocation(program_, "u_worldSize");
}

Program::~Program() { glDeleteProgram(program_); }

void Program::Use(engine::Size visible, const engine::Shader* shader) const {
  // Uniforms are set on the current program, so this comes first. They keep their values in it
  // until they are set again, also through calls without a shader.
  glUseProgram(program_);
  glUniform2f(worldSize_, static_cast<float>(visible.width), static_cast<float>(visible.height));
  if (!shader) return;
  // GL ignores a uniform that the program lacks.
  for (const auto& [name, value] : shader->uniforms) {
    glUniform4fv(glGetUniformLocation(program_, name.c_str()), 1, value.data());
  }
}

}  // namespace tormelix::backend
