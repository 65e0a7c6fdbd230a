/*
 * Keeps one pseudo-random stream in the module state, and offers stateless helpers for rounding,
 * bytes, paths and digits. SetRandomSeed places the stream; the Random overloads advance it
 * through genRandom and scale the result.
 */
#include "core/util.h"

#include <algorithm>
#include <cmath>

#include "core/runtime.h"

namespace tormelix::UTIL {
namespace {

struct State {
  double seed = 1;
};

// In doubles: a seed taken from the clock, times the multiplier, does not fit 32 bits.
double genRandom() {
  constexpr double kModulus = 65537;
  double& seed = ModuleState<State>().seed;
  // From seed 1 this gives 12345 + 44777 = 57122, which is returned as about 0.8716 and is the
  // seed of the next call.
  seed = std::fmod(12345 + 44777 * seed, kModulus);
  // fmod keeps the sign of its dividend: seed -1 leaves -32432, which becomes 33105.
  if (seed < 0) seed += kModulus;
  return seed / kModulus;
}

}  // namespace

void SetRandomSeed(double seed) { ModuleState<State>().seed = seed; }
double Random() { return genRandom(); }
double Random(double n) { return genRandom() * n; }
double Random(double a, double b) { return genRandom() * (b - a) + a; }

double Round(double value, int decimals) {
  const double scale = decimals == 0 ? 1 : std::pow(10.0, decimals);
  // 2.5 gives 3 and -2.5 gives -2. Negative `decimals` round to tens or hundreds: 1234 with -2
  // gives 1200.
  return std::floor(value * scale + 0.5) / scale;
}

std::string Uint32ToStr(uint32_t n, bool bigEndian) {
  std::string bytes{char(n), char(n >> 8), char(n >> 16), char(n >> 24)};
  if (bigEndian) std::ranges::reverse(bytes);
  return bytes;
}

std::optional<std::string_view> GetFileName(std::string_view path) {
  // Without a slash rfind answers npos, and npos + 1 wraps to 0, so the whole path stays.
  path.remove_prefix(path.rfind('/') + 1);
  return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<std::string_view> GetBaseName(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  // "a.tar.gz" gives "a.tar", and ".png" gives an empty name rather than none.
  return dot == fileName.npos ? std::nullopt : std::optional(fileName.substr(0, dot));
}

std::string_view ArabicDigit2Cn(int digit) {
  constexpr std::string_view kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  return kDigits[digit >= 0 && digit <= 9 ? digit : 0];
}

}  // namespace tormelix::UTIL
