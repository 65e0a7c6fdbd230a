// The picker in which the player chooses the two star skills of a plan. Its OK button is the only way out.
#pragma once

#include "screens/battle/setup/team_plans.h"
#include "screens/common/guide_targets.h"
#include "ui/ui_base.h"

namespace tormelix::TEAM_PANEL {
class clsTeamConfigPanel;
}

namespace tormelix::STARSKILL_PANEL {

inline constexpr int GROUP_SIZE = 4;
inline constexpr int SKILL_NUM = TEAM_PANEL::SKILL_CNT;

// By star skill id.
using Grades = std::map<int, int>;

// One skill of the list.
class clsStarSkillPanel : public UI_BASE::clsUIBase {
 public:
  clsStarSkillPanel(int skillId, int grade);

  void SetChecked(bool checked) { SetVisible("btn_set.checked", checked); }

 private:
  void Init() override;

  int skillId_;
  int skillGrade_;
};

// One row of the list.
class clsStarSkillGroupPanel : public UI_BASE::clsUIBase {
 public:
  clsStarSkillGroupPanel() : clsUIBase({.jsonPath = "publish/list_select_skills.json"}) {}

  bool IsFull() const { return count_ == GROUP_SIZE; }
  void Add(std::shared_ptr<clsStarSkillPanel> entry);

 private:
  int count_ = 0;
};

class clsStarSkillConfigPanel : public UI_BASE::clsUIBase,
                                public Singleton<clsStarSkillConfigPanel>,
                                public GUIDE_TARGETS::GuideList {
 public:
  clsStarSkillConfigPanel(TEAM_PANEL::clsTeamConfigPanel& parent, Grades offered,
                          const TEAM_PANEL::StarSkillMap& selected);

  std::optional<engine::Rect> FindListEntry(std::string_view path) const override;

 private:
  void Init() override;
  void OnRelease() override;

  void config();
  void listSkills();
  void selectSkill(int skillId);
  void showInfo(int skillId);
  void slideInfo(bool in, std::function<void()> then = {});
  std::optional<int> boxFor(int skillId) const;
  void toggleBox(int box, std::optional<int> skillId);
  void updateBoxes();
  void onOk();
  void confirm();

  std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel> parentPanel_;
  Grades starSkillMap_;
  std::map<int, std::shared_ptr<clsStarSkillPanel>> starSkillObjMap_;
  TEAM_PANEL::StarSkillMap selectedMap_;
  bool movedIn_ = false;
  bool accepted_ = false;
};

// On the running scene. Without `offered` it lists the player's own skills. OK calls the parent's UpdateStarSkillMap.
void OpenStarSkillConfigPanel(TEAM_PANEL::clsTeamConfigPanel& parent, std::optional<Grades> offered = {},
                              const TEAM_PANEL::StarSkillMap& selected = {});
// Null when none is open.
std::shared_ptr<clsStarSkillConfigPanel> GetInstance();

}  // namespace tormelix::STARSKILL_PANEL
