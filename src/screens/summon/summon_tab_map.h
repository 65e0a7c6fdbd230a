// The catalogue tab of the summon camp: a page of slots for each race, one slot a unit type, which opens the unit's
// catalogue card.
#pragma once

#include "screens/summon/summon_camp_window.h"

namespace tormelix::TAB {
class clsTabController;
}
namespace tormelix::HERO_MAP_COMMON_WIDGET {
class clsWidget;
}

namespace tormelix::SUMMON_TAB_MAP {

class clsSummonTabMap : public SUMMON_CAMP_WINDOW::clsCampPage {
 public:
  using clsCampPage::clsCampPage;

  void TabActive() override;
  void SelectTabByName(std::string_view name) override;
  HERO_MAP_COMMON_WIDGET::clsWidget* GetCurrentPage() const { return page_.get(); }

 private:
  void Init() override;
  void OnRelease() override;

  void onSubTabActive(const std::string& layout);
  void onSubTabInactive();

  std::shared_ptr<TAB::clsTabController> controller_;
  std::shared_ptr<HERO_MAP_COMMON_WIDGET::clsWidget> page_;
};

}  // namespace tormelix::SUMMON_TAB_MAP
