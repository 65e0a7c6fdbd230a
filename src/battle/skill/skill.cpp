/*
 * Looks up skill rows and makes skills, keeping each new one in a registry by object id. The
 * registry holds a reference to each, hands them new rows when the table is reloaded, and is where
 * the clean-up after a battle finds what is left. Lookups that build on a row fail loudly if it is
 * missing, while GetInfoByType answers null.
 */
#include "battle/skill/skill.h"

#include "battle/fight/star_skill_entity.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/warrior.h"
#include "content/formula/evaluator.h"
#include "core/hook.h"
#include "core/import.h"

namespace tormelix::SKILL {
namespace {

const SkillList kNoSkills;

struct State {
  std::map<ObjectId, SkillRef> liveSkills;
};

auto& registry() { return ModuleState<State>().liveSkills; }

const SkillRow& rowOf(int skillId) {
  const SkillRow* row = GetInfoByType(skillId);
  if (!row) Fail(fmt::format("skill {} has no row", skillId));
  return *row;
}

SkillScope screenScope(int grade, FormulaSubject* role) {
  return {.evaluator = ModuleState<Evaluator>(), .grade = grade, .caster = role};
}

}  // namespace

void SkillBook::Add(SkillRef skill) { byType_[skill->GetRow().SkillType].push_back(std::move(skill)); }

// Looking up does not add an entry; a type without skills gets the shared empty list.
const SkillList& SkillBook::GetByType(SkillKind type) const {
  const auto list = byType_.find(type);
  return list == byType_.end() ? kNoSkills : list->second;
}

// The caller owns the list it gets, so the book may change while that is walked through.
SkillList SkillBook::Take(SkillKind type) { return std::exchange(byType_[type], {}); }

SkillList SkillBook::TakeAll() {
  SkillList all;
  for (const auto& [type, skills] : std::exchange(byType_, {})) all.insert(all.end(), skills.begin(), skills.end());
  return all;
}

void Init() {
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "SkillAutocodeUpdated", [](std::string_view path) {
    if (path != SkillTable::kPath) return;
    for (const auto& [id, skill] : registry()) {
      // Skills point at their row, so a reload has to give them the new one.
      if (const SkillRow* row = GetInfoByType(skill->GetTypeId())) skill->SetRow(*row);
    }
  });
}

const SkillRow* GetInfoByType(int skillId) { return GImport<SkillTable>().GetInfoByType(skillId); }

const BulletRow* GetBulletInfo(std::string_view armatureName) {
  return GImport<SkillTable>().GetBulletInfo(armatureName);
}

const Sheet<int, StarSkillRow>& GetStarSkillInfo() { return GImport<SkillTable>().GetStarSkillInfo(); }

const VirtualSkillRow& GetVirtualSkillInfoByType(int skillId) {
  return GImport<SkillTable>().GetVirtualSkillInfoByType(skillId);
}

FormulaRecord GetSkillParam(int skillId, int grade, FormulaSubject* role) {
  return rowOf(skillId).EvaluateBuffParam(screenScope(grade, role));
}

std::string GetDesc(int skillId, int grade, FormulaSubject* role) {
  return rowOf(skillId).Describe(screenScope(grade, role));
}

SkillRef Create(Entity& caster, int skillId, std::optional<int> grade, Entity* delegator) {
  const WARRIOR::clsWarrior* warrior = caster.AsWarrior();
  // A caster that is no warrior has no role to ask, and gets grade 1.
  if (!grade) grade = warrior ? warrior->GetRole().GetSkillGrade(skillId) : 1;
  SkillRef skill = New<clsBaseSkill>(rowOf(skillId), *grade, caster, delegator ? *delegator : caster);
  // The hint suits ids that grow with each object; a wrong hint costs time but not correctness.
  registry().emplace_hint(registry().end(), skill->GetOId(), skill);
  return skill;
}

SkillRef CreateVirtualSkill(int skillId, int grade) {
  // With no delegator given, the new entity is both the caster and the one acted for.
  return Create(*New<STAR_SKILL_ENTITY::clsStarSkillEntity>(skillId, grade), skillId, grade);
}

void ClearCacheOf(const TROOP::clsTroop& attackers, const TROOP::clsTroop& defenders) {
  // Walks a copy, because the loop erases from the registry. The copy also holds a reference to
  // each skill, which keeps it alive through its release.
  for (const auto& [id, skill] : std::map(registry())) {
    const TROOP::clsTroop* troop = skill->GetCaster().FindTroop();
    if (!troop || troop == &attackers || troop == &defenders) {
      registry().erase(id);
      skill->Release();
    }
  }
}

// Does nothing for a skill that has already been taken out, as ClearCacheOf does before it
// releases one.
void Unregister(const clsBaseSkill& skill) { registry().erase(skill.GetOId()); }

}  // namespace tormelix::SKILL
