/*
 * Turns the text of a target into a node or a point on the current screen, and lists what could be
 * named there. Most of it rests on one walk that yields the visible nodes in drawing order, so
 * that a later node lies over an earlier one: copies are numbered, the topmost is picked and what
 * lies beneath a picture is judged by that order. A Target keeps only its parsed text and searches
 * the tree again when asked, so it holds no pointer to a node that may go away.
 */
#include "drive/target.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/widgets/button.h"

namespace tormelix::drive {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;
using engine::Widget;

// Where to try touching a node, as fractions of its box, when something may lie over a part of it.
constexpr Vec2 kTouchSpots[] = {{0.5, 0.5},   {0.5, 0.85},  {0.5, 0.15},  {0.15, 0.5}, {0.85, 0.5},
                                {0.05, 0.95}, {0.95, 0.95}, {0.05, 0.05}, {0.95, 0.05}};

// The children must be sorted by z order, as the first loop stops at the first that is not
// negative: with -1, 0 and 2, the node itself goes between -1 and 0. A hidden node takes its whole
// subtree with it.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsVisible()) return;
  const auto& children = node.GetChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->GetZOrder() < 0; ++child) collectVisible(**child, nodes);
  nodes.push_back(&node);
  for (; child != children.end(); ++child) collectVisible(**child, nodes);
}

// Back to front.
std::vector<Node*> visibleNodes(Node* root) {
  std::vector<Node*> nodes;
  if (root) collectVisible(*root, nodes);
  return nodes;
}

std::vector<Node*> visibleNodes(Director& director) { return visibleNodes(director.GetStage().GetShown()); }

bool isWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->GetParent();
  return node != nullptr;
}

bool isControl(const Node& node) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget && (widget->IsTouchable() || dynamic_cast<const engine::Button*>(widget));
}

std::string textOf(const Node& node) {
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget ? widget->GetText() : "";
}

// A hearer inside the node, or the node itself, settles it. A control needs such a hearer;
// anything else also passes if the last hearer, the one that the touch goes to, was drawn before
// it.
bool wouldReach(Director& director, const Node& node, Vec2 point) {
  if (!engine::Rect::Of(director.GetVisibleSize()).Contains(point)) return false;
  const std::vector<Node*> hearers = director.GetInput().NodesAt(point);
  if (std::ranges::any_of(hearers, [&](const Node* hearer) { return isWithin(hearer, node); })) return true;
  if (hearers.empty() || isControl(node)) return false;
  // A mere picture or label is reached when the touch goes on to whatever lies beneath it.
  const std::vector<Node*> nodes = visibleNodes(director);
  // A node without a size has no box to test, so its point is taken as it is.
  const bool clippedAway = node.GetSize() != engine::Size{} && !node.HitTest(point);
  return !clippedAway && std::ranges::find(nodes, hearers.back()) < std::ranges::find(nodes, &node);
}

std::optional<Vec2> reachOf(Director& director, const Node& node) {
  if (director.GetStage().IsInTransition()) return std::nullopt;
  // The middle comes first. If it is covered on a node of 200 by 100, the next try is (100, 85) in
  // that node's box.
  for (const Vec2 spot : kTouchSpots) {
    const Vec2 point = node.ToWorld(node.GetSize().At(spot));
    if (wouldReach(director, node, point)) return point;
  }
  return std::nullopt;
}

// A child that is a layout's root is skipped, since DescribeTargets starts a tree of its own for
// it. An unnamed node breaks the path, so the nodes below it have no name either and get a line
// only if they have text.
void describeTree(Director& director, Node& node, const std::string& name, std::string& lines) {
  const engine::Rect box = node.GetWorldBounds();
  const std::string text = textOf(node);
  if (!name.empty() || !text.empty()) {
    lines += fmt::format("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}\n", name.empty() ? "  (unnamed)" : name, box.x, box.y,
                         box.width, box.height, text.empty() ? "" : " \"" + ReplaceAll(text, "\n", "\\n") + '"',
                         isControl(node) && reachOf(director, node) ? " tap" : "");
  }
  for (const engine::NodePtr& child : node.GetChildren()) {
    if (!child->IsVisible() || !child->GetLayoutName().empty()) continue;
    const bool named = !name.empty() && !child->GetName().empty();
    describeTree(director, *child, named ? name + (name.ends_with(':') ? "" : ".") + child->GetName() : "", lines);
  }
}

