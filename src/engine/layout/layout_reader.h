// The second stage of reading a layout: building, sizing and placing its widgets.
#pragma once

#include <optional>
#include <string_view>

#include "engine/layout/element.h"
#include "engine/node.h"

namespace tormelix::engine {

// Turns layout files into trees of widgets; docs/layouts.md has the format.
class LayoutReader {
 public:
  explicit LayoutReader(Director& director) : director_(director) {}

  NodePtr Load(std::string_view path);

 private:
  Document read(std::string_view path) const;

  Director& director_;
  // Read with the first layout, by when the search paths are set.
  std::optional<Document> theme_;
};

}  // namespace tormelix::engine
