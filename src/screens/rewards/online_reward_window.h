// The chain of rewards for time spent online: the current one with its countdown and claim, and the next beside it.
#pragma once

namespace tormelix::ONLINE_REWARD_WINDOW {

void Init();
void Open();

}  // namespace tormelix::ONLINE_REWARD_WINDOW
