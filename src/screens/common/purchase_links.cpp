#include "screens/common/purchase_links.h"

#include "core/runtime.h"
#include "player/purchase_screens.h"
#include "screens/common/features.h"

namespace tormelix::PURCHASE_LINKS {
namespace {

struct FeatureLinks : PurchaseScreens {
  void OpenBuyEnergy() override { FEATURES::Open(FEATURES::Window{"BUY_ENERGY"}); }
  void OpenBuyGold() override { FEATURES::Open(FEATURES::Window{"BUY_GOLD"}); }
  void OpenStore() override { FEATURES::Open(FEATURES::Window{"STORE_WINDOW"}); }
};

}  // namespace

void Init() { Service<PurchaseScreens>() = std::make_shared<FeatureLinks>(); }

}  // namespace tormelix::PURCHASE_LINKS
