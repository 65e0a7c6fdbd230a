/*
 * Builds the crew, a set of commanders drawn from the tables and a seed. The campaign's battles
 * are measured first, to tell how strong an army should be at a given level. A Builder then makes
 * the commanders by position, each with a level, a name, a portrait and a troop placed cell by
 * cell on the grid. Last, Crew ranks them by combat and notes where each id landed, so that
 * lookups by id and walks by strength share one vector.
 */
#include "server/crew/crew.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <span>

#include "base/error.h"
#include "base/utf8.h"
#include "content/battle_array.h"
#include "content/name_check.h"
#include "content/rules/formation_cells.h"
#include "content/tables/battle_table.h"
#include "content/tables/chart_table.h"
#include "content/tables/growth.h"
#include "content/tables/head_table.h"
#include "content/tables/item_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/team_table.h"
#include "content/tables/user_table.h"
#include "server/game/random.h"

namespace tormelix::server {
namespace {

constexpr std::string_view kNameStarts[] = {
    "银河", "星辰", "苍穹", "深空", "极光", "烈焰", "寒霜", "雷霆", "暗影", "曙光", "流星", "彗星", "新星", "黑曜",
    "赤焰", "蓝焰", "银翼", "金翼", "钢铁", "幽灵", "风暴", "天狼", "天鹰", "猎户", "仙女", "北辰", "紫电", "青锋",
    "白夜", "星尘", "虚空", "量子", "磁暴", "离子", "光子", "晨星", "暮光", "长夜", "远航", "星海"};
constexpr std::string_view kNameCores[] = {
    "舰队", "猎手", "先锋", "远征", "游侠", "守望", "骑士", "战狼", "指挥", "统帅", "船长", "领航", "行者", "之翼",
    "铁骑", "哨兵", "军团", "突击", "之刃", "战歌", "孤狼", "飞鹰", "雄狮", "猛虎", "巨鲸", "蛟龙", "凤凰", "麒麟",
    "玄武", "白虎", "苍龙", "朱雀", "之心", "之怒", "使者", "之主", "卫士", "浪人", "狂潮", "斗士"};
constexpr std::string_view kNameEnds[] = {"号", "队", "侠", "君", "客", "王", "者", "魂", "帅", "星", "丸", "团"};
constexpr int kLongestName = 14;  // As the rename window measures it.

// The drawn part, or the next of its kind where the drawn one begins with the character that the name ends in, so
// that no name says one twice ("曙光行者者"); the draws stay as they were, and with them every other name.
std::string_view partAfter(std::string_view name, std::span<const std::string_view> parts, size_t drawn) {
  // Steps back over continuation bytes to find the last character. For "曙光行者", 12 bytes long,
  // `start` stops at 10 and the character begins at byte 9.
  size_t start = name.size();
  while (start > 0 && IsUtf8Continuation(static_cast<unsigned char>(name[start - 1]))) --start;
  const std::string_view last = name.substr(start == 0 ? 0 : start - 1);
  // An empty name is ruled out first, since any part would count as starting with an empty string.
  // The remainder wraps the last part round to the first.
  return !last.empty() && parts[drawn].starts_with(last) ? parts[(drawn + 1) % parts.size()] : parts[drawn];
}

// Portraits that no commander wears: the captain's own first head, and the chat assistant's.
constexpr int kReservedHeads[] = {25, 29};

// Below this level the air floor can have squads but no hero.
constexpr int kAirHeroLevel = 30;
constexpr int kFirstStarSkillLevel = 15;
constexpr int kSecondStarSkillLevel = 35;
// The other draws are spread over the three races, the home race included, so it comes up in about
// 0.7 + 0.3 / 3 = 0.8 of them.
constexpr double kHomeRaceShare = 0.7;
constexpr double kWornShare = 0.6;  // Of the pieces that the quality takes.
constexpr Race kRaces[] = {Race::CHAR_RACE_RURADU, Race::CHAR_RACE_VIRA, Race::CHAR_RACE_RORAVED};

// What the campaign's enemies are from a level on, read from the first planet of each nebula.
struct Strength {
  int level = 1;
  int star = 1;
  int quality = 1;
  int rarity = 1;  // The highest first star among the units met so far.
};

// Passes over a nebula with no planets or with no battle on its first planet. Level, star and
// quality are the highest in that one team, while rarity carries over from nebula to nebula and so
// does not fall.
std::vector<Strength> campaignStrengths(const Tables& tables) {
  const ChartTable& chart = tables.Get<ChartTable>();
  const BattleTable& battles = tables.Get<BattleTable>();
  const RoleTable& roles = tables.Get<RoleTable>();
  std::vector<Strength> strengths;
  int rarity = 1;
  for (const auto& [nebulaId, nebula] : chart.Nebular) {
    const std::vector<int> planets = chart.PlanetsOf(nebulaId);
    if (planets.empty()) continue;
    const std::optional<int>& battleId = chart.Planet.At(planets.front()).Normal.BattleId;
    if (!battleId || !battles.GetInfo(*battleId)) continue;
    Strength strength;
    for (const auto& [cell, member] : GetTeamMembers(tables, battles.GetBattleTeamId(*battleId))) {
      strength.level = std::max(strength.level, member.data->Level);
      strength.star = std::max(strength.star, member.data->Star);
      strength.quality = std::max(strength.quality, member.data->Quality);
      // Dropping the last digit leads from the enemy's id to that of its base unit, as 10253 / 10
      // = 1025. An id without a base row leaves the rarity as it was.
      if (const RoleRow* base = roles.Role.Find(member.data->RoleId / 10)) rarity = std::max(rarity, base->InitStar);
    }
    strength.rarity = rarity;
    strengths.push_back(strength);
  }
  // strengthAt reads the first entry unchecked, so the list must not be empty.
  Assert(!strengths.empty(), "the campaign has no battles to measure the crew by");
  return strengths;
}

// Picks the last entry whose level is not above the one asked for. With entries of levels 5, 12
// and 20, level 15 gets the entry of 12, and level 3 gets the first for want of a lower one.
const Strength& strengthAt(const std::vector<Strength>& strengths, int level) {
  const Strength* found = &strengths.front();
  for (const Strength& strength : strengths) {
    if (strength.level <= level) found = &strength;
  }
  return *found;
}

// Rank 1 of the crew is about level 90 and the last about 10; most are low, as players are.
int levelAt(int position, Random& random) {
  // The power bends the line downward. With ends of 10 and 90, the middle position gets 10 + 80 *
  // 0.5^2.2, about 27, where a straight line would give 50. The clamp keeps the random step of one
  // level within the ends.
  const double fromTop = static_cast<double>(position) / (kCrewSize - 1);
  const double span = kHighestCommanderLevel - kLowestCommanderLevel;
  const int level = static_cast<int>(std::lround(kLowestCommanderLevel + span * std::pow(1 - fromTop, 2.2)));
  return std::clamp(level + random.Between(-1, 1), kLowestCommanderLevel, kHighestCommanderLevel);
}

// Spends one draw and needs at least one choice, as an empty list would make the upper bound -1.
template <class Choices>
auto drawFrom(const Choices& choices, Random& random) {
  return std::data(choices)[random.Between(0, static_cast<int>(std::size(choices)) - 1)];
}

template <class Range, class T>
bool holds(const Range& range, const T& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

// The places that a tap on a unit would find, as the team screen looks for them: the front column first, and in a
// column the rows from the middle outward, the lower first.
class Formation {
 public:
  explicit Formation(std::set<int> open) : open_(std::move(open)) {}

  // Counts the unlocked cells whether or not a unit stands on them, so the number stays the same
  // while the formation fills.
  int OpenOn(Floor floor) const {
    return static_cast<int>(
        std::ranges::count_if(open_, [&](int cell) { return GRID::Cell::At(cell).floor == floor; }));
  }
  int TakenOn(Floor floor) const {
    return static_cast<int>(
        std::ranges::count_if(taken_, [&](int cell) { return GRID::Cell::At(cell).floor == floor; }));
  }

  // Puts one unit on the first spot where all its cells are unlocked and free, and records it
  // under its base cell. The same type can be placed again and again. When nothing fits it changes
  // nothing and answers false, which is what ends the filling loops in drawUp.
  bool Place(int typeId, const RoleRow& row) {
    for (int column = 0; column < GRID::kColumns; ++column) {
      for (const int top : rowsFromMiddle(row.InitCapacity.rows)) {
        const GRID::Cell base{row.AirGround, column, top};
        const std::vector<int> cells = GRID::CoveredCells(base, row.InitCapacity);
        // An empty list of cells has to be refused by its own check, because all_of is true for an
        // empty range.
        if (cells.empty() || !std::ranges::all_of(cells, [&](int cell) { return isFree(cell); })) continue;
        taken_.insert(cells.begin(), cells.end());
        units_[base.Index()] = typeId;
        return true;
      }
    }
    return false;
  }

  const std::map<int, int>& Units() const { return units_; }

 private:
  static std::vector<int> rowsFromMiddle(int unitRows) {
    // The last row where the unit's top can be without passing the edge. If that is 4, the order
    // is 2, 3, 1, 4, 0; if it is 3, the order is 1, 2, 0, 3.
    const int last = GRID::kRows - unitRows;
    std::vector<int> rows{last / 2};
    for (int step = 1; last / 2 + step <= last || last / 2 - step >= 0; ++step) {
      if (last / 2 + step <= last) rows.push_back(last / 2 + step);
      if (last / 2 - step >= 0) rows.push_back(last / 2 - step);
    }
    return rows;
  }
  bool isFree(int cell) const { return open_.contains(cell) && !taken_.contains(cell); }

  std::set<int> open_;
  std::set<int> taken_;
  std::map<int, int> units_;
};

class Builder {
 public:
  // Sorts the tables into pools once, so that each commander draws from the same lists. Buildings
  // are in neither pool, and a portrait without a VIP requirement counts as needing 0.
  Builder(const Tables& tables, uint64_t seed) : tables_(tables), seed_(seed), strengths_(campaignStrengths(tables)) {
    for (const auto& [typeId, row] : tables.Get<RoleTable>().Role) {
      // Four-digit ids are the units that players own; the rest are the computer's variants of them.
      if (typeId < 1000 || typeId > 9999 || row.CharType == CharKind::CHAR_TYPE_BUILDING) continue;
      (row.CharType == CharKind::CHAR_TYPE_HERO ? heroes_ : units_).push_back(typeId);
    }
    for (const auto& [headId, head] : tables.Get<HeadTable>().Head) {
      if (!holds(kReservedHeads, headId)) heads_.emplace_back(headId, head.VipRequirement.value_or(0));
    }
    for (const int skillId : std::views::keys(tables.Get<SkillTable>().StarSkill)) starSkills_.push_back(skillId);
    Assert(!heads_.empty() && !units_.empty() && !heroes_.empty(), "the tables have no portraits or units for a crew");
  }

  Commander Make(int position, bool talks) {
    // Each position has a random stream of its own, so a change in how many draws one commander
    // takes does not shift the others' streams. Within a commander the order of the draws matters:
    // moving one changes all that is drawn after it.
    Random random(seed_ ^ (0x9e3779b97f4a7c15ULL * static_cast<uint64_t>(position + 1)));
    Commander commander{.id = kFirstCommanderId + position, .talks = talks};
    commander.level = levelAt(position, random);
    // A talker's VIP is 2 to 9 at any level. For the others the level sets the top: level 40
    // allows up to 40 / 15 = 2, and level 90 would give 6 but is held to 5.
    commander.vip = talks ? random.Between(2, 9) : random.Between(0, std::min(commander.level / 15, 5));
    commander.name = uniqueName(random);
    commander.headId = drawHead(commander.vip, random);
    commander.race = drawFrom(kRaces, random);
    commander.troop = drawUp(commander, random);
    // Measured last, since it needs the finished troop.
    commander.combat = TroopCombat(tables_, commander.troop);
    return commander;
  }

 private:
  std::string uniqueName(Random& random) {
    const auto pick = [&](int count) { return random.Between(0, count - 1); };
    // Draws until a name is both valid and new. A name enters names_ only after it has passed the
    // check, and insert reports whether it was there already.
    for (;;) {
      std::string name = ComposeName(pick);
      if (NAME_CHECK::IsNameValid(tables_, name) && names_.insert(name).second) return name;
    }
  }

  int drawHead(int vip, Random& random) const {
    std::vector<int> wearable;
    for (const auto& [headId, needed] : heads_) {
      if (needed <= vip) wearable.push_back(headId);
    }
    // The tables must have an unreserved portrait for VIP 0, or a commander without VIP would
    // leave this list empty.
    return drawFrom(wearable, random);
  }

  const RoleRow& row(int typeId) const { return tables_.Get<RoleTable>().Role.At(typeId); }

  // Fills the ground and then the air, each with a hero, then squads, then gap fillers. A type
  // gets one record in RoleSaveDataMap however many of its units stand on the grid, while
  // RoleTroopMap names the type at each base cell.
  TroopSaveData drawUp(const Commander& commander, Random& random) {
    const Strength& strength = strengthAt(strengths_, commander.level);
    Formation formation(GRID::UnlockedCells(tables_.Get<UserTable>(), commander.level));
    TroopSaveData troop;

    for (const Floor floor : {Floor::FLOOR_GROUND, Floor::FLOOR_AIR}) {
      if (formation.OpenOn(floor) == 0) continue;
      if (floor == Floor::FLOOR_GROUND || commander.level >= kAirHeroLevel) {
        // A hero of another race where the home race has none yet.
        std::optional<int> hero = drawRole(heroes_, commander.race, floor, strength.rarity, random);
        if (!hero) hero = drawRole(heroes_, Race::CHAR_RACE_NIL, floor, strength.rarity, random);
        if (hero) {
          // A hero who finds no room is left out of the troop altogether, so there is no record
          // without a place.
          if (formation.Place(*hero, row(*hero))) enlist(troop, commander, *hero, strength, random);
        }
      }
      // Each squad takes its share of what the hero leaves, and the smallest units close the gaps at the end.
      const std::vector<int> squads = drawSquads(commander, floor, formation.OpenOn(floor), strength, random);
      const int open = formation.OpenOn(floor);
      const int first = formation.TakenOn(floor);
      std::set<int> fielded;
      for (size_t index = 0; index < squads.size(); ++index) {
        // With 12 open cells, 3 of them the hero's, three squads fill up to 3 + 9 * 1 / 3 = 6,
        // then 9, then 12. Multiplying before dividing keeps the last share equal to `open`. A
        // large unit may overshoot its share, and the next squad then places fewer.
        const int share = first + (open - first) * static_cast<int>(index + 1) / static_cast<int>(squads.size());
        while (formation.TakenOn(floor) < share && formation.Place(squads[index], row(squads[index]))) {
          fielded.insert(squads[index]);
        }
      }
      // Goes through the candidates until none of them fits any more, which also fills a floor for
      // which no squad was drawn.
      for (const int typeId : gapFillers(squads, commander.race, floor, strength.rarity)) {
        while (formation.Place(typeId, row(typeId))) fielded.insert(typeId);
      }
      // Waits until the floor is full, so that `fielded` holds each type once and only those that
      // found a place.
      for (const int typeId : fielded) enlist(troop, commander, typeId, strength, random);
    }
    troop.RoleTroopMap = formation.Units();

    const int skillCount = commander.level >= kSecondStarSkillLevel  ? SKILL_CNT
                           : commander.level >= kFirstStarSkillLevel ? 1
                                                                     : 0;
    std::vector<int> skills = starSkills_;
    for (int slot = 1; slot <= skillCount && !skills.empty(); ++slot) {
      const int index = random.Between(0, static_cast<int>(skills.size()) - 1);
      // Level 42 gives grade 42 / 5 = 8, and the lowest grade is 1.
      troop.PlanetSkillMap[slot] = {skills[static_cast<size_t>(index)], std::max(1, commander.level / 5)};
      // Taken out of the local copy, so that no skill fills two slots.
      skills.erase(skills.begin() + index);
    }
    return troop;
  }

  // A few kinds of unit of the floor, shortest reach first, so that the front fills first. Most are of the home race.
  std::vector<int> drawSquads(const Commander& commander, Floor floor, int openCells, const Strength& strength,
                              Random& random) const {
    // One kind for every four open cells, from one to four kinds: 10 cells give 2, and 3 cells
    // still give 1.
    const int kinds = std::clamp(openCells / 4, 1, 4);
    std::vector<int> squads;
    // The limit on tries ends the loop where too few types fit the floor and rarity. The result
    // can then have fewer kinds than wanted, or none.
    for (int tries = 0; static_cast<int>(squads.size()) < kinds && tries < 4 * kinds; ++tries) {
      const Race race = random.Chance(kHomeRaceShare) ? commander.race : drawFrom(kRaces, random);
      const std::optional<int> unit = drawRole(units_, race, floor, strength.rarity, random);
      if (unit && !holds(squads, *unit)) squads.push_back(*unit);
    }
    std::ranges::stable_sort(squads, {}, [&](int typeId) { return row(typeId).AttRange; });
    return squads;
  }

  // The squads, then the other units of the home race and then of any, the smallest first.
  std::vector<int> gapFillers(std::vector<int> squads, Race race, Floor floor, int rarity) const {
    const auto size = [&](int typeId) { return row(typeId).InitCapacity.columns * row(typeId).InitCapacity.rows; };
    std::ranges::stable_sort(squads, {}, size);
    // The second pass takes any race, but `squads` already holds the first pass by then, so
    // nothing is listed twice and the home race stays ahead.
    for (const Race from : {race, Race::CHAR_RACE_NIL}) {
      std::vector<int> more;
      for (const int typeId : units_) {
        const RoleRow& candidate = row(typeId);
        const bool isOfRace = from == Race::CHAR_RACE_NIL || candidate.CharRace == from;
        if (isOfRace && candidate.AirGround == floor && candidate.InitStar <= rarity && !holds(squads, typeId)) {
          more.push_back(typeId);
        }
      }
      std::ranges::stable_sort(more, {}, size);
      squads.insert(squads.end(), more.begin(), more.end());
    }
    return squads;
  }

  // Race::CHAR_RACE_NIL stands for any race.
  std::optional<int> drawRole(const std::vector<int>& pool, Race race, Floor floor, int rarity, Random& random) const {
    std::vector<int> fitting;
    for (const int typeId : pool) {
      const RoleRow& candidate = row(typeId);
      const bool isOfRace = race == Race::CHAR_RACE_NIL || candidate.CharRace == race;
      if (isOfRace && candidate.AirGround == floor && candidate.InitStar <= rarity) {
        fitting.push_back(typeId);
      }
    }
    // Returns before the draw, as drawFrom cannot take an empty list; drawUp then tries any race
    // for a hero, and drawSquads moves on to its next try.
    if (fitting.empty()) return std::nullopt;
    return drawFrom(fitting, random);
  }

  // Writes the record of one type at the commander's level. A unit whose first star is above the
  // campaign's keeps its own: with an InitStar of 3 against a strength of 2, it has 3 stars.
  void enlist(TroopSaveData& troop, const Commander& commander, int typeId, const Strength& strength,
              Random& random) const {
    const RoleRow& role = row(typeId);
    RoleSaveData record{.UserId = commander.id,
                        .TypeId = typeId,
                        .Level = commander.level,
                        .Star = std::clamp(std::max(role.InitStar, strength.star), 1, ROLE_STAR_MAX),
                        .Quality = std::clamp(strength.quality, 1, ROLE_QUALITY_MAX)};
    for (const int skillId : role.SkillsAt(record.Quality)) {
      const bool isNormalAttack = skillId == role.SkillList.front();
      // The first skill in the list stays at grade 1. The others trail the level by up to 5, so at
      // level 30 they are 25 to 30, and at level 3 a deduction of 5 still leaves 1.
      record.SkillGrades[skillId] = isNormalAttack ? 1 : std::max(1, commander.level - random.Between(0, 5));
    }
    if (const auto* pieces = role.EquipmentInfo.Find(record.Quality)) {
      for (const auto& [slot, pieceId] : *pieces) {
        const ItemRow* item = tables_.Get<ItemTable>().Item.Find(pieceId);
        // The chance comes last, so a piece that is unknown or above the commander's level spends
        // no draw. A piece that fails leaves its slot empty.
        if (!item || item->UseLevel > commander.level || !random.Chance(kWornShare)) continue;
        record.Equipment[slot] = {.UserId = commander.id, .RoleId = typeId, .TypeId = pieceId, .EquipPos = slot};
      }
    }
    troop.RoleSaveDataMap[typeId] = std::move(record);
  }

  const Tables& tables_;
  const uint64_t seed_;
  const std::vector<Strength> strengths_;
  std::vector<int> heroes_, units_, starSkills_;
  std::vector<std::pair<int, int>> heads_;  // Head id and the VIP level that it needs.
  // The one thing that passes from one Make to the next: an earlier commander's name can make a
  // later one draw again.
  std::set<std::string> names_;
};

}  // namespace

// `pick` must answer from 0 to one below the count it is given, since its answers index the tables
// unchecked. The order of the calls settles which name a seed gives.
std::string ComposeName(const std::function<int(int)>& pick) {
  std::string name(kNameStarts[static_cast<size_t>(pick(std::size(kNameStarts)))]);
  name += partAfter(name, kNameCores, static_cast<size_t>(pick(std::size(kNameCores))));
  // One name in two gets an ending, and one in four a number from 10 to 99.
  if (pick(2) == 0) name += partAfter(name, kNameEnds, static_cast<size_t>(pick(std::size(kNameEnds))));
  if (pick(4) == 0) name += std::to_string(pick(90) + 10);
  Assert(NAME_CHECK::IsNameCharLengthValid(name, kLongestName), "a composed name is too long");
  return name;
}

Crew::Crew(const Tables& tables, uint64_t seed) : seed_(seed) {
  Builder builder(tables, seed);
  // The talkers are spread evenly over the crew's levels.
  const int talkerEvery = kCrewSize / kTalkers;
  for (int position = 0; position < kCrewSize; ++position) {
    // Marks the middle of each group: with a talker in every 10, positions 5, 15, 25 and so on.
    // Position sets the level, so this must happen before the sort by combat.
    byStrength_.push_back(builder.Make(position, position % talkerEvery == talkerEvery / 2));
  }
  // Equal combat is settled by id, which gives one fixed ranking, as std::ranges::sort does not
  // keep the order of equals.
  std::ranges::sort(byStrength_, [](const Commander& left, const Commander& right) {
    return left.combat != right.combat ? left.combat > right.combat : left.id < right.id;
  });
  indexOfId_.resize(byStrength_.size());
  for (size_t index = 0; index < byStrength_.size(); ++index) {
    // If the commander with the fourth id ranks first, slot 3 holds 0. Reordering byStrength_
    // afterwards would make these indexes wrong.
    indexOfId_[static_cast<size_t>(byStrength_[index].id - kFirstCommanderId)] = index;
  }
}

// The range check must come first, as an id below the first would turn into a huge index. The
// pointer leads into the crew's own vector and is good for as long as the crew lives.
const Commander* Crew::Find(int64_t id) const {
  if (!IsCommanderId(id)) return nullptr;
  return &byStrength_[indexOfId_[static_cast<size_t>(id - kFirstCommanderId)]];
}

std::vector<const Commander*> Crew::Talkers() const {
  std::vector<const Commander*> talkers;
  for (const Commander& commander : byStrength_) {
    if (commander.talks) talkers.push_back(&commander);
  }
  // By id rather than by strength, which is the order in which they were made, from the highest
  // levels down.
  std::ranges::sort(talkers, {}, &Commander::id);
  return talkers;
}

}  // namespace tormelix::server
