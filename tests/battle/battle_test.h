// Battles between dummies: soldiers with round numbers, no luck, and only the skills that a test gives them.
#pragma once

#include <gmock/gmock.h>

#include "base/disk.h"
#include "base/text.h"
#include "battle/buff/buff.h"
#include "battle/buff/buffed_attr.h"
#include "battle/fight/fight.h"
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "battle/skill/base_skill.h"
#include "battle/warrior/command_manager.h"
#include "battle/warrior/warrior.h"
#include "content/tables/role_table.h"
#include "core/import.h"
#include "core/util.h"
#include "support/ui_test.h"

namespace tormelix {

using WARRIOR::clsWarrior;

// A one-cell Ruradu soldier that is in no formation, and its normal attack.
inline constexpr int kSoldier = 21011;
inline constexpr int kRifle = 21011;
inline constexpr int kHero = 1101;
inline constexpr int kHeroSkill = 11012;

inline constexpr int kDamageBuff = 1001;

// Converts itself to a BattleRoleRef, so a test can put it straight into a RoleMap and name only
// what differs from a plain soldier.
struct Dummy {
  int role = kSoldier;
  std::vector<int> skills{};
  std::map<Attribute, double> attributes{};

  operator BattleRoleRef() const {
    NpcData data;
    data.RoleId = role;
    for (const int skill : skills) data.SkillGrades[skill] = 1;
    data.AttrMap = attributes;
    using enum Attribute;
    // Neither insert nor emplace overwrites a key, so a test's own values win: with MaxHp 3000
    // given, the 1000 here is dropped. The zeros come last, or they would shut out any of these
    // defaults that lies in their range.
    data.AttrMap->insert({{MaxHp, 1000}, {Attack, 100}, {AttFrequence, 1}, {MoveSpeed, 6}});
    for (size_t i = 0; i < kDynaAttrCount; ++i) data.AttrMap->emplace(Attribute(size_t(kFirstDynaAttr) + i), 0);
    return MakeBattleRole(GetTables(), data);
  }
};

inline TroopRef TroopOf(const std::vector<RoleMap>& stages, const SKILL::SkillList& skills = {}) {
  std::vector<TeamRef> teams;
  for (const RoleMap& roles : stages) teams.push_back(TEAM::Create(roles));
  return TROOP::Create(std::move(teams), skills);
}

// The battle that every build must play alike, with the game's own roles and skills: its line pins the rules.
inline std::string PinnedBattle() {
  using enum Attribute;
  const auto team = [](const std::map<int, int>& cells) {
    RoleMap roles;
    for (const auto& [cell, role] : cells) {
      roles[cell] = Dummy{.role = role,
                          .skills = GImport<RoleTable>().Role.At(role).SkillsAt(12),
                          .attributes = {{MaxHp, 3000}, {CriticalRate, 0.2}, {EvadeRate, 0.1}, {EnergyGrowByAtt, 200}}};
    }
    return roles;
  };
  const RoleMap fleet = team({{1, 2105}, {3, 1101}, {5, 3102}, {11, 2102}, {13, 1305}, {15, 4103}, {28, 2109}});
  const RoleMap swarm = team({{2, 3101}, {13, 1201}, {28, 3109}});
  const RoleMap guard = team({{3, 1301}, {6, 3107}, {14, 4107}, {28, 1202}});
  // A named troop fixes the order of creation, attackers before defenders. As two arguments of one
  // call they could be built in either order, depending on the compiler.
  const TroopRef attackers = TroopOf({fleet}, {SKILL::CreateVirtualSkill(51002, 5)});
  return BATTLE::Simulate(attackers, TroopOf({swarm, guard}), 11, BATTLE::BATTLE_CONFIG_DEV).ToString();
}

template <class Table>
std::string TextOf() {
  return *ReadFile(fmt::format("{}/{}.json", PackageDir(), Table::kPath));
}

class BattleTest : public UiTest {
 protected:
  // The seed is fixed at 1. Once loading is done Attacker and Defender can be used, though the
  // warriors may still be on their way to their cells.
  void Begin(TroopRef attackers, TroopRef defenders) {
    battle = BATTLE::CreateSkirmish(std::move(attackers), std::move(defenders), 1);
    battle->Start();
    StepUntil([&] { return battle->HasLoaded(); });
  }

  // Returns when everybody has reached its place.
  void Stand(const RoleMap& attackers, const RoleMap& defenders) {
    const TroopRef attackTroop = TroopOf({attackers});
    Begin(attackTroop, TroopOf({defenders}));
    Seconds(3);
  }

  // Answers how many frames it took.
  int StepUntil(const std::function<bool()>& done, int mostSeconds = 200) {
    // The condition is tested before the first step, so one that already holds gives 0.
    int frames = 0;
    for (; !done(); Frames(1)) Assert(++frames <= mostSeconds * CONST::FRAME_RATE, "it never happened");
    return frames;
  }

  // Looks in the team that is fighting now, so a cell can mean another warrior after a change of
  // stage. The cell must be occupied.
  clsWarrior& Attacker(int cell = 3) { return *battle->GetAttackTroop().GetCurrentTeam().GetWarriorByIndex(cell); }
  clsWarrior& Defender(int cell = 3) { return *battle->GetDefendTroop().GetCurrentTeam().GetWarriorByIndex(cell); }

  // From the attacker of cell 3.
  BUFF::BuffRef Attach(int buffId, Entity& target, FormulaRecord data = {}) {
    // The record holds what a row's formulas read as S.name: {"count", 3} makes S.count 3. Cell 3
    // of the attackers must be filled even if a test looks at defenders alone.
    return BUFF::Attach(Attacker(), nullptr, target, buffId, std::make_shared<const FormulaRecord>(std::move(data)));
  }
  // An ordinary damage buff does the killing, so a revival still answers it and invincibility
  // still prevents it.
  void Kill(Entity& target) { Attach(kDamageBuff, target, {{"att", 1e9}}); }

  static COMMAND::Type Doing(const clsWarrior& warrior) { return warrior.GetCommandManager().GetCurrent()->GetType(); }

  // How many numbers `work` takes from the battle's generator.
  static int CountDraws(const std::function<void()>& work) {
    // The number after the work marks where the generator stood. Replaying the seed until that
    // number turns up counts the ones before it: if the work took two, the third is the mark and
    // the answer is 2. The work must not reseed.
    UTIL::SetRandomSeed(7);
    work();
    const double next = UTIL::Random();
    UTIL::SetRandomSeed(7);
    int draws = 0;
    while (UTIL::Random() != next) ++draws;
    return draws;
  }

  // Puts rows at the top of a sheet.
  template <class Table>
  static void AddRows(std::string_view sheet, std::string_view rows) {
    GImport<Table>();
    // Matches a sheet only where its name starts a line and its brace ends one.
    const std::string opening = fmt::format("\n\"{}\": {{\n", sheet);
    // Starts from the file's text, not from the loaded table, so rows of an earlier call are gone
    // after the next. The comma is added here, so the rows must end without one.
    GReimport(Table::kPath, ReplaceAll(TextOf<Table>(), opening, fmt::format("{}{},\n", opening, rows)));
  }

  std::shared_ptr<BATTLE::clsBattle> battle;
};

}  // namespace tormelix
