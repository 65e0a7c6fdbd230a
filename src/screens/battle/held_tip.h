// A tip that a touch opens as it comes down, and closes as it ends.
#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.h"

namespace tormelix::MSG_BOX {
class clsModelessMsgBox;
}

namespace tormelix {

class HeldTip {
 public:
  // `offset` is from the place where tips usually stand. An empty text shows nothing.
  void Show(std::string_view text, engine::Vec2 offset = {});
  // With its middle at a point of the screen.
  void ShowAt(std::string_view text, engine::Vec2 middle);
  void Close();

 private:
  std::weak_ptr<MSG_BOX::clsModelessMsgBox> box_;
};

}  // namespace tormelix
