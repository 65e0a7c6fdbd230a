// The door to the skill table, for the battle and for the screens, and the maker of skills.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "battle/fwd.h"
#include "content/tables/skill_table.h"

namespace tormelix::SKILL {

using SkillKind::TYPE_ATTACK_DAMAGE;
using SkillKind::TYPE_ATTACK_POST;
using SkillKind::TYPE_ATTACK_PRE;
using SkillKind::TYPE_AUTO;
using SkillKind::TYPE_DAMAGE;
using SkillKind::TYPE_DEATH;
using SkillKind::TYPE_ENEMY_AMOUNT;
using SkillKind::TYPE_ENTER;
using SkillKind::TYPE_HELP;
using SkillKind::TYPE_MANUAL;
using SkillKind::TYPE_NORMAL;
using SkillKind::TYPE_SELF_AMOUNT;
using SkillKind::TYPE_STAND;

using SkillList = std::vector<SkillRef>;

// The skills of a warrior or a troop by type, each type in the order in which they were added.
class SkillBook {
 public:
  void Add(SkillRef skill);
  const SkillList& GetByType(SkillKind type) const;
  const std::map<SkillKind, SkillList>& GetAll() const { return byType_; }

  // These take the skills out of the book.
  SkillList Take(SkillKind type);
  SkillList TakeAll();

 private:
  std::map<SkillKind, SkillList> byType_;
};

// From now on the living skills follow a reload of their table.
void Init();

// Both are null for a key without a row.
const SkillRow* GetInfoByType(int skillId);
const BulletRow* GetBulletInfo(std::string_view armatureName);
const Sheet<int, StarSkillRow>& GetStarSkillInfo();
const VirtualSkillRow& GetVirtualSkillInfoByType(int skillId);

// For screens, with the hero that has the skill if there is one.
FormulaRecord GetSkillParam(int skillId, int grade, FormulaSubject* role = nullptr);
std::string GetDesc(int skillId, int grade, FormulaSubject* role = nullptr);

// Unless they are given, the grade is that of the caster's role, and the skill acts on behalf of the caster itself.
SkillRef Create(Entity& caster, int skillId, std::optional<int> grade = {}, Entity* delegator = nullptr);
// A skill for a troop, on an invisible caster of its own.
SkillRef CreateVirtualSkill(int skillId, int grade);

// Every skill is kept from its making to its release. This releases those that are left of the troops' casters, and
// of casters of none; those of another troop, such as the next battle's, stay.
void ClearCacheOf(const TROOP::clsTroop& attackers, const TROOP::clsTroop& defenders);
void Unregister(const clsBaseSkill& skill);

}  // namespace tormelix::SKILL
