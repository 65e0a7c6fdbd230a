/*
 * Puts the skill's description into the bubble and makes the bubble taller when the text outgrows
 * the sample label of the layout. Init() gets the text from describe(), which picks the grade by
 * the kind of skill. Hero skills then go through DescribeRoleSkill(), which needs no bubble and
 * can be called on its own.
 */
#include "screens/common/hero_skill_tips.h"

#include <algorithm>

#include "battle/skill/skill.h"
#include "content/formula/host.h"
#include "player/role.h"
#include "player/user.h"
#include "ui/widget/multi_line_text.h"

namespace tormelix::HERO_SKILL_TIPS {
namespace {

// A hero as the formulas of its skills see it.
class HeroSubject : public FormulaSubject {
 public:
  explicit HeroSubject(const ROLE::clsRole& role) : role_(role) {}

  std::optional<double> ReadPlain(Attribute attribute) override { return role_.GetAttr(attribute); }

 private:
  const ROLE::clsRole& role_;
};

}  // namespace

void clsWidget::Init() {
  clsUIBase::Init();
  auto& pattern = Child<engine::Label>("panel.desc");
  pattern.SetVisible(false);
  // The pattern label only lends its width, font size and colour. The wrap limit is a width
  // counted in font sizes: 240 wide at size 20 gives 12.
  const auto text =
      MULTI_LINE_TEXT::CreateLabel(describe(), {.WidthMaxLength = pattern.GetSize().width / pattern.GetFontSize(),
                                                .FontSize = pattern.GetFontSize(),
                                                .Color = pattern.GetColor()});

  // Never negative, so a short text leaves the layout's height alone. A pattern 60 high with a
  // text 100 high adds 40.
  const double growth = std::max(0.0, text->GetSize().height - pattern.GetSize().height);
  const engine::Size size{GetSize().width, GetSize().height + growth};
  engine::Widget& panel = Child("panel");
  GetCProto().SetSize(size);
  panel.SetSize(size);
  text->SetAnchor({0.5, 0.5});
  text->SetPosition(size.Center());
  panel.AddChild(text);
}

void clsWidget::OnRelease() {
  RemoveFromParent();
  clsUIBase::OnRelease();
}

std::string clsWidget::describe() const {
  const auto& [skillId, showType, role] = skill_;
  if (showType == SkillKind::RoleSkill) {
    return DescribeRoleSkill(skillId, role ? role->GetSkillGrade(skillId) : 1, role.get());
  }
  // A star skill that has no entry in the map is described at grade 1.
  const std::map<int, int>& grades = USER::GetPlayer().GetStarSkillGrades();
  const auto grade = grades.find(skillId);
  return SKILL::GetDesc(skillId, grade == grades.end() ? 1 : grade->second);
}

std::string DescribeRoleSkill(int skillId, int grade, const ROLE::clsRole* role) {
  if (!role) return SKILL::GetDesc(skillId, grade);
  HeroSubject hero(*role);
  return SKILL::GetDesc(skillId, grade, &hero);
}

}  // namespace tormelix::HERO_SKILL_TIPS
