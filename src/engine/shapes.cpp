/*
 * Draws plain shapes in a node's colour and masks a subtree with the shape of another. Points go
 * through the context's transform before the renderer gets them. The stencil tree is not among the
 * clip's children, so the clip clones and draws it itself.
 */
#include "engine/shapes.h"

#include "base/error.h"
#include "engine/director.h"

namespace tormelix::engine {

ColorLayer::ColorLayer(Director& director, Color color) : Node(director) {
  SetSize(director.GetVisibleSize());
  SetColor(color);
  SetOpacity(color.a);
  KeepColorFromChildren();
}

void ColorLayer::Draw(Renderer& renderer, const DrawContext& context) const {
  renderer.DrawSolid(Quad::Of(Rect::Of(GetSize()), context.transform), context.color);
}

void Polygon::Draw(Renderer& renderer, const DrawContext& context) const {
  const auto corner = [&](size_t index) {
    const Vec2 point = context.transform.Apply(corners_[index]);
    return Quad::Corner{static_cast<float>(point.x), static_cast<float>(point.y)};
  };
  // A fan of triangles, each a quad whose last two corners coincide.
  for (size_t i = 2; i < corners_.size(); ++i) {
    // Corners 0 to 4 give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three
    // corners draw nothing.
    renderer.DrawSolid({{corner(0), corner(i - 1), corner(i), corner(i)}}, context.color);
  }
}

StencilClip::StencilClip(Director& director, NodePtr stencil, bool inverted)
    : Node(director), stencil_(std::move(stencil)), inverted_(inverted) {
  Assert(stencil_, "a stencil clip needs a stencil");
}

NodePtr StencilClip::CloneSelf() const {
  auto copy = std::make_shared<StencilClip>(*this);
  // The copy constructor shares the pointer; without this both clips would draw one tree.
  copy->stencil_ = stencil_->Clone();
  return copy;
}

void StencilClip::DrawWithChildren(Renderer& renderer, const DrawContext& context) const {
  renderer.BeginStencil(inverted_);
  // Only the transform is passed on, so this node's colour does not reach the stencil.
  stencil_->DrawTree(renderer, {.transform = context.transform});
  renderer.EndStencil();
  Node::DrawWithChildren(renderer, context);
  renderer.PopStencil();
}

}  // namespace tormelix::engine
