// The star-skill tab of the summon camp: every star skill, ready to unlock, owned (raised here with tech points) or,
// under a bar, locked with its fragments. It offers to turn the player's technic books into tech points.
#pragma once

#include <array>

#include "content/tables/skill_table.h"
#include "screens/summon/summon_camp_list.h"
#include "screens/summon/summon_camp_new_widget.h"
#include "screens/summon/summon_camp_window.h"

namespace tormelix::SUMMON_SKILL_NEW_WIDGET {
class clsSummonSkillNewWidget;
}

namespace tormelix::SUMMON_TAB_STARSKILL {

// On the camp, for each card as it is placed, and for the star skills whose cards are not built yet.
struct StarSkillWidgetReport {
  int starSkillId = 0;
  double worldPositionX = 0;
  double worldPositionY = 0;
  double width = 0;
  double height = 0;
  bool bOutView = false;
};
inline constexpr EventType<StarSkillWidgetReport> EVENT_ADD_STARSKILL_WIDGET{"SUMMON_TAB_STARSKILL.AddStarSkillWidget"};

inline constexpr std::string_view kTechPointIcon = "publish/ui/main_ui/img_kjd.png";

using SUMMON_CAMP_NEW_WIDGET::CardType;

struct StarSkillEntry {
  int starSkillId = 0;
  const StarSkillRow* starSkillInfo = nullptr;
  int itemAmount = 0;                    // Locked entries.
  std::optional<int> itemRequireNumber;  // Locked entries.
};

class clsSummonTabStarSkill : public SUMMON_CAMP_WINDOW::clsCampPage {
 public:
  using clsCampPage::clsCampPage;

  void TabActive() override;
  std::optional<engine::Rect> RectOfStarSkill(int starSkillId) const override;

  void dataTransition(std::string_view fromName, std::string_view toName, int starSkillId);
  void resortData();
  void refreshTab();
  // Sets the held count of a locked entry.
  void SetItemAmount(int starSkillId, int amount);
  std::shared_ptr<SUMMON_SKILL_NEW_WIDGET::clsSummonSkillNewWidget> getItemWidgetByStarSkillId(int starSkillId) const;
  const std::vector<StarSkillEntry>& GetGroup(CardType group) const { return groups_[static_cast<int>(group)]; }
  const SUMMON_CAMP_LIST_WIDGET::CampList& GetList() const { return *list_; }
  // Where the fragments are won: the item type id and the number needed.
  void OpenFragmentWindow(std::pair<int, int> fragment);

 private:
  void Init() override;
  void OnRelease() override;

  void buildGroups();
  void build();
  void releaseCards();
  void showTechPoints();
  void offerTechnicBooks();
  std::shared_ptr<SUMMON_CAMP_LIST_WIDGET::clsCampCard> cardFor(const StarSkillEntry& entry);
  void announceOutOfView();

  std::array<std::vector<StarSkillEntry>, 3> groups_;
  std::vector<StarSkillEntry> shown_;
  std::map<int, std::shared_ptr<SUMMON_SKILL_NEW_WIDGET::clsSummonSkillNewWidget>> cards_;
  std::unique_ptr<SUMMON_CAMP_LIST_WIDGET::CampList> list_;
};

}  // namespace tormelix::SUMMON_TAB_STARSKILL