// What lies on top is most often what stopped the road, and a message box says why.
std::string describeTopmost(Director& director) {
  const std::vector<Node*> nodes = visibleNodes(director);
  // Only an outermost layout counts, so that a small item nested in a window is not reported in
  // the window's place.
  const auto isWindow = [](const Node* node) {
    if (node->GetLayoutName().empty()) return false;
    for (const Node* outer = node->GetParent(); outer; outer = outer->GetParent()) {
      if (!outer->GetLayoutName().empty()) return false;
    }
    return true;
  };
  const auto topmost = std::ranges::find_if(nodes.rbegin(), nodes.rend(), isWindow);
  std::vector<std::string> texts = topmost == nodes.rend() ? std::vector<std::string>() : TextsOf(**topmost);
  // Finding no window leaves the texts empty as well, so this return also guards the dereference
  // below.
  if (texts.empty()) return "";
  for (std::string& text : texts) text = ReplaceAll(text, "\n", "\\n");
  return fmt::format(", and the topmost, {}, shows \"{}\"", (*topmost)->GetLayoutName(), fmt::join(texts, "\", \""));
}

}  // namespace

// The text is taken apart from the outside in: "ui_item@2[hello]:panel(0.5,1)" yields the
// fractions, then the path panel, the text hello, copy 2 and the layout ui_item.
Target::Target(std::string_view text) {
  // "(0.5,1)" at the end is a point at those fractions of a box.
  if (const size_t open = text.rfind('('); open != std::string_view::npos && text.ends_with(')')) {
    const auto numbers = Split(text.substr(open + 1, text.size() - open - 2), ",");
    const auto x = numbers.size() == 2 ? ParseNumber(numbers[0]) : std::nullopt;
    const auto y = numbers.size() == 2 ? ParseNumber(numbers[1]) : std::nullopt;
    if (!x || !y) Fail(fmt::format("\"{}\" is no target: write the fractions of a box as (x,y)", text));
    fractions_ = Vec2{*x, *y};
    text = text.substr(0, open);
    // Fractions on their own are of the screen: with no layout, Place applies them to the visible
    // size.
    if (text.empty()) return;
  }
  if (const auto halves = Split(text, ":"); halves.size() == 2) {
    std::string_view copyName = halves[0];
    // "ui_chat_list[hello]" is a copy that shows "hello" somewhere in it.
    if (const size_t open = copyName.find('['); open != std::string_view::npos && copyName.ends_with(']')) {
      showing_ = copyName.substr(open + 1, copyName.size() - open - 2);
      copyName = copyName.substr(0, open);
    }
    const auto layout = Split(copyName, "@", 1);
    if (layout.size() == 2) copy_ = ParseInt(layout[1]);
    // A copy that is not a positive number leaves the layout empty, which the last check refuses;
    // an optional without a value is not greater than 0.
    if (layout.size() == 1 || copy_ > 0) layout_ = layout[0];
    path_ = halves[1];
  } else if (const auto numbers = Split(text, ","); numbers.size() == 2 && !fractions_) {
    const auto x = ParseNumber(numbers[0]), y = ParseNumber(numbers[1]);
    if (x && y) point_ = {*x, *y};
  }
  // A point with fractions, as in "640,360(0.5,1)", gets here with neither.
  if (layout_.empty() && !point_) {
    Fail(fmt::format("\"{}\" is no target: write layout:dotted.path, x,y or (x,y) of a box", text));
  }
}

Node* Target::Find(Director& director) const {
  if (layout_.empty()) return nullptr;
  Node* topmost = nullptr;
  for (int copy = 0; Node * root : visibleNodes(director)) {
    // A copy is counted only once its layout and text have matched, so "ui_item@2[hello]" means
    // the second among those that show hello.
    if (root->GetLayoutName() != layout_ || (showing_ && !Shows(*root, *showing_)) || (copy_ && ++copy != copy_))
      continue;
    if (Node* node = root->Find(path_); node && node->IsShown()) topmost = node;
  }
  return topmost;
}

