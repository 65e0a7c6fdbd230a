// Server module CHART_TASK. The client fights the battles; energy and Ace attempts are only spent on a win.
#include "content/messages/chart_task.h"

#include "content/rules/campaign.h"
#include "content/tables/item_table.h"
#include "content/tables/user_table.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "server/player/spoils.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::chart_task;

// The battle that may be reported. Planet 0 is none.
struct StartedFight {
  static constexpr std::string_view kName = "chartFight";
  ChartTag tag = ChartTag::TAG_NORMAL;
  int planetId = 0;
  TORMELIX_FIELDS(tag, planetId)
};

// The start of the day whose Ace attempts the save holds.
struct AttemptsDay {
  static constexpr std::string_view kName = "chartDay";
  int64_t begin = 0;
  TORMELIX_FIELDS(begin)
};

TaskSaveData storeTracks(Context& context, const ChartTracks& tracks) {
  TaskSaveData& task = context.save.Task[std::string(kChartTaskKey)];
  task.UserData = Encode(tracks);
  return task;
}

// On a new day the attempts are renewed instead of erased: a window that is open at midnight still reads its own. Only
// a later day is new: a clock put back keeps the attempts of the day that it had reached.
ChartTracks loadTracks(Context& context) {
  ChartTracks tracks = context.save.Chart();
  if (const int64_t today = context.clock.DayBegin(context.now); context.Load<AttemptsDay>().begin < today) {
    for (auto& [planetId, attempts] : tracks.Ace.RefreshMap) attempts = {.LeftCnt = kAceAttemptsADay};
    context.Keep(AttemptsDay{today});
    storeTracks(context, tracks);
  }
  return tracks;
}

// The tracks of a player who may set foot on the planet.
ChartTracks approach(Context& context, ChartTag tag, int planetId) {
  ChartTracks tracks = loadTracks(context);
  Require(IsPlanetOpen(context.tables.Get<ChartTable>(), tracks[tag], planetId, context.save.Level), "该星球尚未开启");
  if (tag == ChartTag::TAG_ACE) tracks.Ace.RefreshMap.try_emplace(planetId, AceAttempts{.LeftCnt = kAceAttemptsADay});
  return tracks;
}

// Charges and counts won runs, and answers the player experience that they gave.
int settleRuns(Context& context, ChartTracks& tracks, ChartTag tag, int planetId, int runs) {
  if (tag == ChartTag::TAG_ACE) {
    int& left = tracks.Ace.RefreshMap.at(planetId).LeftCnt;
    Require(left >= runs, "今日次数已用完！");
    left -= runs;
  }
  const PlanetTerms terms = TermsOf(context.tables, tag, planetId);
  PayEnergy(context, terms.energy * runs);
  Grant(context, {.teamExp = terms.playerExp * runs});
  Tally(context, tag == ChartTag::TAG_ACE ? Deed::WinAcePlanet : Deed::WinNormalPlanet, runs);
  return terms.playerExp * runs;
}

// The fallen learn as much as the survivors, and a role that stood in several cells no more than the others.
void trainHeroes(Context& context, const SendFightResult& report, int exp) {
  std::set<int> fighters(report.aliveList.begin(), report.aliveList.end());
  fighters.insert(report.deadList.begin(), report.deadList.end());
  for (const int typeId : fighters) GrantRoleExp(context, OwnRole(context, typeId), exp);
}

void grantHiddenReward(Context& context, int planetId, SendFightResult::Reply& reply) {
  reply.hideTaskRewardMap = HiddenRewardOf(planetId);
  if (!reply.hideTaskRewardMap) return;
  reply.rewardShow = true;
  reply.currentRoleMap = context.save.Role;
  Grant(context, *reply.hideTaskRewardMap);
}

SendFightStart::Reply startFight(const SendFightStart& request, Context& context) {
  const auto& [tag, planetId] = request;
  const ChartTracks tracks = approach(context, tag, planetId);
  Require(tag == ChartTag::TAG_NORMAL || tracks.Ace.RefreshMap.at(planetId).LeftCnt > 0, "今日次数已用完！");
  Require(context.save.Energy >= TermsOf(context.tables, tag, planetId).energy, "动力不足");
  context.Keep(StartedFight{tag, planetId});
  return {.ok = true};
}

