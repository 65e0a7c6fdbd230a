// The combat editor's pick list of star skills: a line of text for each, and a click hands the skill back through
// the editor's event, with the list as its target, and closes the list.
#pragma once

#include <memory>
#include <string>

#include "core/event_type.h"
#include "ui/window/window_base.h"

namespace tormelix {
struct SkillRow;
}

namespace tormelix::STAR_SKILL_LIST_WINDOW {

struct ChosenStarSkill {
  int SkillId = 0;
  const SkillRow* SkillInfo = nullptr;
};

}  // namespace tormelix::STAR_SKILL_LIST_WINDOW

namespace tormelix::COMBAT_EDITOR_WINDOW {
// The editor's event, which its star-skill list dispatches on itself.
inline constexpr EventType<STAR_SKILL_LIST_WINDOW::ChosenStarSkill> EVENT_CHOOSE_STAR_SKILL{"EVENT_CHOOSE_STAR_SKILL"};
}  // namespace tormelix::COMBAT_EDITOR_WINDOW

namespace tormelix::STAR_SKILL_LIST_WINDOW {

class clsStarSkillList : public WINDOW_BASE::clsWindowBase {
 public:
  clsStarSkillList();

  void AddMsg(const std::string& text, int skillId, const SkillRow* skillRow);

 private:
  void Init() override;
};

std::shared_ptr<clsStarSkillList> Create();
// The argument is not shown.
std::shared_ptr<clsStarSkillList> Open(const std::string& msg = {});

}  // namespace tormelix::STAR_SKILL_LIST_WINDOW
