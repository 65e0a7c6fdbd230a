#include "drive/veteran.h"

#include "balance/career.h"

#include "base/codec.h"
#include "content/rules/campaign.h"
#include "content/tables/item_table.h"
#include "content/tables/newbie_guide_table.h"
#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"
#include "content/tables/user_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::drive {
namespace {

constexpr int kVipLevel = 10;
constexpr int kOfEachItem = 200;
// Every round of a battle soak spends energy, faster than it comes back or a day's purchases can give: this lasts a
// few hundred thousand rounds.
constexpr int kEnergy = 10'000'000;
constexpr int64_t kOfEachCurrency = 5'000'000;

void conquer(const ChartTable& chart, UserSaveData& save, int nextPlanetId,
             std::initializer_list<ChartTag> tags = {ChartTag::TAG_NORMAL, ChartTag::TAG_ACE}) {
  ChartTracks tracks = save.Chart();
  for (const ChartTag tag : tags) {
    for (const auto& [planetId, row] : chart.Planet) {
      if (planetId < nextPlanetId && IsPlanetOpen(chart, tracks[tag], planetId, save.Level)) {
        RecordWin(chart, tracks, tag, planetId, kFullPlanetStars);
      }
    }
  }
  save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);
}

// Where the campaign stands when a lesson is next: the first planet not yet won. A lesson that a planet's first win
// brings stands before that planet, unless the battle is beyond a lesson account's fleet: the planet is then won, and
// the next login brings the lesson. A lesson that only a login resumes is recorded as begun, as a player who left it
// midway finds it.
struct LessonStart {
  std::string_view lesson;
  int nextPlanetId;
  bool isResumed = false;
};
constexpr LessonStart kLessonStarts[] = {
    {"HeroUpGrade", 10103},   {"HeroSkillUp", 10103, true},      {"FourthBattle", 10103, true},
    {"NewJujishou", 10103},   {"ArrangeJujishou", 10103},        {"FifthBattle", 10104},
    {"NewStarSkill", 10105},  {"SetStarSkill", 10106, true},     {"HeroUPStar", 10107},
    {"GetSkillPoint", 10201}, {"StarskillUpGrade", 10201, true}, {"GetReward", 10109},
    {"HeroEvolve", 10108},    {"ArrangeNewYiLiaoJi", 10205},     {"StartHeroic", 20101, true},
    {"ArrangeFuwen", 30408},
};

constexpr int kLessonLevel = 5;
// Where the first cell of the air floor opens: the lessons from the medic's on place an air unit.
constexpr int kAirCellLevel = 6;
constexpr int kCaptain = 1101;
constexpr int kFirstNebulaLastPlanet = 10109;
constexpr int kOfEachExpItem = 20;
constexpr int kExpItems[] = {1001, 1002, 1003};
constexpr int64_t kLessonGas = 500'000;
constexpr int kLessonTechPoints = 20;

// True when lesson "earlier" comes before "lesson" in the guide table.
bool comesBefore(const NewbieGuideTable& table, std::string_view earlier, std::string_view lesson) {
  const auto keyOf = [&](std::string_view name) {
    for (const auto& [key, row] : table.EventTotal) {
      if (row.EventName == name) return key;
    }
    return 0;
  };
  return keyOf(earlier) < keyOf(lesson);
}

void wearEverything(server::Context& player, RoleSaveData& role) {
  for (const auto& [slot, pieceId] :
       player.tables.Get<RoleTable>().Role.At(role.TypeId).EquipmentInfo.At(role.Quality)) {
    role.Equipment[slot] = {.SId = fmt::format("{}-{}-{}-{}", player.save.Id, role.TypeId, role.Quality, slot),
                            .UserId = player.save.Id,
                            .RoleId = role.TypeId,
                            .TypeId = pieceId,
                            .EquipPos = slot};
  }
}