SendFightResult::Reply finishFight(const SendFightResult& report, Context& context) {
  const ChartTag tag = report.tagType;
  const int planetId = report.planetId;
  ChartTracks tracks = approach(context, tag, planetId);
  const auto started = context.Load<StartedFight>();
  Require(started.tag == tag && started.planetId == planetId, "这场战斗还没有开始");
  context.Keep(StartedFight{});
  if (!report.win) return {.taskSaveData = storeTracks(context, tracks), .grade = context.save.Level};

  Require(IsReportBelievable(context.save.Role, report.aliveList, report.deadList), kInvalidReportText);
  const bool isFirstWin = StarsOf(tracks[tag], planetId) == 0;
  SendFightResult::Reply reply{.win = true, .fightLost = LostShare(report.aliveList.size(), report.deadList.size())};
  reply.star = StarsForLosses(reply.fightLost);
  // The player's level first, since it caps those of the heroes.
  reply.userExp = settleRuns(context, tracks, tag, planetId, 1);
  reply.grade = context.save.Level;
  reply.roleExp = TermsOf(context.tables, tag, planetId).heroExp;
  trainHeroes(context, report, *reply.roleExp);

  reply.rewardMap = DrawDrops(context, tag, planetId, isFirstWin);
  Grant(context, reply.rewardMap);
  if (isFirstWin && tag == ChartTag::TAG_NORMAL) {
    grantHiddenReward(context, planetId, reply);
    NoteFirstWin(context, planetId);
  }

  RecordWin(context.tables.Get<ChartTable>(), tracks, tag, planetId, reply.star);
  reply.taskSaveData = storeTracks(context, tracks);
  return reply;
}

GetNebularReward::Reply claimNebularReward(const GetNebularReward& request, Context& context) {
  const auto& [tag, nebularId] = request;
  ChartTracks tracks = loadTracks(context);
  const auto claimed = tracks[tag].RewardMap.find(nebularId);
  Require(claimed != tracks[tag].RewardMap.end(), "您尚未彻底征服这个星座！");
  Require(!claimed->second, "奖励已经领取");
  claimed->second = true;
  const int points = context.tables.Get<ChartTable>().Nebular.At(nebularId).On(tag).Reward;
  GrantTechPoints(context, points);
  return {.reward = points, .taskSaveData = storeTracks(context, tracks)};
}

NewProgress checkAceAttempts(const CheckAceLeftTimes& request, Context& context) {
  return {.taskSaveData = storeTracks(context, approach(context, ChartTag::TAG_ACE, request.planetId))};
}

NewProgress buyAceAttempts(const BuyAceTimes& request, Context& context) {
  ChartTracks tracks = approach(context, ChartTag::TAG_ACE, request.planetId);
  AceAttempts& attempts = tracks.Ace.RefreshMap.at(request.planetId);
  // Attempts that came back at midnight, while the dialog was open, are not sold.
  if (attempts.LeftCnt == 0) {
    Require(attempts.BuyCnt < VipAllowance(context, VIPFunc::AceChartReload), "今日购买次数已用完！");
    attempts = {.LeftCnt = kAceAttemptsADay, .BuyCnt = attempts.BuyCnt + 1};
    Pay(context, ResourceType::mRESOURCE_TYPE_SPAR,
        context.tables.Get<UserTable>().BuyAceChart.At(attempts.BuyCnt).Cash);
  }
  return {.taskSaveData = storeTracks(context, tracks)};
}

SendMopUp::Reply sweep(const SendMopUp& request, Context& context) {
  const auto& [tag, planetId, runs, type] = request;
  ChartTracks tracks = approach(context, tag, planetId);
  Require(StarsOf(tracks[tag], planetId) == kFullPlanetStars, "本星球尚未达到满星评价！");
  const bool mayRepeat = type == MOPUP_REP && VipAllowance(context, VIPFunc::SweepFunc) > 0;
  Require(runs >= 1 && runs <= (mayRepeat ? kMostSweepRuns : 1), "不能扫荡这么多次");
  Pay(context, {.item = {{kSweepCardItemId, runs}}});

  SendMopUp::Reply reply{.win = true, .userExp = settleRuns(context, tracks, tag, planetId, runs)};
  for (int run = 0; run < runs; ++run) {
    Grant(context, reply.rewardList.emplace_back(DrawDrops(context, tag, planetId, false)));
  }
  reply.rewardExMap = BottleHeroExp(context.tables, TermsOf(context.tables, tag, planetId).heroExp * runs);
  Grant(context, reply.rewardExMap);
  reply.taskSaveData = storeTracks(context, tracks);
  return reply;
}

Buy10MopUpCard::Reply buySweepCards(const Buy10MopUpCard&, Context& context) {
  Pay(context, ResourceType::mRESOURCE_TYPE_SPAR, Buy10MopUpCard::kPriceInSpar);
  Grant(context, {.item = {{kSweepCardItemId, Buy10MopUpCard::kCards}}});
  return {};
}

}  // namespace

void AddChartTaskHandlers(Handlers& handlers) {
  handlers.Add(startFight);
  handlers.Add(finishFight);
  handlers.Add(claimNebularReward);
  handlers.Add(checkAceAttempts);
  handlers.Add(buyAceAttempts);
  handlers.Add(sweep);
  handlers.Add(buySweepCards);
}

}  // namespace tormelix::server
