/*
 * Looks up an image by name, sizes the node to the frame it gets, and when drawn stretches that
 * frame over whatever size the node has by then.
 */
#include "engine/sprite.h"

#include "engine/director.h"

namespace tormelix::engine {

Sprite::Sprite(Director& director, std::string_view image) : Node(director) {
  SetAnchor({0.5, 0.5});
  SetImage(image);
}

void Sprite::SetFrame(Frame frame) {
  frame_ = std::move(frame);
  SetSize(frame_.size);
}

void Sprite::SetImage(std::string_view image) { SetFrame(GetDirector().GetResources().GetFrame(image)); }

void Sprite::Draw(Renderer& renderer, const DrawContext& context) const {
  frame_.Draw(renderer, Rect::Of(GetSize()), context.transform, PaintFor(context));
}

}  // namespace tormelix::engine
