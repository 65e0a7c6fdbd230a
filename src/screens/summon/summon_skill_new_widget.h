// A star skill's card in the summon camp: owned (its grade, raised here for tech points), gathering fragments, or
// ready to unlock for gas. A change of state goes through the page, which builds every card again.
#pragma once

#include "content/tables/skill_table.h"
#include "screens/summon/summon_camp_list.h"

namespace tormelix::ARMATURE {
class clsArmature;
}
namespace tormelix::HERO_SKILL_TIPS {
class clsWidget;
}
namespace tormelix::SUMMON_TAB_STARSKILL {
class clsSummonTabStarSkill;
}

namespace tormelix::SUMMON_SKILL_NEW_WIDGET {

enum class State { Have, NoHave, Synthetic };

class clsSummonSkillNewWidget : public SUMMON_CAMP_LIST_WIDGET::clsCampCard {
 public:
  struct OCI {
    SUMMON_TAB_STARSKILL::clsSummonTabStarSkill* Parent = nullptr;
    int StarSkillId = 0;
    const StarSkillRow* StarSkillInfo = nullptr;
    const SkillRow* SkillInfo = nullptr;
  };

  explicit clsSummonSkillNewWidget(OCI oci);

  State GetState() const { return state_; }
  void SendNewBieMessage() override;
  // The tech points that raise the star skill from the grade it has now.
  int GetCost() const;

 private:
  void Init() override;
  void OnRelease() override;

  void initCommon();
  void initHave();
  void initNoHave();
  void initSynthetic();
  void applyUpgradeRule();
  void onUpgrade();
  void onFragmentsChanged();
  void askToUnlock();
  void showTip();
  void hideTip();
  engine::Node& target() const;

  OCI oci_;
  State state_ = State::NoHave;
  std::pair<int, int> fragment_;  // Item type id and the number needed.
  std::shared_ptr<HERO_SKILL_TIPS::clsWidget> tip_;
  std::shared_ptr<ARMATURE::clsArmature> readyEffect_;
  std::shared_ptr<ARMATURE::clsArmature> levelUpEffect_;
  bool announced_ = false;
};

}  // namespace tormelix::SUMMON_SKILL_NEW_WIDGET
