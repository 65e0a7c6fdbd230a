/*
 * Builds the settings in layers: the defaults, then settings.json, then single overrides. Each
 * layer becomes a tree of values that is decoded onto the same Settings object, so files and
 * overrides go through the same decoding. Ranges are not checked along the way but by Validate,
 * which belongs after the last override.
 */
#include "core/settings.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/codec.h"
#include "base/disk.h"
#include "base/json.h"
#include "core/file.h"

namespace tormelix {
namespace {

constexpr int kMinWindowSide = 240;
constexpr int kMaxWindowSide = 8192;

void apply(Settings& settings, const Value& changes, std::string source) {
  Decoder decoder(std::move(source));
  Decode(changes, settings, decoder);
}

// Guesses the type from the spelling: "true" becomes a boolean, "7777" a number and "common" stays
// a text.
Value scalarOf(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (const auto number = ParseNumber(text)) return *number;
  return text;
}

}  // namespace

void Settings::Validate() const {
  Assert(mPORT > 0 && mPORT <= UINT16_MAX, "mPORT must be from 1 to 65535");
  Assert(server.empty() || server.starts_with("http://") || server.starts_with("https://"),
         "server must begin with http:// or https://");
  // An absent side passes, as the window then takes its size from elsewhere.
  for (const std::optional<int>& side : {width, height}) {
    Assert(!side || (*side >= kMinWindowSide && *side <= kMaxWindowSide),
           fmt::format("width and height must be from {} to {}", kMinWindowSide, kMaxWindowSide));
  }
}

std::string DefaultHome() {
  // A relative XDG_DATA_HOME is ignored, and HOME decides instead.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/tormelix";
  const char* home = std::getenv("HOME");
  Assert(home && *home, "HOME is not set: name a writable folder with --home");
  return std::string(home) + "/.local/share/tormelix";
}

Settings LoadSettings(const std::string& home) {
  Settings settings{.home = home};
  const std::string path = home + "/settings.json";
  // A missing file is normal and leaves the defaults; one that exists but cannot be read is an
  // error.
  if (!FILES::IsExits(path)) return settings;
  const std::optional<std::string> text = ReadFile(path);
  Assert(text, path + ": cannot be read");
  apply(settings, JSON::Decode(*text, path), path);
  return settings;
}

void OverrideSetting(Settings& settings, std::string_view assignment) {
  const std::vector<std::string> parts = Split(assignment, "=", 1);
  Assert(parts.size() == 2 && !parts[0].empty(), "--set takes NAME=VALUE");
  const std::vector<std::string> path = Split(parts[0], ".");

  const Value all = Encode(settings);
  const Value* current = &all;
  // Follows the dotted name through the present settings to learn the type there. Once a part is
  // not found, the result stays null.
  for (const std::string& name : path) current = current ? current->Find(name) : nullptr;
  // A setting that is a text takes the value as it stands, even when that looks like a number.
  Value change = current && current->IsString() ? Value(parts[1]) : scalarOf(parts[1]);
  // Wraps the value from the innermost name outwards: publisher.forumBoardId=7 becomes a map with
  // publisher, holding a map with forumBoardId, holding 7.
  for (auto name = path.rbegin(); name != path.rend(); ++name) change = Value::Map{{*name, change}};
  apply(settings, change, "--set");
}

void OverrideSize(Settings& settings, std::string_view size) {
  const std::vector<std::string> sides = Split(size, "x");
  Assert(sides.size() == 2 && ParseInt(sides[0]) && ParseInt(sides[1]), "--size takes WxH, such as 1280x720");
  apply(settings, Value::Map{{"width", *ParseInt(sides[0])}, {"height", *ParseInt(sides[1])}}, "--size");
}

}  // namespace tormelix
