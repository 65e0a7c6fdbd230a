// Where a shortage box leads. The screens provide it through Service<PurchaseScreens>().
#pragma once

namespace tormelix {

struct PurchaseScreens {
  virtual ~PurchaseScreens() = default;
  virtual void OpenBuyEnergy() = 0;
  virtual void OpenBuyGold() = 0;
  virtual void OpenStore() = 0;
};

}  // namespace tormelix