void readyForLesson(server::Context& player, const LessonStart& start) {
  UserSaveData& save = player.save;
  const ChartTable& chart = player.tables.Get<ChartTable>();
  const std::optional<int> chapter = chart.GetChapterIdByProgress(start.nextPlanetId);
  const NewbieGuideTable& guide = player.tables.Get<NewbieGuideTable>();
  const int lessonLevel = comesBefore(guide, start.lesson, "ArrangeNewYiLiaoJi") ? kLessonLevel : kAirCellLevel;
  save.Level = std::max({save.Level, lessonLevel, chapter ? chart.Chapter.At(*chapter).LevelLimit : 0});
  conquer(chart, save, start.nextPlanetId, {ChartTag::TAG_NORMAL});
  for (const auto& [planetId, row] : chart.Planet) {
    if (planetId < start.nextPlanetId) server::NoteFirstWin(player, planetId);
  }
  if (start.isResumed) save.OptionalGuideEventName = start.lesson;

  TypedRewardMap kit{.resource = {{ResourceType::mRESOURCE_TYPE_GAS, kLessonGas}}};
  for (const int item : kExpItems) kit.item[item] = kOfEachExpItem;
  server::Grant(player, kit);
  // A lesson that brings a hero or a star skill follows a win of its planet only while the player lacks it: one who
  // stands past the lesson has it.
  for (const auto& [planetId, row] : guide.PlanetLessons) {
    if (!row.IfOwned || !comesBefore(guide, row.Lessons.front(), start.lesson)) continue;
    const IfOwnedRow& brought = *row.IfOwned;
    if (brought.Hero && !save.Role.contains(*brought.Hero)) server::GrantRole(player, *brought.Hero);
    if (brought.StarSkill) save.StarSkillGrades.try_emplace(*brought.StarSkill, 1);
  }
  // The upgrade lesson has raised the fleet, so that its skills may rise too.
  if (comesBefore(guide, "HeroUpGrade", start.lesson)) {
    for (auto& [typeId, role] : save.Role) role.Level = std::max(role.Level, kLessonLevel);
  }
  // The skill point lesson comes with the first nebula's last star, before the reward lesson that its last planet
  // brings, which is taken as had, so that no login brings it first.
  if (start.lesson == "GetSkillPoint") save.OptionalGuideFinishedArray[kFirstNebulaLastPlanet] = true;
  // The evolve lesson comes to a hero who wears his every piece.
  if (start.lesson == "HeroEvolve") wearEverything(player, save.Role.at(kCaptain));
  // The star skill's upgrade lesson spends tech points.
  if (start.lesson == "StarskillUpGrade") save.TechPoint = std::max(save.TechPoint, kLessonTechPoints);
}

}  // namespace

void MakeVeteran(server::Context& player, int level, int nextPlanetId) {
  UserSaveData& save = player.save;
  save.Level = level;
  save.Exp = 0;
  save.VipLevel = kVipLevel;
  save.Energy = kEnergy;
  save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] =
      kOfEachCurrency;
  conquer(player.tables.Get<ChartTable>(), save, nextPlanetId);

  const ItemTable& items = player.tables.Get<ItemTable>();
  for (const auto& [typeId, row] : items.Item) save.Item[typeId] = {save.Id, typeId, kOfEachItem};
  for (const auto& [skillId, row] : player.tables.Get<SkillTable>().StarSkill) save.StarSkillGrades[skillId] = level;
  for (const auto& [typeId, row] : player.tables.Get<RoleTable>().Role) {
    // The table also has the enemies' variants, which have no pieces to be summoned from.
    if (!items.Item.Find(kRolePieceBase + typeId)) continue;
    if (!save.Role.contains(typeId)) server::GrantRole(player, typeId);
    save.Role.at(typeId).Level = level;
  }
}

void MakeGrown(server::Context& player, int level) {
  UserSaveData grown = balance::GrowToLevel(player.tables, level, player.save.Id);
  UserSaveData& save = player.save;
  save.Level = grown.Level;
  save.Exp = grown.Exp;
  save.ResourceMap = std::move(grown.ResourceMap);
  save.Role = std::move(grown.Role);
  save.Item = std::move(grown.Item);
  save.StarSkillGrades = std::move(grown.StarSkillGrades);
  save.PlanetArray = std::move(grown.PlanetArray);
  save.Task[std::string(kChartTaskKey)] = std::move(grown.Task.at(std::string(kChartTaskKey)));
  // A night's rest fills the energy up.
  save.Energy = std::max(grown.Energy, player.tables.Get<UserTable>().GetEnergyLimit(save.Level));
}

void MakeReached(server::Context& player, int level) {
  MakeGrown(player, level);
  UserSaveData& save = player.save;
  const NewbieGuideTable& guide = player.tables.Get<NewbieGuideTable>();
  // The lessons of the planets that the campaign has still to win lie ahead, from the first of them on.
  const int progress = save.Chart().Normal.Progress;
  const auto ahead =
      std::ranges::find_if(guide.PlanetLessons, [&](const auto& planet) { return planet.first >= progress; });
  if (ahead != guide.PlanetLessons.end()) {
    server::ReopenGuidesFrom(player, ahead->second.Lessons.front());
  } else {
    server::FinishEveryGuide(player);
  }
  for (const auto& [planetId, row] : player.tables.Get<ChartTable>().Planet) {
    if (planetId < progress) server::NoteFirstWin(player, planetId);
  }
  // A player who first has the level has had each level guide below it, and meets its own on the main screen.
  std::erase_if(save.LevelGuideArray, [&](const auto& flag) { return flag.first >= level; });
}

void MakeGuideReady(server::Context& player, std::string_view event) {
  server::ReopenGuidesFrom(player, event);
  const auto lesson = std::ranges::find(kLessonStarts, event, &LessonStart::lesson);
  if (lesson != std::end(kLessonStarts)) return readyForLesson(player, *lesson);
  const GuideEventRow* guide = player.tables.Get<NewbieGuideTable>().FindEvent(event);
  player.save.Level = std::max(player.save.Level, guide->LevelRequirement);
}

}  // namespace tormelix::drive
