/*
 * Lays a sprite along the way between two points by scaling, placing and turning it.
 */
#include "ui/widget/ui_line.h"

#include <cmath>

#include "core/const.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace tormelix::UI_LINE {

engine::NodePtr LineTo(engine::Node& parent, engine::Vec2 from, engine::Vec2 to, std::string_view imagePath,
                       double width) {
  const engine::Vec2 way = to - from;
  const auto line = parent.GetDirector().Make<engine::Sprite>(imagePath);
  // A missing picture has no size, and has been reported.
  if (const engine::Size size = line->GetSize(); size.width > 0) {
    // From (0, 0) to (30, 40) the way is 50 long, so a picture 100 wide is scaled by 0.5.
    line->SetScale(way.Length() / size.width, width / size.height);
  }
  // Anchored at the middle of its left edge, the picture starts at `from` and turns about that
  // point.
  line->SetAnchor({0, 0.5});
  line->SetPosition(from);
  line->SetRotation(-std::atan2(way.y, way.x) * CONST::RAD_TO_ANGLE);
  parent.AddChild(line);
  return line;
}

}  // namespace tormelix::UI_LINE
