// Buying more of today's attempts on an Ace planet.
#pragma once

#include <functional>

#include "ui/window/window_base.h"

namespace tormelix::CHART_NEBULAR_LAYER {

// A full set of attempts.
inline constexpr int MOPUP_ACE_MAX_CNT = 3;

class clsAceBuyTime : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int cost = 0;
    int times = 0;                        // How many purchases are still possible today.
    std::function<void()> callback = {};  // For OK.
  };

  explicit clsAceBuyTime(OCI oci);

 private:
  void Init() override;
  void OnRelease() override;

  OCI oci_;
};

// Offers the purchase, or says why there is none. `onBought` runs once the campaign task holds the new attempts.
void BuyAceTimes(int planetId, std::function<void()> onBought);

}  // namespace tormelix::CHART_NEBULAR_LAYER
