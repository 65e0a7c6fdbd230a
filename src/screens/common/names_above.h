// A layer of bodies that turn round one another, such as planets, whose names are drawn over all of them: a name goes
// with its body, as its descendant, and stays readable while another body passes in front of that one.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace tormelix::NAMES_ABOVE {

class Layer : public engine::Node {
 public:
  using engine::Node::Node;

  // The name, a descendant of one of the layer's children, is drawn after every child, while it and its ancestors
  // are visible.
  void Lift(const engine::NodePtr& name);

  void DrawWithChildren(engine::Renderer& renderer, const engine::DrawContext& context) const override;

 private:
  // Whether the name would be drawn, found before the bodies are drawn without it.
  bool isDrawn(const engine::Node& name) const;

  // A name that has left the layer is passed over.
  std::vector<std::weak_ptr<engine::Node>> names_;
  // Which of them are hidden while the bodies are drawn; sized with the names, so that a frame allocates nothing.
  mutable std::vector<char> hidden_;
};

}  // namespace tormelix::NAMES_ABOVE
