// Nodes of plain colour, and clipping to a shape.
#pragma once

#include <vector>

#include "engine/node.h"

namespace tormelix::engine {

// A box of one colour, at first as large as the screen. The colour's alpha becomes the node's opacity,
// which passes on to any children: put what stands on a mask beside it, not in it.
class ColorLayer : public Node {
 public:
  ColorLayer(Director& director, Color color);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<ColorLayer>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;
};

// A filled convex polygon in the node's colour.
class Polygon : public Node {
 public:
  Polygon(Director& director, std::vector<Vec2> corners) : Node(director), corners_(std::move(corners)) {}

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Polygon>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  std::vector<Vec2> corners_;
};

// Shows its children only where the stencil is not fully transparent or, inverted, only where it is. The stencil is
// any tree without a parent; it is placed in this node's space, and never shows.
class StencilClip : public Node {
 public:
  StencilClip(Director& director, NodePtr stencil, bool inverted = false);

  const Node& GetStencil() const { return *stencil_; }

 protected:
  NodePtr CloneSelf() const override;
  void DrawWithChildren(Renderer& renderer, const DrawContext& context) const override;

 private:
  NodePtr stencil_;
  bool inverted_;
};

}  // namespace tormelix::engine
