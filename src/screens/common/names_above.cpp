/*
 * Draws the bodies first and their names over them. DrawWithChildren hides each name that would be
 * seen, lets the base class draw the children, then shows those names again and draws them itself.
 * hidden_ runs parallel to names_ and tells the second pass which names the first one hid.
 */
#include "screens/common/names_above.h"

namespace tormelix::NAMES_ABOVE {

void Layer::Lift(const engine::NodePtr& name) {
  names_.push_back(name);
  hidden_.resize(names_.size());
}

bool Layer::isDrawn(const engine::Node& name) const {
  if (!name.IsVisible() || name.GetOpacity() == 0) return false;
  for (const engine::Node* node = name.GetParent(); node != this; node = node->GetParent()) {
    // Running out of parents before meeting the layer means that the name no longer hangs in it.
    if (!node || !node->IsVisible() || node->GetOpacity() == 0) return false;
  }
  return true;
}

void Layer::DrawWithChildren(engine::Renderer& renderer, const engine::DrawContext& context) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    const engine::NodePtr name = names_[i].lock();
    // Settled before hiding, which would change the answer. A name that its owner had hidden is
    // not marked, so it stays hidden afterwards.
    hidden_[i] = name && isDrawn(*name);
    if (hidden_[i]) name->SetVisible(false);
  }
  engine::Node::DrawWithChildren(renderer, context);
  for (size_t i = 0; i < names_.size(); ++i) {
    if (!hidden_[i]) continue;
    const engine::NodePtr name = names_[i].lock();
    name->SetVisible(true);
    // Placed and tinted as its ancestors would have drawn it.
    engine::Transform below;
    engine::Color color = context.color;
    for (const engine::Node* node = name->GetParent(); node != this; node = node->GetParent()) {
      // The walk goes outwards, so each further parent's transform is put in front of those
      // gathered so far.
      below = node->GetTransformToParent() * below;
      const engine::Color own = node->GetColor();
      color = color * engine::Color{own.r, own.g, own.b, static_cast<uint8_t>(node->GetOpacity())};
    }
    name->DrawTree(renderer, {context.transform * below, color, color});
  }
}

}  // namespace tormelix::NAMES_ABOVE
