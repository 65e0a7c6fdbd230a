#include "base/call_places.h"

#include <backtrace.h>

#include "base/text.h"

namespace tormelix {
namespace {

struct Walk {
  std::vector<CallPlace> places;
  size_t count = 0;
};

void ignoreFailure(void*, const char*, int) {}

backtrace_state* symbols() {
  // The state only caches what it has read of the program's own file, which never changes while it runs.
  static backtrace_state* const kSymbols = backtrace_create_state(nullptr, /*threaded=*/1, ignoreFailure, nullptr);
  return kSymbols;
}

int keep(void* data, uintptr_t pc, const char* file, int line, const char* function) {
  auto& walk = *static_cast<Walk*>(data);
  CallPlace place{.file = file ? file : "", .line = line};
  if (function) {
    place.function = Demangle(function);
  } else {
    // Without debugging information only the symbol table names the function.
    const auto name = [](void* out, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
      if (symbol) *static_cast<std::string*>(out) = Demangle(symbol);
    };
    backtrace_syminfo(symbols(), pc, name, ignoreFailure, &place.function);
  }
  walk.places.push_back(std::move(place));
  return walk.places.size() >= walk.count ? 1 : 0;
}

}  // namespace

std::vector<CallPlace> GetCallPlaces(int count) {
  Walk walk{.count = static_cast<size_t>(count)};
  if (count > 0) backtrace_full(symbols(), /*skip=*/2, keep, ignoreFailure, &walk);
  return walk.places;
}

}  // namespace tormelix
