// Ownership of what C libraries hand out.
#pragma once

#include <memory>

namespace tormelix::backend {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace tormelix::backend
