/*
 * Lines children up in rows or columns, and measures the room that they need. Measuring and
 * placing split and measure lines with the same helpers, so they agree on where a line ends. Both
 * reckon in lengths along and across the flow, and turn these into widths and heights at the end.
 * Fitting only sets the size; a size that changes has the children placed anew.
 */
#include "engine/widgets/panel.h"

#include <algorithm>
#include <span>

namespace tormelix::engine {
namespace {

using Nodes = std::span<const NodePtr>;

// A size seen from a flow, so that rows and columns share their code.
struct Extent {
  double along = 0;
  double across = 0;
};

Extent extentOf(Size size, Flow flow) {
  return flow == Flow::Vertical ? Extent{size.height, size.width} : Extent{size.width, size.height};
}

// Cuts the next line off the front of `rest`, so the callers' loops end when it runs empty. The
// last line may be shorter.
Nodes takeLine(Nodes& rest, int perLine) {
  const Nodes line = rest.first(perLine > 0 ? std::min<size_t>(perLine, rest.size()) : rest.size());
  rest = rest.subspan(line.size());
  return line;
}

Extent measureLine(Nodes line, Flow flow, double gap) {
  // Starting one gap short cancels the gap added before the first child: with gap 10, children of
  // 50 and 30 give -10 + 60 + 40 = 90. The line must hold a child, or its length would come out
  // negative.
  Extent total{-gap, 0};
  for (const NodePtr& node : line) {
    const Extent extent = extentOf(node->GetSize(), flow);
    total = {total.along + gap + extent.along, std::max(total.across, extent.across)};
  }
  return total;
}

}  // namespace

void Panel::SetArrangement(const Arrangement& arrangement) {
  arrangement_ = arrangement;
  OnChildrenChanged();
}

Size Panel::MeasureChildren(Flow flow) const {
  Extent total;
  for (Nodes rest = GetChildren(); !rest.empty();) {
    const Extent line = measureLine(takeLine(rest, arrangement_.perLine), flow, arrangement_.gap);
    total = {std::max(total.along, line.along), total.across + line.across + (rest.empty() ? 0 : arrangement_.gap)};
  }
  const Size inner = flow == Flow::Vertical ? Size{total.across, total.along} : Size{total.along, total.across};
  const Insets& padding = arrangement_.padding;
  return {inner.width + padding.left + padding.right, inner.height + padding.top + padding.bottom};
}

void Panel::FitToChildren() {
  const Size needed = MeasureChildren(GetFlow());
  if (GetFlow() == Flow::Horizontal) SetSize({needed.width, GetSize().height});
  if (GetFlow() == Flow::Vertical) SetSize({GetSize().width, needed.height});
}

void Panel::arrange() {
  const auto& [flow, gap, align, justify, perLine, padding] = arrangement_;
  if (flow == Flow::Absolute) return;
  const Extent room = extentOf(padding.Shrink(GetSize()), flow);

  double lineStart = 0;
  for (Nodes rest = GetChildren(); !rest.empty();) {
    const Nodes line = takeLine(rest, perLine);
    const Extent lineExtent = measureLine(line, flow, gap);
    // A single line fills the room across, so `align` works against the panel; with perLine set,
    // it works against the thickest child of the line.
    const double thickness = perLine > 0 ? lineExtent.across : room.across;
    double along = (room.along - lineExtent.along) * ShareOf(justify);
    for (const NodePtr& child : line) {
      const Size size = child->GetSize();
      const Extent extent = extentOf(size, flow);
      const double across = lineStart + (thickness - extent.across) * ShareOf(align);
      const Vec2 fromTopLeft = flow == Flow::Vertical ? Vec2{across, along} : Vec2{along, across};
      // The flow runs down from the top, but y grows upward: in a panel 300 high with top padding
      // 10, a child 50 high that starts 20 down has its bottom at 300 - 10 - 20 - 50 = 220.
      const Vec2 corner{padding.left + fromTopLeft.x, GetSize().height - padding.top - fromTopLeft.y - size.height};
      child->SetPosition(corner + size.At(child->GetAnchor()));
      along += extent.along + gap;
    }
    lineStart += thickness + gap;
  }
}

}  // namespace tormelix::engine
