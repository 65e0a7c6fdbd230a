/*
 * Keeps the server's draw records by lottery id and joins them with the rows of the lottery table
 * to tell whether a draw is free, what it costs and whether the player can pay. InitData replaces
 * the stored records and the special offer as a whole; after that, a reply to DrawLottery
 * overwrites the one record it concerns. Replies arrive later, so a handler that writes to the
 * model holds a reference to it and first checks that it has not been released.
 */
#include "screens/lottery/lottery_model.h"

#include "core/hook.h"
#include "core/import.h"
#include "core/time.h"
#include "player/server_data.h"
#include "player/user.h"

namespace tormelix::LOTTERY_MODEL {

using namespace msg::lottery;

const Sheet<int, LotteryRow>& getLotteryInfoMap() { return GImport<LotteryTable>().Lottery; }

void clsLotteryModel::InitData(std::function<void()> callback) {
  NETWORK::Send(RequestInitData{}, [self = Ref(this), callback = std::move(callback)](const auto& reply) {
    // A released model drops the whole reply, so the callback does not run either. The draws below
    // still run theirs.
    if (self->IsReleased()) return;
    self->SetLotteryMap(reply.record);
    self->SetSpecialLottery(reply.special);
    if (callback) callback();
  });
}

LotteryFreeness clsLotteryModel::IsLotteryFree(int lotteryId) const {
  return tormelix::IsLotteryFree(GetLotteryInfo(lotteryId), GetLotteryData(lotteryId), TIME::GetTimeNow());
}

// Returns a copy. A lottery without a record yields a default one, and looking it up adds nothing
// to the map.
LotteryRecord clsLotteryModel::GetLotteryData(int lotteryId) const {
  const auto record = lotteryMap_.find(lotteryId);
  return record == lotteryMap_.end() ? LotteryRecord() : record->second;
}

const LotteryRow& clsLotteryModel::GetLotteryInfo(int lotteryId) const { return getLotteryInfoMap().At(lotteryId); }

LotteryPrice clsLotteryModel::GetLotteryResource(int lotteryId, LotteryMode modeType) const {
  return tormelix::GetLotteryResource(GetLotteryInfo(lotteryId), modeType);
}

bool clsLotteryModel::CheckResource(int lotteryId, LotteryMode modeType) const {
  const LotteryPrice cost = GetLotteryResource(lotteryId, modeType);
  return USER::GetPlayer().CheckResource(cost.resource, cost.Charged());
}

void clsLotteryModel::DrawLottery(int lotteryId, LotteryMode modeType, DrawCallback callback,
                                  std::function<void()> onFailure) {
  // A reply without a record leaves the one that is stored.
  const auto onDone = [self = Ref(this), lotteryId, callback = std::move(callback)](const DrawReply& reply) {
    // Stored before the callback runs, so that a callback which asks IsLotteryFree already gets
    // the state after this draw.
    if (reply.record && !self->IsReleased()) self->lotteryMap_[lotteryId] = *reply.record;
    if (callback) callback(reply.rewardMap, reply.rewardList);
  };
  SendUnlessRefused(msg::lottery::DrawLottery{lotteryId, modeType}, onDone, std::move(onFailure));
}

// Stores nothing: the reply's record is not read, and special_ stays as it was until
// SetSpecialLottery is called.
void clsLotteryModel::SpecialLottery(int lotteryId, DrawCallback callback, std::function<void()> onFailure) {
  const auto onDone = [callback = std::move(callback)](const DrawReply& reply) {
    if (callback) callback(reply.rewardMap, reply.rewardList);
  };
  SendUnlessRefused(msg::lottery::SpecialLottery{lotteryId}, onDone, std::move(onFailure));
}

void Init() {
  // Tables reload in place, and the model reads its rows afresh every time; the key keeps the mode's place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "LotteryAutocodeUpdated", [](std::string_view) {});
}

}  // namespace tormelix::LOTTERY_MODEL
