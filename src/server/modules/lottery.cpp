// Server module LOTTERY. The free-draw counters start over at midnight, and a new account's first free gas and spar
// draws each bring a hero that the guide then fights with.
#include "content/messages/lottery.h"

#include <fmt/format.h>

#include "content/tables/item_table.h"
#include "content/tables/lottery_table.h"
#include "content/tables/reward_table.h"
#include "server/modules/modules.h"
#include "server/player/pools.h"
#include "server/player/rewards.h"
#include "server/player/stock.h"
#include "server/player/tally.h"

namespace tormelix::server {
namespace {

using namespace msg::lottery;

// By lottery: the hero of the first free single draw. Each is one that the camp lists, so that the newcomer can find
// it there and grow it.
const std::map<int, int> kFirstHeroes = {{kGasLotteryId, 1102}, {kSparLotteryId, 1205}};
constexpr int kHeroItemBase = 700000;
constexpr std::string_view kSpecialPool = "choujiang.301";
constexpr int kSpecialPrimaryWeight = 6;

struct LotteryLedger {
  static constexpr std::string_view kName = "lottery";
  std::map<int, LotteryRecord> record;
  int64_t countedDay = 0;         // The day whose free draws the counters hold.
  std::map<int, bool> firstDone;  // By lottery: whether its first free draw has been made.
  TORMELIX_FIELDS(record, countedDay, firstDone)
};

LotteryLedger loadLedger(Context& context) {
  LotteryLedger ledger = context.Load<LotteryLedger>();
  for (const auto& [lotteryId, row] : context.tables.Get<LotteryTable>().Lottery) ledger.record.try_emplace(lotteryId);
  // A clock put back goes on with the later day's draws.
  if (const int64_t today = context.clock.DayBegin(context.now); ledger.countedDay < today) {
    for (auto& [lotteryId, record] : ledger.record) record.freeDrawCount = 0;
    ledger.countedDay = today;
  }
  // Nor does a clock put back make the wait for a free draw longer than its interval.
  for (auto& [lotteryId, record] : ledger.record) record.freeDrawTime = std::min(record.freeDrawTime, context.now);
  return ledger;
}

const ItemRow& itemRow(const Context& context, int typeId) { return context.tables.Get<ItemTable>().Item.At(typeId); }

bool isUnit(const Context& context, int typeId) { return itemRow(context, typeId).Type == ItemType::TYPE_ROLE_AUTO; }

// "choujiang.10101" for a single gas draw, 10102 for the unit that a ten-draw is sure of, 10103 for ten at once.
std::string choiceOf(int lotteryId, int kind) { return fmt::format("choujiang.10{}0{}", lotteryId, kind); }

std::vector<Prize> rollPrizes(Context& context, int lotteryId, LotteryMode mode) {
  if (mode != LOTTERY_MODE_TEN_TIME) return {RollChoice(context, choiceOf(lotteryId, 1))};
  std::vector<Prize> prizes;
  for (int draw = 0; draw < DrawCount(mode); ++draw) prizes.push_back(RollChoice(context, choiceOf(lotteryId, 3)));
  if (std::ranges::none_of(prizes, [&](const Prize& prize) { return isUnit(context, prize.typeId); })) {
    prizes[context.random.Between(0, std::ssize(prizes) - 1)] = RollChoice(context, choiceOf(lotteryId, 2));
  }
  return prizes;
}

// Gives the prizes and what every draw adds, and answers them as the client shows them.
DrawReply grantPrizes(Context& context, const LotteryRow& row, const std::vector<Prize>& prizes, bool listEach) {
  DrawReply reply;
  if (listEach) reply.rewardList.emplace();
  for (const Prize& prize : prizes) {
    reply.rewardMap.item[prize.typeId] += prize.count;
    if (listEach) reply.rewardList->push_back({.item = {{prize.typeId, prize.count}}});
  }
  for (const auto& [typeId, count] : WholeReward(context.tables, row.ExRewardId).item) {
    reply.rewardMap.item[typeId] += count * std::ssize(prizes);
  }
  Grant(context, reply.rewardMap);
  Tally(context, Deed::DrawLottery, std::ssize(prizes));
  return reply;
}

// Today's showcase: a hero of the special pool in turn, and three of its other prizes.
SpecialLotteryOffer specialOfferOf(const Context& context) {
  const RewardConfig* pool = FindReward(context.tables, kSpecialPool);
  Assert(pool && pool->DesList, "the special draw has no prizes");
  std::vector<int> heroes, others;
  for (const int typeId : *pool->DesList) (isUnit(context, typeId) ? heroes : others).push_back(typeId);
  Assert(!heroes.empty() && others.size() >= 3, "the special draw needs a hero and three other prizes");
  // Midday, so that the number of the day does not depend on the time zone.
  const int64_t day = (context.clock.DayBegin(context.now) + kSecondsPerDay / 2) / kSecondsPerDay;
  SpecialLotteryOffer offer{.primary = heroes[day % std::ssize(heroes)]};
  for (int slot = 1; slot <= 3; ++slot) offer.secondary[slot] = others[(day + slot - 1) % std::ssize(others)];
  return offer;
}

DrawReply drawLottery(const DrawLottery& request, Context& context) {
  Require(request.lotteryId == kGasLotteryId || request.lotteryId == kSparLotteryId, "没有这种淘金");
  const LotteryRow& row = context.tables.Get<LotteryTable>().Lottery.At(request.lotteryId);
  LotteryLedger ledger = loadLedger(context);
  LotteryRecord& record = ledger.record.at(request.lotteryId);

  std::vector<Prize> prizes;
  if (request.modeType == LOTTERY_MODE_FREE) {
    Require(IsLotteryFree(row, record, context.now).isFree, "还不能免费淘金");
    record = {.freeDrawCount = record.freeDrawCount + 1, .freeDrawTime = context.now};
    const int hero = kFirstHeroes.at(request.lotteryId);
    if (!std::exchange(ledger.firstDone[request.lotteryId], true) && !context.save.Role.contains(hero)) {
      prizes.push_back({kHeroItemBase + hero, 1});
    }
  } else {
    Require(request.modeType == LOTTERY_MODE_NORMAL || request.modeType == LOTTERY_MODE_TEN_TIME, "没有这种淘金");
    const LotteryPrice cost = GetLotteryResource(row, request.modeType);
    Pay(context, cost.resource, cost.Charged());
  }
  if (prizes.empty()) prizes = rollPrizes(context, request.lotteryId, request.modeType);

  DrawReply reply = grantPrizes(context, row, prizes, request.modeType == LOTTERY_MODE_TEN_TIME);
  reply.record = record;
  context.Keep(ledger);
  return reply;
}

DrawReply specialLottery(const SpecialLottery& request, Context& context) {
  Require(request.lotteryId == kSpecialLotteryId, "没有这种淘金");
  Require(VipAllowance(context, VIPFunc::SpecialLottery) > 0, "VIP等级不足");
  const LotteryRow& row = context.tables.Get<LotteryTable>().Lottery.At(kSpecialLotteryId);
  const LotteryPrice cost = GetLotteryResource(row, LOTTERY_MODE_NORMAL);
  Pay(context, cost.resource, cost.Charged());

  const RewardConfig& pool = *FindReward(context.tables, kSpecialPool);
  const RewardAmounts amounts = pool.NumberMap.value_or(RewardAmounts());
  const std::map<int, int> poolWeights = pool.DesMap.value_or(std::map<int, int>());
  const SpecialLotteryOffer offer = specialOfferOf(context);
  std::map<int, int> weights = {{offer.primary, kSpecialPrimaryWeight}};
  for (const auto& [slot, typeId] : offer.secondary) weights[typeId] = poolWeights.at(typeId);
  const int typeId = RollWeights(context, weights);

  LotteryLedger ledger = loadLedger(context);
  DrawReply reply = grantPrizes(context, row, {{typeId, std::max(amounts.Of(typeId), 1)}}, false);
  reply.record = ledger.record.at(kSpecialLotteryId);
  context.Keep(ledger);
  return reply;
}

RequestInitData::Reply requestInitData(const RequestInitData&, Context& context) {
  LotteryLedger ledger = loadLedger(context);
  context.Keep(ledger);
  return {.record = ledger.record, .special = specialOfferOf(context)};
}

}  // namespace

void AddLotteryHandlers(Handlers& handlers) {
  handlers.Add(requestInitData);
  handlers.Add(drawLottery);
  handlers.Add(specialLottery);
}

}  // namespace tormelix::server
