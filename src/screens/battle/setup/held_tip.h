// A tip that a touch opens as it comes down, and closes as it ends.
#pragma once

#include <memory>
#include <string_view>

#include "engine/geometry.h"

namespace tormelix::MSG_BOX {
class clsModelessMsgBox;
}

namespace tormelix::TEAM_PANEL {

class HeldTip {
 public:
  // `offset` is from the place where tips usually stand. An empty text shows nothing.
  void Show(std::string_view text, engine::Vec2 offset = {});
  void Close();

 private:
  std::weak_ptr<MSG_BOX::clsModelessMsgBox> box_;
};

}  // namespace tormelix::TEAM_PANEL
