// The dialog of one purchase of skill points for crystal, priced by the day's count of purchases.
#pragma once

#include "ui/window/window_base.h"

namespace tormelix::SKILLPOINT_BUY_WINDOW {

class clsSkillPointBuy : public WINDOW_BASE::clsWindowBase {
 public:
  clsSkillPointBuy()
      : clsWindowBase(
            {.jsonPath = "publish/ui_hero_buy_skill_point.json", .IsBucketBottom = false, .AutoClose = true}) {}

  void HandleBuySkillPoint();

 protected:
  void Init() override;

 private:
  void loadData();
};

// The opener checks first that a purchase is allowed today. The parent is not used.
std::shared_ptr<clsSkillPointBuy> Create(clsObject* parentWindow = nullptr);
std::shared_ptr<clsSkillPointBuy> Open(clsObject* parentWindow = nullptr);

}  // namespace tormelix::SKILLPOINT_BUY_WINDOW
