/*
 * Provides the PurchaseScreens service with an object whose calls open the matching shop features,
 * so its users need not know those windows. Init has to run before the service is used.
 */
#include "screens/common/purchase_links.h"

#include "core/runtime.h"
#include "player/purchase_screens.h"
#include "screens/common/shared_features.h"

namespace tormelix::PURCHASE_LINKS {
namespace {

struct FeatureLinks : PurchaseScreens {
  void OpenBuyEnergy() override { FEATURES::Open(FEATURES::kBuyEnergy); }
  void OpenBuyGold() override { FEATURES::Open(FEATURES::kBuyGold); }
  void OpenStore() override { FEATURES::Open(FEATURES::kStore); }
};

}  // namespace

void Init() { Service<PurchaseScreens>() = std::make_shared<FeatureLinks>(); }

}  // namespace tormelix::PURCHASE_LINKS
