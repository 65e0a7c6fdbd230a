/*
 * Holds the message box only weakly, so once the box is gone, moving or closing it does nothing.
 */
#include "screens/battle/held_tip.h"

#include <algorithm>

#include "core/const.h"
#include "ui/window/msg_box.h"

namespace tormelix {

void HeldTip::Show(std::string_view text, engine::Vec2 offset) {
  const auto box = MSG_BOX::CreateTips(text);
  box_ = box;
  if (!box) return;
  // Caps the rise at the room above the background: with 640 visible and its top at 500, an offset
  // of 200 becomes 140.
  const double headroom = CONST::VISIBLE_HEIGHT() - box->Child("bg").GetBounds().Top();
  box->SetPosition({offset.x, std::min(offset.y, headroom)});
}

void HeldTip::ShowAt(std::string_view text, engine::Vec2 middle) {
  Show(text);
  if (const auto box = box_.lock()) box->SetPosition(middle - box->Child("bg").GetBounds().Center());
}

void HeldTip::Close() {
  if (const auto box = box_.lock()) box->Close();
}

}  // namespace tormelix
