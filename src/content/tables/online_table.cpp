/*
 * Decodes the chain of online rewards and tells whether one is ready, counting down or past the
 * chain's end.
 */
#include "content/tables/online_table.h"

#include "base/codec.h"

namespace tormelix {

OnlineTable OnlineTable::Load(const TableFile& file) { return DecodeAs<OnlineTable>(file.root, file.name); }

OnlineRewardStatus OnlineTable::GetOnlineRewardStatus(int position, int64_t secondsOnline) const {
  const OnlineRewardRow* row = Reward.Find(position);
  if (!row) return {OnlineRewardStatus::REWARD_STATUS_FINISH};
  // With OnlineTime 300, 240 seconds online leave 60; at 300 nothing is left and the reward is
  // ready.
  const int64_t left = row->OnlineTime - secondsOnline;
  if (left > 0) return {OnlineRewardStatus::REWARD_STATUS_ONTIME, left};
  return {OnlineRewardStatus::REWARD_STATUS_READY};
}

}  // namespace tormelix
