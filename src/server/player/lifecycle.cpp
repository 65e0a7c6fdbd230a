#include "server/player/lifecycle.h"

#include <fmt/format.h>

#include "content/rules/achievement.h"
#include "content/rules/player_stock.h"
#include "content/tables/chart_table.h"
#include "content/tables/item_table.h"
#include "content/tables/newbie_guide_table.h"
#include "content/tables/vip_table.h"
#include "server/modules/modules.h"
#include "server/player/mailer.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

// A hero, a rifleman to stand behind him, and a flame bike.
constexpr int kFirstFleet[] = {1101, 2101, 2106};
constexpr int kFirstGas = 20000;
constexpr int kFirstCrystal = 300;
constexpr int kFirstSweepCards = 20;
constexpr int kFirstHeadId = 25;  // The captain's.

// A link ends without a word, so a visit is taken to have lasted until its last request. The times are the latest
// that the clock has shown, so that a clock put back counts no span twice.
struct Presence {
  static constexpr std::string_view kName = "presence";
  int64_t thisRequest = 0;
  int64_t lastRequest = 0;
  TORMELIX_FIELDS(thisRequest, lastRequest)
};

// The forced guide begins with its scripted battle; the lessons' flags stay absent until the lessons are done.
void startGuides(UserSaveData& save, FirstGuide guide) {
  if (guide == FirstGuide::Forced) {
    save.CurrentNewbieEvent = std::string(kForcedGuideEvents[0]);
    return;
  }
  save.CurrentNewbieEvent = "";
  save.LevelOneToLevelTwoGuideIsFinished = save.AllThreeStarIsFinished = save.RoleEvolveIsFinished = 1;
}

void extendLoginRun(Context& context) {
  auto& days = context.save.ContinueLoginTimeRecord;
  const int64_t yesterday = context.clock.DayBegin(context.clock.DayBegin(context.now) - 1);
  const bool isComplete = days.size() >= context.tables.Get<ActivityTable>().ContinueLogin.size();
  if (isComplete || (!days.empty() && days.back() < yesterday)) {
    days.clear();
    context.save.ContinueLoginRewardReceive.clear();
  }
  days.push_back(context.now);
  context.save.ContinueLoginRewardReceive[static_cast<int>(days.size())] = true;
}

void turnCalendar(Context& context) {
  const DateTime now = context.clock.ToLocal(context.now);
  const CalendarDay today{now.year, now.month, now.day};
  const CalendarDay before = context.save.YearMonthDay;
  // A clock put back stays in the day that it had reached, until it reaches a later one.
  if (today <= before) return;
  context.save.YearMonthDay = today;
  if (before.Year != today.Year || before.Month != today.Month) context.save.SignInRecord.clear();
  ResetDailyTasks(context);
  context.save.ChatData.reset();  // The free messages are a day's.
  extendLoginRun(context);
}

void regenerateEnergy(Context& context) {
  UserSaveData& save = context.save;
  const UserTable& table = context.tables.Get<UserTable>();
  const Regeneration regained = Regenerate(table.EnergyRate(), save.EnergyTime, context.now);
  save.Energy = CappedAdd(save.Energy, regained.amount, table.GetEnergyLimit(save.Level));
  save.EnergyTime = regained.time;
}

}  // namespace

void StartNewPlayer(Context& context, FirstGuide guide) {
  UserSaveData& save = context.save;
  const Tables& tables = context.tables;
  save.NickName = fmt::format("舰队{:04}", save.Id);
  save.HeadId = kFirstHeadId;
  save.Energy = tables.Get<UserTable>().GetEnergyLimit(save.Level);
  save.SkillPoint = VipAllowance(context, VIPFunc::SkillPointUpperLimit);
  save.EnergyTime = save.SkillPointTime = save.LoginTime = context.now;
  save.OnlineData = OnlineRecord();
  save.AchievementList = FirstAchievements(tables);
  for (int zone = 1; zone <= StarRecords::kTrialZones; ++zone) save.PlanetArray.trial[zone] = 0;
  const int firstPlanet = tables.Get<ChartTable>().Planet.begin()->first;
  save.Task[std::string(kChartTaskKey)].UserData = Encode(ChartTracks{.Normal = {.Progress = firstPlanet}});
  startGuides(save, guide);
  if (guide == FirstGuide::Finished) FinishEveryGuide(context);

  for (const int roleTypeId : kFirstFleet) GrantRole(context, roleTypeId);
  Grant(context, {.item = {{kSweepCardItemId, kFirstSweepCards}},
                  .resource = {{ResourceType::mRESOURCE_TYPE_GAS, kFirstGas},
                               {ResourceType::mRESOURCE_TYPE_SPAR, kFirstCrystal}}});
  SendWelcomeMails(context);
}

void CatchUp(Context& context) {
  const int64_t lastRequest = context.Load<Presence>().thisRequest;
  context.Keep(Presence{.thisRequest = std::max(context.now, lastRequest), .lastRequest = lastRequest});
  turnCalendar(context);
  regenerateEnergy(context);
  CatchUpBlackHole(context);
}

void OnLogin(Context& context) {
  UserSaveData& save = context.save;
  const Presence presence = context.Load<Presence>();
  save.OnlineTime += std::max<int64_t>(presence.lastRequest - save.LoginTime, 0);
  save.LoginTime = std::max(context.now, presence.thisRequest);
  TallyStanding(context);
  CatchUpLadder(context);
  CatchUpZodiac(context);
  CatchUpColony(context, true);
}

void OnRecharge(Context& context, int cash, int yuan) {
  UserSaveData& save = context.save;
  Grant(context, {.resource = {{ResourceType::mRESOURCE_TYPE_SPAR, cash}}});
  save.VipDeposit += yuan;
  save.VipLevel = std::max(save.VipLevel, context.tables.Get<VipTable>().LevelForDeposit(save.VipDeposit));
  TallyStanding(context);
}

}  // namespace tormelix::server
