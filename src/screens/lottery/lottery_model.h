// What the lottery panel knows of the draws: the table, the server's records, and whether the player can pay.
#pragma once

#include <functional>

#include "content/messages/lottery.h"
#include "content/tables/lottery_table.h"
#include "core/object.h"

namespace tormelix::LOTTERY_MODEL {

using tormelix::LOTTERY_MODE_FREE;
using tormelix::LOTTERY_MODE_NORMAL;
using tormelix::LOTTERY_MODE_TEN_TIME;

using DrawCallback =
    std::function<void(const TypedRewardMap& rewardMap, const std::optional<std::vector<TypedRewardMap>>& rewardList)>;

class clsLotteryModel : public clsObject {
 public:
  const std::map<int, LotteryRecord>& GetLotteryMap() const { return lotteryMap_; }
  void SetLotteryMap(std::map<int, LotteryRecord> records) { lotteryMap_ = std::move(records); }
  const SpecialLotteryOffer& GetSpecialLottery() const { return special_; }
  void SetSpecialLottery(SpecialLotteryOffer offer) { special_ = std::move(offer); }

  // Asks for the records; the callback runs once they are here.
  void InitData(std::function<void()> callback);

  LotteryFreeness IsLotteryFree(int lotteryId) const;
  LotteryRecord GetLotteryData(int lotteryId) const;
  const LotteryRow& GetLotteryInfo(int lotteryId) const;
  LotteryPrice GetLotteryResource(int lotteryId, LotteryMode modeType) const;
  // Shows the player's shortage box when the purse is too small.
  bool CheckResource(int lotteryId, LotteryMode modeType) const;

  // `onFailure` runs when the server refuses the draw, or the request fails.
  void DrawLottery(int lotteryId, LotteryMode modeType, DrawCallback callback, std::function<void()> onFailure = {});
  void SpecialLottery(int lotteryId, DrawCallback callback, std::function<void()> onFailure = {});

 private:
  std::map<int, LotteryRecord> lotteryMap_;
  SpecialLotteryOffer special_;
};

const Sheet<int, LotteryRow>& getLotteryInfoMap();

// Registers the table's reload hook.
void Init();

}  // namespace tormelix::LOTTERY_MODEL
