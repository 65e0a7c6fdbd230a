// A rate or share that a table writes as a decimal of at most two places (a VIP rate of 1.15, a discount of 0.9, a
// share of 0.05), held as a whole number of hundredths. None of these is exact as a binary fraction, so a product that
// should come out whole can land just below it and lose a unit to the floor; in hundredths it stays whole.
#pragma once

#include <cstdint>
#include <optional>

namespace tormelix {

class Decoder;
class Value;

// floor(numerator / denominator) for a positive denominator, below zero too.
constexpr int64_t FloorDiv(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// ceil(numerator / denominator) for a positive denominator.
constexpr int64_t CeilDiv(int64_t numerator, int64_t denominator) { return -FloorDiv(-numerator, denominator); }

class Hundredths {
 public:
  static constexpr int64_t kWhole = 100;

  constexpr Hundredths() = default;  // 1, which changes nothing.
  static constexpr Hundredths Of(int64_t hundredths) { return Hundredths(hundredths); }
  // None for a decimal with more than two places, or too large to be a rate.
  static std::optional<Hundredths> FromDecimal(double decimal);

  constexpr int64_t Count() const { return hundredths_; }
  constexpr double ToDouble() const { return static_cast<double>(hundredths_) / kWhole; }

  // floor(amount × this ÷ divisor), exactly: an amount that the rate makes whole is paid in full.
  constexpr int64_t FloorOf(int64_t amount, int64_t divisor = 1) const {
    return FloorDiv(amount * hundredths_, kWhole * divisor);
  }
  // floor(amount ÷ this), exactly; the amount itself for a rate of 0 or less, which divides nothing.
  constexpr int64_t FloorDivided(int64_t amount) const {
    return hundredths_ > 0 ? FloorDiv(amount * kWhole, hundredths_) : amount;
  }
  // The part above 1: 0.15 of 1.15.
  constexpr Hundredths Excess() const { return Hundredths(hundredths_ - kWhole); }

  constexpr bool operator==(const Hundredths&) const = default;

  // Tables write the decimal; one of more places is refused at load.
  bool DecodeFrom(const Value& value, Decoder& decoder);
  Value ToValue() const;

 private:
  constexpr explicit Hundredths(int64_t hundredths) : hundredths_(hundredths) {}

  int64_t hundredths_ = kWhole;
};

}  // namespace tormelix
