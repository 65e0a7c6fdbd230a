// The lightest way to show a picture.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/texture.h"

namespace tormelix::engine {

// A picture, anchored at its centre, that takes the size of each frame it is given. For a nine-slice, a box that stays
// the same or touches, use Image.
class Sprite : public Node {
 public:
  // `image` is a path, or the name of a picture in a loaded sheet.
  explicit Sprite(Director& director, std::string_view image = {});

  const Frame& GetFrame() const { return frame_; }
  void SetFrame(Frame frame);
  void SetImage(std::string_view image);

 protected:
  NodePtr CloneSelf() const override { return std::make_shared<Sprite>(*this); }
  void Draw(Renderer& renderer, const DrawContext& context) const override;

 private:
  Frame frame_;
};

}  // namespace tormelix::engine
