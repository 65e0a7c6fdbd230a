// When the guide's lessons come to the model player of balance/career.h, and whether each can be done at that moment:
// a lesson that points at a screen where there is nothing to do yet teaches nothing.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <functional>
#include <ranges>

#include "balance/career.h"
#include "content/messages/chart_task.h"
#include "content/messages/role.h"
#include "content/messages/skill.h"
#include "content/rules/achievement.h"
#include "content/tables/chart_table.h"
#include "content/tables/item_table.h"
#include "content/tables/newbie_guide_table.h"
#include "content/tables/universe_table.h"
#include "core/import.h"
#include "drive/driver.h"
#include "server/player/spoils.h"

namespace tormelix::balance {
namespace {

constexpr int kCaptain = 1101, kMedic = 2110, kPriestess = 1305;

// What a lesson teaches, tried on a copy of the player as it is when the lesson begins.
using Try = bool (*)(server::Context&);

bool tries(server::Context& player, const auto& request) {
  try {
    const auto reply = server::AllHandlers().Serve(request, player);
    if constexpr (requires { reply.ok; }) return static_cast<bool>(reply.ok);
    return true;
  } catch (const server::Refusal&) {
    return false;
  }
}

bool feedsExp(server::Context& player) {
  for (const auto& [typeId, held] : player.save.Bag()) {
    if (player.tables.Get<ItemTable>().Item.At(typeId).Type != ItemType::TYPE_ROLE_EXP) continue;
    player.save.Role.at(kCaptain).Level = 1;  // The model has fed the captain already; a newcomer has not.
    return tries(player, msg::role::Expup{kCaptain, {{typeId, 1}}});
  }
  return false;
}
bool owns(const server::Context& player, int roleTypeId) { return player.save.Role.contains(roleTypeId); }
// A lesson that the win skips for a player who owns what it brings needs it owned or to be had.
bool ownsOrGets(server::Context& player, const IfOwnedRow& owned) {
  if (owned.Hero) return owns(player, *owned.Hero) || tries(player, msg::role::Summon{*owned.Hero});
  return player.save.StarSkillGrades.contains(*owned.StarSkill) ||
         tries(player, msg::skill::GainStarSkill{*owned.StarSkill});
}
bool raisesCaptainsStar(server::Context& player) { return tries(player, msg::role::Starup{kCaptain}); }
bool claimsAReward(server::Context& player) { return IsAchievementCanReceive(player.tables, player.save); }
bool ownsMedic(server::Context& player) { return owns(player, kMedic); }
// Energy comes back with time: what the lesson needs is an Ace planet open to the player.
bool startsAce(server::Context& player) {
  player.save.Energy = server::TermsOf(player.tables, ChartTag::TAG_ACE, 10101).energy;
  return tries(player, msg::chart_task::SendFightStart{ChartTag::TAG_ACE, 10101});
}
bool ownsPriestess(server::Context& player) { return owns(player, kPriestess); }

// What the lesson that a planet's first win begins needs of the player, besides what the planet's row skips it for; a
// lesson that needs nothing is not listed.
constexpr std::pair<std::string_view, Try> kLessonNeeds[] = {
    {"HeroUpGrade", feedsExp},         {"HeroUPStar", raisesCaptainsStar}, {"GetReward", claimsAReward},
    {"ArrangeNewYiLiaoJi", ownsMedic}, {"StartHeroic", startsAce},         {"ArrangeFuwen", ownsPriestess},
};

std::optional<std::function<bool(server::Context&)>> needOf(const PlanetLessonsRow& row) {
  if (row.IfOwned) return [owned = *row.IfOwned](server::Context& player) { return ownsOrGets(player, owned); };
  const auto found = std::ranges::find(kLessonNeeds, row.Lessons.front(), &std::pair<std::string_view, Try>::first);
  if (found == std::end(kLessonNeeds)) return std::nullopt;
  return found->second;
}

// The screen that each level guide walks through, by the entry of the game-mode directory that opens it.
constexpr std::pair<std::string_view, std::string_view> kLevelGuideScreens[] = {
    {"StartTianTi", "TIAN_TI"},   {"OpenShop", "SHOP_NORMAL"},
    {"StartShiLian", "TRIAL"},    {"OpenPaiMai", "SHOP_AUCTION"},
    {"StartColony", "COLONY_UI"}, {"StartZodiac", "ZODIAC"},
    {"StartBeiDou", "DIPPER"},    {"StartEnchantment", "EQUIPMENT_ENCHANT"},
};

std::optional<int> openingLevel(std::string_view doTouch) {
  for (const auto& [id, row] : GImport<UniverseTable>().GameplayOverview) {
    if (row.DoTouch == doTouch) return row.LevelRequirement;
  }
  return std::nullopt;
}

// The aims: every lesson can be done when it begins (`lessons_not_doable` 0), and every level guide begins at the
// level at which its screen opens (`level_guides_off_their_screen` 0).
void guide_lessons(benchmark::State& state) {
  drive::Driver driver({.opening = Opening::EmptyScene});
  int notDoable = 0, offScreen = 0, lastLessonBattles = 0;
  for (auto _ : state) {
    const Tables& tables = GetTables();
    Career career(tables);
    const Clock clock{[] { return 1'718'193'600.0; }, [](int64_t) { return 0; }};
    server::Random random{1};
    fmt::print("lesson              begins after      battles level  can be done\n");
    std::map<int, int> battlesAtLevel{{career.GetSave().Level, 0}};
    const auto& planetLessons = tables.Get<NewbieGuideTable>().PlanetLessons;
    for (const auto& [planetId, row] : tables.Get<ChartTable>().Planet) {
      if (planetId > planetLessons.rbegin()->first) break;
      career.PrepareFor(planetId);
      // The fleet is held: a view into the temporary that GetFleet returns would outlive it.
      const TROOP::TroopData fleet = career.GetFleet();
      const auto fighters = std::views::values(fleet.teams.front());
      career.Win(planetId, {fighters.begin(), fighters.end()});
      battlesAtLevel.try_emplace(career.GetSave().Level, career.GetBattles());
      const PlanetLessonsRow* lessons = planetLessons.Find(planetId);
      const auto canDo = lessons ? needOf(*lessons) : std::nullopt;
      if (!canDo) continue;
      server::Context copy{.save = career.GetSave(), .tables = tables, .clock = clock, .random = random};
      const bool doable = (*canDo)(copy);
      notDoable += !doable;
      lastLessonBattles = career.GetBattles();
      fmt::print("{:19} planet {:5} {:12} {:5}  {}\n", lessons->Lessons.front(), planetId, career.GetBattles(),
                 career.GetSave().Level, doable ? "yes" : "NO");
    }
    for (const auto& [name, doTouch] : kLevelGuideScreens) {
      const GuideEventRow* event = tables.Get<NewbieGuideTable>().FindEvent(name);
      const std::optional<int> opens = openingLevel(doTouch);
      offScreen += !event || opens != event->LevelRequirement;
      career.GrowTo(event->LevelRequirement);
      battlesAtLevel.try_emplace(career.GetSave().Level, career.GetBattles());
      fmt::print("{:19} level {:6} {:12} {:5}  screen opens at level {}\n", name, event->LevelRequirement,
                 battlesAtLevel.lower_bound(event->LevelRequirement)->second, event->LevelRequirement,
                 opens ? fmt::to_string(*opens) : "never");
    }
  }
  driver.ThrowLoggedError();
  state.counters = {{"lessons_not_doable", notDoable},
                    {"level_guides_off_their_screen", offScreen},
                    {"battles_to_last_planet_lesson", lastLessonBattles}};
}
BENCHMARK(guide_lessons)->Iterations(1);

}  // namespace
}  // namespace tormelix::balance
