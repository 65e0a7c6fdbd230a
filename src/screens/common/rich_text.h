// Lines of coloured text and item cells, from a text with tags:
//   #c(255,197,61)text   red, green, blue and opacity, each 255 when left out
//   #i(1005,3)           an item and its amount, which is hidden when left out
//   #n                   a new line
#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"

namespace tormelix::RICH_TEXT {

struct RichText {
  // As large as its lines, anchored at its bottom left. Its item cells are released with it.
  engine::NodePtr box;
  std::string plainText;
};

// A "#" that begins no tag is ordinary text.
RichText Create(std::string_view formatText, double fontSize = 26);

}  // namespace tormelix::RICH_TEXT
