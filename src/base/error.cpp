#include "base/error.h"

#include <backtrace.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "base/text.h"

namespace tormelix {
namespace {

constexpr int kMaxCapturedFrames = 128;

// From the program's full symbol table, which unlike the dynamic one also names lambdas and file-local functions.
std::string functionAt(void* returnAddress) {
  constexpr auto ignoreFailure = [](void*, const char*, int) {};
  static backtrace_state* const kSymbols = backtrace_create_state(nullptr, /*threaded=*/1, ignoreFailure, nullptr);

  std::string name = "?";
  const auto keep = [](void* out, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
    // The compiler marks the parts into which it splits a function with suffixes such as ".cold".
    if (symbol) *static_cast<std::string*>(out) = Demangle(Split(symbol, ".", 1).front().c_str());
  };
  // After a call that never returns, the return address already belongs to the next function.
  backtrace_syminfo(kSymbols, reinterpret_cast<uintptr_t>(returnAddress) - 1, keep, ignoreFailure, &name);
  return name;
}

}  // namespace

Error::Error(const std::string& message, std::source_location place)
    : std::runtime_error(message), place_(place), returnAddresses_(kMaxCapturedFrames) {
  returnAddresses_.resize(backtrace(returnAddresses_.data(), kMaxCapturedFrames));
}

void Error::AddContext(std::string_view context) {
  std::runtime_error::operator=(std::runtime_error(std::string(context) + ": " + what()));
}

std::string Error::Place() const { return fmt::format("{}:{}", GGetSrcRelaPath(place_.file_name()), place_.line()); }

std::vector<std::string> Error::NativeFrames() const {
  std::vector<std::string> frames;
  for (void* address : returnAddresses_) {
    frames.push_back(functionAt(address));
    if (frames.back().starts_with("tormelix::Error::Error")) frames.clear();
  }
  return frames;
}

void Fail(std::string_view message, std::source_location place) { throw Error(std::string(message), place); }

std::string_view GGetSrcRelaPath(std::string_view fullPath) {
  constexpr std::string_view kRoot = "/src/";
  const size_t root = fullPath.rfind(kRoot);
  return root == std::string_view::npos ? fullPath : fullPath.substr(root + kRoot.size());
}

}  // namespace tormelix
