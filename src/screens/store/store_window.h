// The recharge store: packs of spar for money, the VIP level with the deposit still needed for the next, and the
// privilege pages of every VIP level.
#pragma once

#include <memory>
#include <string>

namespace tormelix::IMAGE_TEXT {
class clsImageText;
}

namespace tormelix::WINDOW_BASE {
class clsWindowBase;
}

namespace tormelix::STORE_WINDOW {

void Init();
// A new window each time.
void Open();
// Null unless a store is open.
std::shared_ptr<WINDOW_BASE::clsWindowBase> GetInstance();

// VIP digits, 34 apart.
std::shared_ptr<IMAGE_TEXT::clsImageText> CreateImgText(std::string text);

}  // namespace tormelix::STORE_WINDOW
