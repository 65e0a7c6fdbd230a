// The zodiac's windows: the shop of buffs that opens after a constellation, the window of one buff, and the reset.
#pragma once

#include <functional>

#include "screens/common/shop_window_base.h"
#include "ui/window/window_base.h"

namespace tormelix::ZODIAC {

// The player's "Zodiac" shop, priced in zodiac coins, whose goods are buffs of the climb.
class clsZodiacConversion : public SHOP_WINDOW_BASE::clsShopWindowBase {
 public:
  struct OCI {
    std::shared_ptr<SHOP::clsBase> Shop;
    int64_t ZodiacCoin = 0;
    std::function<void(int effect)> BuffCb;
    std::function<void()> CloseCb;
  };

  explicit clsZodiacConversion(OCI oci);

  int64_t GetZodiacCoin() const { return zodiacCoin_; }
  void ItemClicked(const SellStatus& status) override;

 private:
  void Init() override;
  void OnRelease() override;
  // Opens on the goods that the climb gave, without a restock.
  void beforeOpen() override;
  void beforeClose() override;

  void buy(const SellStatus& status, const std::function<void()>& closeInfo);
  void showCoins();

  int64_t zodiacCoin_;
  std::function<void(int)> buffCb_;
  std::function<void()> closeCb_;
};

// What one good does, and its purchase.
class clsZodiacBuffInfo : public WINDOW_BASE::clsWindowBase {
 public:
  clsZodiacBuffInfo(std::string desc, std::function<void()> buyCb);

 private:
  void Init() override;
  void OnRelease() override;

  std::string desc_;
  std::function<void()> buyCb_;
};

// Asks to start the climb over; `refreshCb` does it.
class clsZodiacRestart : public WINDOW_BASE::clsWindowBase {
 public:
  clsZodiacRestart(int times, std::function<void()> refreshCb);

 private:
  void Init() override;
  void OnRelease() override;

  int times_;
  std::function<void()> refreshCb_;
};

}  // namespace tormelix::ZODIAC
