/*
 * Opens the shop windows and registers each opener under its own feature key. The windows share
 * one template over the common shop window, and a compile-time flag is the only thing that sets
 * them apart. Opening by type goes through OpenShop, whose callback receives the shop object and
 * shows a window for it, while a Create function wraps an object the caller already holds and
 * leaves opening to the caller.
 */
#include "screens/store/shops.h"

#include "screens/common/features.h"

namespace tormelix {
namespace {

using SHOP_WINDOW_BASE::clsShopWindowBase;

// The header shows the player's money only where the flag says so.
template <bool kShowsCurrency>
class clsTypedShop : public clsShopWindowBase {
 public:
  using clsShopWindowBase::clsShopWindowBase;

 private:
  void Init() override {
    // The base runs first and the header is settled after it. The flag is inverted on the way:
    // true for the ladder's shop passes false to hideResource.
    clsShopWindowBase::Init();
    hideResource(!kShowsCurrency);
  }
};

using clsNormalShop = clsTypedShop<false>;
using clsAuctionShop = clsTypedShop<false>;
using clsBlackShop = clsTypedShop<false>;
using clsTianTiShop = clsTypedShop<true>;

// The normal, auction and black aliases all name clsTypedShop<false>, so they give the same Window
// here, and a change to that instantiation reaches all three.
template <class Window>
std::shared_ptr<clsShopWindowBase> create(std::shared_ptr<SHOP::clsBase> shopObj) {
  return WINDOW_BASE::Create<Window>(clsShopWindowBase::OCI{.Shop = std::move(shopObj)});
}

template <class Window>
void open(ShopType type) {
  SHOP_WINDOW_BASE::OpenShop(type,
                             [](std::shared_ptr<SHOP::clsBase> shop) { create<Window>(std::move(shop))->Open(); });
}

}  // namespace

void SHOP_NORMAL::Init() { FEATURES::Register(FEATURES::Window{"SHOP_NORMAL"}, Open); }
void SHOP_NORMAL::Open() { open<clsNormalShop>(ShopType::Normal); }
std::shared_ptr<clsShopWindowBase> SHOP_NORMAL::Create(std::shared_ptr<SHOP::clsBase> shopObj) {
  return create<clsNormalShop>(std::move(shopObj));
}

void SHOP_AUCTION::Init() { FEATURES::Register(FEATURES::Window{"SHOP_AUCTION"}, Open); }
void SHOP_AUCTION::Open() { open<clsAuctionShop>(ShopType::Auction); }
std::shared_ptr<clsShopWindowBase> SHOP_AUCTION::Create(std::shared_ptr<SHOP::clsBase> shopObj) {
  return create<clsAuctionShop>(std::move(shopObj));
}

void SHOP_BLACK::Init() { FEATURES::Register(FEATURES::Window{"SHOP_BLACK"}, Open); }
void SHOP_BLACK::Open() { open<clsBlackShop>(ShopType::Black); }
std::shared_ptr<clsShopWindowBase> SHOP_BLACK::Create(std::shared_ptr<SHOP::clsBase> shopObj) {
  return create<clsBlackShop>(std::move(shopObj));
}

void SHOP_TIANTI::Init() { FEATURES::Register(FEATURES::Window{"SHOP_TIANTI"}, Open); }
void SHOP_TIANTI::Open() { open<clsTianTiShop>(ShopType::TianTi); }
std::shared_ptr<clsShopWindowBase> SHOP_TIANTI::Create(std::shared_ptr<SHOP::clsBase> shopObj) {
  return create<clsTianTiShop>(std::move(shopObj));
}

}  // namespace tormelix
