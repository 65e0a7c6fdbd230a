// The container widget, and how it lines up its children.
#pragma once

#include "engine/text_block.h"
#include "engine/widgets/widget.h"

namespace tormelix::engine {

enum class Flow { Absolute, Horizontal, Vertical };

// How a panel lines up its children: left to right or top to bottom, by their unscaled sizes, hidden ones included.
struct Arrangement {
  Flow flow = Flow::Absolute;
  double gap = 0;
  // Where the children stand across the flow, and where the whole run stands along it.
  Align align = Align::Start;
  Align justify = Align::Start;
  // Starts a new line after so many children; 0 for never.
  int perLine = 0;
  Insets padding = {};
};

// A container, anchored at its bottom left. With a flow it places its children anew whenever they or its size change.
class Panel : public Widget {
 public:
  explicit Panel(Director& director) : Widget(director) {}

  const Arrangement& GetArrangement() const { return arrangement_; }
  void SetArrangement(const Arrangement& arrangement);
  Flow GetFlow() const { return arrangement_.flow; }

  // The room that the children take when lined up in that way, gaps and padding included.
  Size MeasureChildren(Flow flow) const;
  // Makes the panel as long as its children along its flow. Without a flow it does nothing.
  void FitToChildren();

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Panel>(*this); }
  void OnChildrenChanged() override { arrange(); }
  void OnResized() override { arrange(); }

 private:
  void arrange();

  Arrangement arrangement_;
};

}  // namespace tormelix::engine
