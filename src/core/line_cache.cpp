/*
 * Reads a file whole on first request and serves its lines from module state until clear().
 */
#include "core/line_cache.h"

#include <fstream>
#include <map>

#include "core/runtime.h"

namespace tormelix::LINECACHE {
namespace {

struct State {
  std::map<std::string, std::vector<std::string>, std::less<>> files;
};

State& state() { return ModuleState<State>(); }

}  // namespace

const std::vector<std::string>& getlines(const std::string& file) {
  static const std::vector<std::string> kNone;
  if (file.empty()) return kNone;
  // The entry is made before reading, so a file that cannot be opened is also remembered, as
  // empty.
  const auto [cached, isNew] = state().files.try_emplace(file);
  if (isNew) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) cached->second.push_back(line);
  }
  return cached->second;
}

std::optional<std::string> getline(const std::string& file, int line) {
  const std::vector<std::string>& lines = getlines(file);
  if (line < 1 || line > static_cast<int>(lines.size())) return std::nullopt;
  return lines[line - 1];
}

// References that getlines handed out for cached files dangle after this.
void clear() { state().files.clear(); }

}  // namespace tormelix::LINECACHE
