// How scenarios name what is on the screen.
//
//   ui_login_notice:panel.btn_close   that node of the topmost visible copy of the layout
//   ui_item@2:panel                   of the second visible copy, counting in drawing order
//   ui_item[hello]:panel              of the topmost visible copy that shows "hello" somewhere
//   ui_login_notice:                  the layout's root
//   640,360                           a point, in design units from the bottom left
//   ui_login_notice:panel(0.5,1)      the point at those fractions of the node's box, from its lower left
//   (0.1,0.9)                         the point at those fractions of the screen, from its lower left
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tormelix::engine {
class Director;
class Node;
}  // namespace tormelix::engine

namespace tormelix::drive {

class Target {
 public:
  // Throws if the text has none of the forms above.
  explicit Target(std::string_view text);

  // Null unless it is showing. A point on the screen has no node.
  engine::Node* Find(engine::Director& director) const;
  // Its middle, or its point in the node's box, if it is showing.
  std::optional<engine::Vec2> Place(engine::Director& director) const;
  // A point at which a touch would reach it, if there is one.
  std::optional<engine::Vec2> Reach(engine::Director& director) const;
  // For the message of a wait that ran out.
  std::string DescribeState(engine::Director& director) const;

 private:
  std::string layout_;
  std::string path_;
  std::optional<int> copy_;
  std::optional<std::string> showing_;
  std::optional<engine::Vec2> point_;
  // Of the node's box, or of the screen's when there is no node.
  std::optional<engine::Vec2> fractions_;
};

// The texts that the node and its visible descendants show, back to front.
std::vector<std::string> TextsOf(engine::Node& node);

// Whether the node, or something in it, shows exactly that text.
bool Shows(engine::Node& node, std::string_view text);

// The name of each layout that is showing, once, back to front.
std::vector<std::string> ShownLayouts(engine::Director& director);

// A point on each widget that a touch could press just now.
std::vector<engine::Vec2> PressablePoints(engine::Director& director);

// The controls that a touch could press just now, back to front.
std::vector<engine::Node*> PressableControls(engine::Director& director);

// Every visible node, back to front.
std::vector<engine::Node*> VisibleNodes(engine::Director& director);

// A line for each visible target: its name, rectangle and text, and whether a touch could press it.
std::string DescribeTargets(engine::Director& director);

}  // namespace tormelix::drive
