/*
 * Lets a player who holds the gm right change their own save directly: items, resources, heroes,
 * skills, planets and the colony. Every handler except doString tests that right before it touches
 * the save, either itself or through hasColony. Refusals come back as ordinary replies, mostly
 * default ones, instead of failing through Require. Handlers for a single hero fetch it with
 * ownedRole and write through the pointer. Colony handlers build a Colony over the context, act on
 * it and call Keep before they return.
 */
#include "content/messages/gm.h"

#include "base/text.h"
#include "content/rules/campaign.h"
#include "content/rules/colony.h"
#include "content/rules/open_levels.h"
#include "content/tables/chart_table.h"
#include "content/tables/growth.h"
#include "content/tables/item_table.h"
#include "content/tables/role_table.h"
#include "server/colony/colony.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"

namespace tormelix::server {
namespace {

using namespace msg::gm;

// Limits a single request in addItem and, in both directions, in addPropValue.
constexpr int64_t kMostAtOnce = 1'000'000'000;

AddItem::Reply addItem(const AddItem& request, Context& context) {
  // Zero and negative counts are refused, so this request can't be used to take items away.
  if (!context.gmRight || request.count <= 0 || request.count > kMostAtOnce) return {};
  if (!context.tables.Get<ItemTable>().Item.Find(request.itemTypeId)) return {};
  Grant(context, {.item = {{request.itemTypeId, request.count}}});
  return {.ok = true};
}

AddRoleInfo::Reply addRoleInfo(const AddRoleInfo& request, Context& context) {
  if (!context.gmRight || !context.tables.Get<RoleTable>().Role.Find(request.roleId)) return {};
  GrantRole(context, request.roleId);
  return {.ok = true};
}

// The player's resources by their numbers, and the three counters by their names.
AddPropValue::Reply addPropValue(const AddPropValue& request, Context& context) {
  if (!context.gmRight || request.amount < -kMostAtOnce || request.amount > kMostAtOnce) return {};
  UserSaveData& save = context.save;
  // Generic because the counters and resources need not share one integer type. The result stops
  // at zero: 50 with an amount of -80 becomes 0, not -30.
  const auto add = [&](auto& value) { value = std::max<int64_t>(0, value + request.amount); };
  if (request.name == "Energy") {
    add(save.Energy);
  } else if (request.name == "SkillPoint") {
    add(save.SkillPoint);
  } else if (request.name == "TechPoint") {
    add(save.TechPoint);
  } else {
    // "Gold" and "Cash" are other names for resources 1 and 2. Anything else must parse as a
    // number, so "3" picks resource 3, and a word that doesn't parse is refused below.
    const std::optional<int64_t> number = request.name == "Gold"   ? std::optional<int64_t>(1)
                                          : request.name == "Cash" ? std::optional<int64_t>(2)
                                                                   : ParseInt(request.name);
    // The range is checked before the cast, so a number outside the enum never becomes a key of
    // ResourceMap.
    if (!number || *number < 1 || *number > static_cast<int64_t>(ResourceType::mRESOURCE_TYPE_HEIDONG)) return {};
    add(save.ResourceMap[static_cast<ResourceType>(*number)]);
  }
  return {.ok = true};
}

// The player's own hero of that type, if the tables know it.
RoleSaveData* ownedRole(Context& context, int roleId) {
  // Because the table is asked first, a non-null result also means that RoleTable has a row for
  // roleId. setRoleNpcSkill relies on that when it calls At.
  if (!context.tables.Get<RoleTable>().Role.Find(roleId)) return nullptr;
  const auto found = context.save.Role.find(roleId);
  return found == context.save.Role.end() ? nullptr : &found->second;
}

SetRoleQuality::Reply setRoleQuality(const SetRoleQuality& request, Context& context) {
  // Without the gm right the role stays null, so the one null test below covers both the right and
  // the ownership.
  RoleSaveData* role = context.gmRight ? ownedRole(context, request.roleId) : nullptr;
  if (!role || request.quality < 1 || request.quality > ROLE_QUALITY_MAX) return {};
  role->Quality = request.quality;
  return {.ok = true};
}

SetRoleStar::Reply setRoleStar(const SetRoleStar& request, Context& context) {
  RoleSaveData* role = context.gmRight ? ownedRole(context, request.roleId) : nullptr;
  if (!role || request.starLevel < 1 || request.starLevel > ROLE_STAR_MAX) return {};
  role->Star = request.starLevel;
  return {.ok = true};
}

SetRoleGrade::Reply setRoleGrade(const SetRoleGrade& request, Context& context) {
  RoleSaveData* role = context.gmRight ? ownedRole(context, request.roleId) : nullptr;
  // A hero may not be set above the player's own level: at player level 30, grades 1 to 30 pass.
  if (!role || request.grade < 1 || request.grade > context.save.Level) return {};
  role->Level = request.grade;
  // Experience gathered at the old level doesn't carry over into the new one.
  role->Exp = 0;
  return {.ok = true};
}

AddRoleItems::Reply addRoleItems(const AddRoleItems& request, Context& context) {
  if (!context.gmRight) return {};
  const RoleRow* row = context.tables.Get<RoleTable>().Role.Find(request.roleId);
  const auto* slots = row ? row->EquipmentInfo.Find(request.grade) : nullptr;
  if (!slots || slots->empty()) return {};
  const auto& items = context.tables.Get<ItemTable>().Item;
  // The gift is collected in full before Grant, so one unknown item or one above the player's
  // level means that nothing is given at all.
  ItemCounts gift;
  for (const auto& [slot, itemTypeId] : *slots) {
    const ItemRow* item = items.Find(itemTypeId);
    if (!item) return {};
    if (item->UseLevel > context.save.Level) return {.levelError = true};
    // Two slots that name the same id add up: slots 1 and 2 both holding 501 give a count of 2.
    ++gift[itemTypeId];
  }
  Grant(context, {.item = gift});
  return {.ok = true};
}

SetRoleNpcSkill::Reply setRoleNpcSkill(const SetRoleNpcSkill& request, Context& context) {
  RoleSaveData* role = context.gmRight ? ownedRole(context, request.roleId) : nullptr;
  if (!role || request.grade < 1 || request.grade > context.save.Level) return {};
  const std::vector<int>& skills = context.tables.Get<RoleTable>().Role.At(request.roleId).SkillList;
  // Only skills from the hero's own list get a grade, which keeps foreign ids out of SkillGrades.
  if (std::ranges::find(skills, request.skillId) == skills.end()) return {};
  role->SkillGrades[request.skillId] = request.grade;
  return {.ok = true, .roleId = request.roleId, .skillId = request.skillId, .grade = request.grade};
}

SetStarSkill::Reply setStarSkill(const SetStarSkill& request, Context& context) {
  if (!context.gmRight) return {};
  std::map<int, int>& grades = context.save.StarSkillGrades;
  // Id 0 addresses every star skill the player has and lifts or lowers each to the player's level.
  // The requested grade is ignored in this case.
  if (request.starSkillId == 0) {
    for (auto& [id, grade] : grades) grade = context.save.Level;
    return {.ok = true, .all = true};
  }
  // Uses find and not the index operator, so a star skill the player lacks is refused instead of
  // being created.
  const auto owned = grades.find(request.starSkillId);
  if (owned == grades.end() || request.grade < 1 || request.grade > context.save.Level) return {};
  owned->second = request.grade;
  return {.ok = true, .starSkillId = request.starSkillId, .starSkillGrade = request.grade};
}

MakeChartWin::Reply makeChartWin(const MakeChartWin& request, Context& context) {
  if (!context.gmRight || (request.tag != "Normal" && request.tag != "Ace")) return {};
  // Only two tags get past the test above, so whatever isn't "Ace" is "Normal" here.
  const ChartTag tag = request.tag == "Ace" ? ChartTag::TAG_ACE : ChartTag::TAG_NORMAL;
  const ChartTable& chart = context.tables.Get<ChartTable>();
  // A working copy: RecordWin changes only this, and the win reaches the save when the tracks are
  // encoded into the task's UserData below.
  ChartTracks tracks = context.save.Chart();
  if (!IsPlanetOpen(chart, tracks[tag], request.planetId, context.save.Level)) return {};
  RecordWin(chart, tracks, tag, request.planetId, kFullPlanetStars);
  TaskSaveData& task = context.save.Task[std::string(kChartTaskKey)];
  task.UserData = Encode(tracks);
  return {.ok = true, .taskSaveData = task};
}

// The request is ignored and the answer is fixed, which is why no right is checked.
DoString::Reply doString(const DoString&, Context&) { return {.Msg = "服务器不执行代码"}; }

constexpr int kMostInvasions = 100;

// The colony's actions work on a colony that the player has entered already, and open to the player's level.
bool hasColony(const Context& context) {
  return context.gmRight && context.save.ColonyData &&
         OPEN_LEVELS::IsOpen(context.tables, OPEN_LEVELS::kColony, context.save.Level);
}

InvadeCmd::Reply invade(const InvadeCmd& request, Context& context) {
  if (!hasColony(context) || request.count < 1 || request.count > kMostInvasions) return {};
  Colony colony(context);
  // Even when no invasion took place, the colony is kept before the default reply goes out.
  if (colony.Invade(request.count) == 0) {
    colony.Keep();
    return {};
  }
  InvadeCmd::Reply reply;
  // The cast fills just the ColonySyncData part of the reply. The exchange leaves News empty, so
  // what is sent here doesn't stay behind to be sent again.
  static_cast<msg::colony::ColonySyncData&>(reply) = std::exchange(colony.Watch().News, {});
  reply.ok = true;
  reply.saveGold = colony.Record().SaveGold;
  reply.nextInvadeTime = colony.Record().NextInvadeTime;
  colony.Keep();
  return reply;
}

ClearEnemy::Reply clearEnemy(const ClearEnemy&, Context& context) {
  if (!hasColony(context)) return {};
  Colony colony(context);
  colony.RedrawEnemies();
  colony.Keep();
  return {.ok = true, .colonyData = colony.Record()};
}

ClearDayData::Reply clearDayData(const ClearDayData&, Context& context) {
  if (!context.gmRight) return {};
  // Without a usable colony there are no losses to forget, and the request still succeeds.
  if (hasColony(context)) {
    Colony colony(context);
    colony.ForgetTodaysLosses();
    colony.Keep();
  }
  return {.ok = true};
}

}  // namespace

void AddGmHandlers(Handlers& handlers) {
  handlers.Add(addItem);
  handlers.Add(addRoleInfo);
  handlers.Add(addPropValue);
  handlers.Add(setRoleQuality);
  handlers.Add(setRoleStar);
  handlers.Add(setRoleGrade);
  handlers.Add(addRoleItems);
  handlers.Add(setRoleNpcSkill);
  handlers.Add(setStarSkill);
  handlers.Add(makeChartWin);
  handlers.Add(doString);
  handlers.Add(invade);
  handlers.Add(clearEnemy);
  handlers.Add(clearDayData);
}

}  // namespace tormelix::server
