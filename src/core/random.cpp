/*
 * Draws from one 64-bit Mersenne Twister kept as module state, which a new runtime seeds afresh
 * from the clock's whole seconds at its first draw.
 */
#include "core/random.h"

#include <random>

#include "core/runtime.h"
#include "core/time.h"

namespace tormelix {
namespace {

struct State {
  std::mt19937_64 generator{static_cast<uint64_t>(TIME::GetClock().Seconds())};
};

}  // namespace

int RandomInt(int low, int high) {
  Assert(low <= high, "interval is empty");
  return std::uniform_int_distribution(low, high)(ModuleState<State>().generator);
}

double RandomReal() { return std::uniform_real_distribution()(ModuleState<State>().generator); }

}  // namespace tormelix
