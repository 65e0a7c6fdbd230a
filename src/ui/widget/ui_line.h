// A picture stretched between two points, such as a route between planets.
#pragma once

#include <string_view>

#include "engine/node.h"

namespace tormelix::UI_LINE {

// Answers the picture, which it has added to `parent`.
engine::NodePtr LineTo(engine::Node& parent, engine::Vec2 from, engine::Vec2 to,
                       std::string_view imagePath = "publish/ui/paotu/line.png", double width = 4);

}  // namespace tormelix::UI_LINE
