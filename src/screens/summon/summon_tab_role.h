// The unit tab of the summon camp: every unit that can be summoned, in three groups (ready to unlock, owned, and
// under a bar the locked ones), filtered by race, and filled as the player scrolls.
#pragma once

#include <array>
#include <memory>

#include "content/tables/role_table.h"
#include "screens/common/hero_window.h"
#include "screens/summon/summon_camp_list.h"
#include "screens/summon/summon_camp_new_widget.h"
#include "screens/summon/summon_camp_window.h"

namespace tormelix::TAB {
class clsTabController;
}

namespace tormelix::SUMMON_TAB_ROLE {

// On the camp, for each card as it is placed, and for the units whose cards are not built yet.
struct RoleWidgetReport {
  int roleId = 0;
  double worldPositionX = 0;
  double worldPositionY = 0;
  double width = 0;
  double height = 0;
  bool bOutView = false;
};
inline constexpr EventType<RoleWidgetReport> EVENT_ADD_ROLE_WIDGET{"SUMMON_TAB_ROLE.AddRoleWidget"};

// One listed unit, shared by the page and the unit's card.
struct RoleRecord : SummonRoleInfo {
  std::optional<int> itemRequireNumber;  // Ready and locked units.
  int itemAmount = 0;                    // Locked units; their cards keep it current.
  bool loaded = false;
  bool addInScrollView = false;
};
using RecordPtr = std::shared_ptr<RoleRecord>;
using HERO_ROLE_WINDOW::RoleFilter;

// The filter's rule; throws for an unknown name.
RoleFilter FilterOf(std::string_view name);

class clsSummonTabRole : public SUMMON_CAMP_WINDOW::clsCampPage {
 public:
  using clsCampPage::clsCampPage;

  void TabActive() override;
  void SelectTabByName(std::string_view name) override;
  std::optional<engine::Rect> RectOfRole(int roleId) const override;

  void refreshTab();
  void resortData();
  void dataTransition(std::string_view fromName, std::string_view toName, int roleId);
  std::shared_ptr<SUMMON_CAMP_NEW_WIDGET::clsSummonCampNewWidget> getWidgetByRoleId(int roleId) const;
  void SendNewBieAllOutView();

  const std::vector<RecordPtr>& GetGroup(SUMMON_CAMP_NEW_WIDGET::CardType group) const {
    return groups_[static_cast<int>(group)];
  }
  // The rule of the focused filter; empty when none is focused.
  RoleFilter GetFocusedFilter() const;
  const SUMMON_CAMP_LIST_WIDGET::CampList& GetList() const { return *list_; }

  // What a card opens, through the hero family's features.
  void OpenHeroWindow(const RoleRecord& record);
  void OpenFragmentWindow(const RoleRecord& record);
  // The slot marks of an owned unit's card, at its current quality.
  void DrawEquipMarks(UI_BASE::clsUIBase& card, const RoleRecord& record);

 private:
  void Init() override;
  void OnRelease() override;

  void initData();
  void onFilterActive(const std::string& name);
  void onFilterInactive();
  std::vector<RecordPtr> shownSequence() const;
  std::shared_ptr<SUMMON_CAMP_LIST_WIDGET::clsCampCard> cardFor(const RecordPtr& record);
  void onCampHidden();
  void onCampShown();

  std::array<std::vector<RecordPtr>, 3> groups_;
  std::shared_ptr<TAB::clsTabController> filters_;
  std::map<int, std::shared_ptr<SUMMON_CAMP_NEW_WIDGET::clsSummonCampNewWidget>> cards_;
  std::unique_ptr<SUMMON_CAMP_LIST_WIDGET::CampList> list_;
  std::vector<RecordPtr> shown_;
  // The owned units in the page's order, which the hero window walks.
  std::shared_ptr<HERO_ROLE_WINDOW::WalkList> walkList_ = std::make_shared<HERO_ROLE_WINDOW::WalkList>();
  bool paused_ = false;
};

}  // namespace tormelix::SUMMON_TAB_ROLE
