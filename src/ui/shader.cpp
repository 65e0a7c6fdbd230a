/*
 * Builds shader programs from source files found by type name and caches them by type and key.
 * Keys of one type share sources but not uniforms. Returning to the foreground empties the cache,
 * so the next request builds a program without uniforms, while nodes holding an old one keep it
 * alive.
 */
#include "ui/shader.h"

#include <fmt/core.h>

#include <map>
#include <string>

#include "core/hook.h"
#include "core/runtime.h"
#include "engine/director.h"

namespace tormelix::SHADER {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct State {
  // By type, then by key.
  ByName<ByName<Program>> programs;
};

std::optional<std::string> locate(std::string_view shaderType, std::string_view ending) {
  return GetDirector().GetResources().Locate(fmt::format("res/shader/{}.{}", shaderType, ending));
}

Program makeProgram(std::string_view shaderType) {
  auto vertex = locate(shaderType, "vsh");
  // A type may have only a fragment source: without gray.vsh, "gray" takes normal.vsh. The
  // fragment source has no such fallback.
  if (!vertex) vertex = locate(TYPE_NORMAL, "vsh");
  const auto fragment = locate(shaderType, "fsh");
  if (!vertex || !fragment) Fail(fmt::format("the shader \"{}\" has no sources", shaderType));
  return std::make_shared<engine::Shader>(engine::Shader{*vertex, *fragment, {}});
}

}  // namespace

Program GetShaderByType(std::string_view shaderType, std::string_view key) {
  ByName<Program>& programs = ModuleState<State>().programs[std::string(shaderType)];
  if (const auto known = programs.find(key); known != programs.end()) return known->second;
  return programs.emplace(key, makeProgram(shaderType)).first->second;
}

Program SetShaderProgram(engine::Node& node, std::string_view shaderType) {
  Program program = GetShaderByType(shaderType);
  node.SetShader(program);
  return program;
}

void SetUniform(const Program& program, std::string_view uniformName, std::array<float, 4> values) {
  // Reaches every node that shares the program; a second value under the same name replaces the
  // first.
  program->uniforms[std::string(uniformName)] = values;
}

void Init() {
  HOOK::AddHook(HOOK::HookType::AppWillEnterForeground, "shader_update_on_AppWillEnterForeground",
                [] { ModuleState<State>().programs.clear(); });
}

}  // namespace tormelix::SHADER
