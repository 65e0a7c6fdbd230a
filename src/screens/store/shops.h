// The four shops that the universe and the ladder open: each is the shop window of its type, and only the ladder's
// shows its currency in the header.
#pragma once

#include <memory>

#include "screens/common/shop_window_base.h"

namespace tormelix {

namespace SHOP_NORMAL {
void Init();
void Open();
std::shared_ptr<SHOP_WINDOW_BASE::clsShopWindowBase> Create(std::shared_ptr<SHOP::clsBase> shopObj);
}  // namespace SHOP_NORMAL

namespace SHOP_AUCTION {
void Init();
void Open();
std::shared_ptr<SHOP_WINDOW_BASE::clsShopWindowBase> Create(std::shared_ptr<SHOP::clsBase> shopObj);
}  // namespace SHOP_AUCTION

namespace SHOP_BLACK {
void Init();
void Open();
std::shared_ptr<SHOP_WINDOW_BASE::clsShopWindowBase> Create(std::shared_ptr<SHOP::clsBase> shopObj);
}  // namespace SHOP_BLACK

namespace SHOP_TIANTI {
void Init();
void Open();
std::shared_ptr<SHOP_WINDOW_BASE::clsShopWindowBase> Create(std::shared_ptr<SHOP::clsBase> shopObj);
}  // namespace SHOP_TIANTI

}  // namespace tormelix
