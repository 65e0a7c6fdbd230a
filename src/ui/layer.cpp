/*
 * Binds a fresh node, sized to the director's visible area, to each new layer.
 */
#include "ui/layer.h"

#include "engine/director.h"

namespace tormelix::LAYER {

void clsLayer::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetSize(GetDirector().GetVisibleSize());
}

std::shared_ptr<clsLayer> Create() { return New<clsLayer>(); }

}  // namespace tormelix::LAYER