std::optional<Vec2> Target::Place(Director& director) const {
  // The constructor guarantees the fractions when there is neither a layout nor a point.
  if (layout_.empty()) return point_ ? point_ : director.GetVisibleSize().At(*fractions_);
  const Node* node = Find(director);
  if (!node) return std::nullopt;
  const engine::Rect box = node->GetWorldBounds();
  return fractions_ ? Vec2{box.x + box.width * fractions_->x, box.y + box.height * fractions_->y} : box.Center();
}

std::optional<Vec2> Target::Reach(Director& director) const {
  // A bare point has no node that could be covered, so only a transition holds it back.
  if (layout_.empty()) return director.GetStage().IsInTransition() ? std::nullopt : Place(director);
  const Node* node = Find(director);
  if (!node) return std::nullopt;
  if (!fractions_) return reachOf(director, *node);
  // Only that point will do, once a touch there would reach the node.
  const std::optional<Vec2> point = Place(director);
  // The point has a value here, because Place repeats the search that has just found the node.
  return !director.GetStage().IsInTransition() && wouldReach(director, *node, *point) ? point : std::nullopt;
}

std::string Target::DescribeState(Director& director) const {
  Node* node = Find(director);
  if (!node) {
    return fmt::format("it is not showing; the layouts on screen are [{}]{}", fmt::join(ShownLayouts(director), ", "),
                       describeTopmost(director));
  }
  const std::vector<Node*> hearers = director.GetInput().NodesAt(node->GetWorldBounds().Center());
  return fmt::format("it shows \"{}\", and a touch on it goes to {}", fmt::join(TextsOf(*node), "\", \""),
                     hearers.empty() ? "nothing" : hearers.back()->Describe());
}

std::vector<std::string> TextsOf(Node& node) {
  std::vector<std::string> texts;
  for (const Node* each : visibleNodes(&node)) {
    if (std::string text = textOf(*each); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// Labels "Hel" and "lo" together match "Hello". An empty text matches a node that shows none.
bool Shows(Node& node, std::string_view text) {
  const std::vector<std::string> texts = TextsOf(node);
  // Rich text is many labels that read as one.
  return std::ranges::count(texts, text) > 0 || fmt::to_string(fmt::join(texts, "")) == text;
}

std::vector<std::string> ShownLayouts(Director& director) {
  std::vector<std::string> layouts;
  for (const Node* root : visibleNodes(director)) {
    const std::string& name = root->GetLayoutName();
    if (!name.empty() && std::ranges::count(layouts, name) == 0) layouts.push_back(name);
  }
  return layouts;
}

std::vector<Node*> PressableControls(Director& director) {
  std::vector<Node*> controls;
  for (Node* node : visibleNodes(director)) {
    if (isControl(*node) && reachOf(director, *node)) controls.push_back(node);
  }
  return controls;
}

std::vector<Node*> VisibleNodes(Director& director) { return visibleNodes(director); }

std::vector<Vec2> PressablePoints(Director& director) {
  std::vector<Vec2> points;
  for (const Node* node : visibleNodes(director)) {
    if (const auto point = isControl(*node) ? reachOf(director, *node) : std::nullopt) points.push_back(*point);
  }
  return points;
}

std::string DescribeTargets(Director& director) {
  const std::vector<Node*> nodes = visibleNodes(director);
  std::map<std::string, int> copies, seen;
  // The copies are counted beforehand, since the first of them already needs its suffix when there
  // are more.
  for (const Node* node : nodes) ++copies[node->GetLayoutName()];

  std::string lines;
  for (Node* node : nodes) {
    const std::string& layout = node->GetLayoutName();
    if (!layout.empty()) {
      // Numbered in the order in which Find counts, so that a printed name can be used as a
      // target.
      const std::string copy = copies[layout] > 1 ? fmt::format("@{}", ++seen[layout]) : "";
      describeTree(director, *node, layout + copy + ":", lines);
    } else if (!node->GetParent()) {
      // A root without a layout is walked too, so that text outside the layouts still gets its
      // unnamed lines.
      describeTree(director, *node, "", lines);
    }
  }
  return lines;
}

}  // namespace tormelix::drive
