// Makes hostile packets out of good ones, the same in every run.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "base/msgpack.h"

namespace tormelix {

class Mutator {
 public:
  explicit Mutator(std::vector<Value> samples, unsigned seed = 1) : samples_(std::move(samples)), random_(seed) {}

  // Half are well-formed with wrong contents, which get past the decoder; the others are damaged as bytes.
  std::string Next() {
    Value sample = samples_[below(samples_.size())];
    if (below(2) == 0) {
      replaceSomething(sample);
      return MSGPACK::Encode(sample);
    }
    std::string bytes = MSGPACK::Encode(sample);
    for (size_t count = 1 + below(3); count > 0 && !bytes.empty(); --count) damage(bytes);
    return bytes;
  }

 private:
  size_t below(size_t limit) { return random_() % limit; }

  void replaceSomething(Value& value) {
    const bool goesDeeper = below(8) != 0;
    if (goesDeeper && value.IsArray() && !value.AsArray().empty()) {
      // The last element of an envelope holds most of what there is to break.
      Value::Array& elements = value.AsArray();
      replaceSomething(below(2) == 0 ? elements.back() : elements[below(elements.size())]);
    } else if (goesDeeper && value.IsMap() && !value.AsMap().empty()) {
      replaceSomething(value.AsMap()[below(value.AsMap().size())].second);
    } else {
      value = oddValues_[below(oddValues_.size())];
    }
  }

  void damage(std::string& bytes) {
    const size_t at = below(bytes.size());
    switch (below(6)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.erase(at, 1 + below(4)); break;
      case 2: bytes.insert(at, std::string(1, "\xc6\xdb\xdd\xdf"[below(4)]) + "\xff\xff\xff\xff"); break;  // Huge.
      case 3: bytes.insert(at, 1 + below(3000), "\x91\x81"[below(2)]); break;                              // Deep.
      default: bytes[at] = static_cast<char>(random_());
    }
  }

  const std::vector<Value> samples_;
  const std::vector<Value> oddValues_{
      Value(),   false, true, 0,  -1,         INT32_MAX,      INT32_MIN,    INT64_MAX,
      INT64_MIN, 1e300, -0.5, "", "\xff\xfe", Value::Array(), Value::Map(), Value::Map{{1.5, 1}}};
  std::mt19937 random_;
};

}  // namespace tormelix
