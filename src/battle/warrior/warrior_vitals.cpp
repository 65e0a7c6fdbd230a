// A warrior's hit points and energy.
#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/float_texts.h"
#include "battle/warrior/warrior.h"

namespace tormelix::WARRIOR {

// Adds the signed change to the hit points, then either casts the damage skills, revives or dies.
void clsWarrior::DoHarm(const HpChange& damage, Entity& source) {
  // Without hit points it is dying or reviving.
  if (damage.Hp == 0 || GetHp() <= 0) return;
  SetHp(GetHp() + damage.Hp);

  // Harm arrives as a negative change, and the floor rounds it away from zero: -12.3 is shown and
  // recorded as 13, while SetHp has received the unrounded sum.
  const double lost = -std::floor(damage.Hp);
  if (lost > 0) {
    hpBar_->Update(HpBarView::kDefaultActionTime);
    ShowDamage(*this, lost, damage);
    BATTLE::clsBattle& battle = BATTLE::Current();
    if (GetCamp() == CONST::CAMP_DEFEND) battle.MarkHarm(lost);
    battle.UpdateDamageInfo(lost, source);
  }

  if (GetHp() > 0) return castOnHpChange(SKILL::TYPE_DAMAGE, source, "damage", lost);
  // The presence of the attribute decides, not its size: only an empty optional leads to DoDie.
  const std::optional<double> reviveRate = BUFF::GetBuffedAttr(*this, BUFF::STATUS::REVIVE);
  reviveRate ? DoRevive(*reviveRate) : DoDie(&source);
}

void clsWarrior::DoHelp(const HpChange& heal) {
  if (heal.Hp == 0) return;
  // The cap limits the stored value, not the amount shown: at 980 of 1000, a heal of 50 stores
  // 1000 and shows 50.
  SetHp(std::min(GetHp() + heal.Hp, BUFF::GetBuffedNumber(*this, Attribute::MaxHp)));

  const double gained = std::floor(heal.Hp);
  // A heal of 0.6 still raises the hit points, but shows no number and casts nothing.
  if (gained < 1) return;
  hpBar_->Update(HpBarView::kDefaultActionTime);
  ShowHeal(*this, gained);
  castOnHpChange(SKILL::TYPE_HELP, *this, "heal", gained);
}

void clsWarrior::castOnHpChange(SkillKind type, Entity& point, std::string_view key, double amount) {
  for (const SkillRef& skill : GetSkillByType(type)) {
    // The parameter must be in place before the cast that it belongs to.
    skill->GetParam().Set(key, amount);
    skill->CastAt(&point);
  }
}

void clsWarrior::SetMp(double mp) {
  const double gain = mp - GetMp();
  // The ban refuses gains only, so energy can still be spent under it.
  if (gain > 0 && BUFF::HasStatus(*this, BUFF::STATUS::BAN_SKILL)) return;
  Entity::SetMp(mp);
  if (gain <= 0) return;
  // The warrior's own manual skill and each manual skill of its troop receive the full gain; it is
  // not divided among them.
  if (SKILL::clsBaseSkill* manual = GetManualSkill()) manual->AddMp(gain);
  for (const SkillRef& skill : GetTroop().GetSkillByType(SKILL::TYPE_MANUAL)) skill->AddMp(gain);
}

void clsWarrior::OnMpChanged(double change) {
  if (change != 0) ShowEnergy(*this, change);
}

void clsWarrior::OnUnhit() { ShowMark(*this, "miss.png"); }

void clsWarrior::OnMiss() { ShowMark(*this, "dodge.png"); }

void clsWarrior::OnResist() { ShowMark(*this, "resist.png"); }

}  // namespace tormelix::WARRIOR
