// The special looks of pictures. Uniform values belong to a program, so each distinct set of values takes its own key.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace tormelix::engine {
class Node;
struct Shader;
}  // namespace tormelix::engine

namespace tormelix::SHADER {

// Each names its sources in res/shader.
inline constexpr std::string_view TYPE_NORMAL = "normal";
inline constexpr std::string_view TYPE_WARRIOR = "warrior";  // "param" is (grey, hue in degrees, ice, mirror).
inline constexpr std::string_view TYPE_BUFF = "buff";
inline constexpr std::string_view TYPE_ITEM = "item";  // "param" is (grey, clip, 0, 0).
inline constexpr std::string_view TYPE_GRAY = "gray";
inline constexpr std::string_view TYPE_HSV = "hsv";
inline constexpr std::string_view TYPE_INTERSTELLAR = "interstellar";
inline constexpr std::string_view TYPE_ICE = "ice_shader";
inline constexpr std::string_view TYPE_STONE = "stone_shader";
inline constexpr std::string_view TYPE_FROZEN = "frozen_shader";
inline constexpr std::string_view TYPE_MIRROR = "mirror_shader";
inline constexpr std::string_view TYPE_HIGHLIGHT = "highlight";
inline constexpr std::string_view TYPE_BLOOM = "bloom";

// Give it to a node with SetShader.
using Program = std::shared_ptr<engine::Shader>;

// Made on first use, and again after a return to the foreground.
Program GetShaderByType(std::string_view shaderType, std::string_view key = "default");
// Gives the node the type's default program.
Program SetShaderProgram(engine::Node& node, std::string_view shaderType);
void SetUniform(const Program& program, std::string_view uniformName, std::array<float, 4> values);

void Init();

}  // namespace tormelix::SHADER
