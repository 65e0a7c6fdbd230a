#include "base/error.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "base/text.h"

namespace tormelix {
namespace {

constexpr int kMaxCapturedFrames = 128;

// Functions with internal linkage have no dynamic symbol; their offset can be given to addr2line.
std::string functionAt(void* address) {
  Dl_info symbol{};
  if (dladdr(address, &symbol) == 0) return "?";
  if (symbol.dli_sname) return Demangle(symbol.dli_sname);
  return fmt::format("+{:#x}", static_cast<char*>(address) - static_cast<char*>(symbol.dli_fbase));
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
