#include "content/tables/hundredths.h"

#include <cmath>

#include "base/decoder.h"
#include "base/value.h"

namespace tormelix {
namespace {

// Far beyond any rate that a table writes.
constexpr double kLargest = 1e9;
// How far from a whole number of hundredths a decimal may be read: the error of its binary form, and no more.
constexpr double kSlack = 1e-6;

}  // namespace

std::optional<Hundredths> Hundredths::FromDecimal(double decimal) {
  if (!std::isfinite(decimal) || std::abs(decimal) > kLargest) return std::nullopt;
  const double scaled = decimal * kWhole;
  const double nearest = std::round(scaled);
  if (std::abs(scaled - nearest) > kSlack) return std::nullopt;
  return Hundredths(static_cast<int64_t>(nearest));
}

bool Hundredths::DecodeFrom(const Value& value, Decoder& decoder) {
  if (!value.IsNumber()) return decoder.Expected(value, "a number");
  const std::optional<Hundredths> read = FromDecimal(value.AsNumber());
  if (!read) return decoder.Reject(value, "not a decimal of at most two places");
  *this = *read;
  return true;
}

Value Hundredths::ToValue() const {
  if (hundredths_ % kWhole == 0) return Value(hundredths_ / kWhole);
  return Value(ToDouble());
}

}  // namespace tormelix
