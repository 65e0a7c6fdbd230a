// The day's tasks: counters, time windows and the VIP task, claimable ones first. The server calls two functions of
// this module, at midnight and when a task's window opens or closes; both only change the player and the red dot.
#pragma once

namespace tormelix::DAILY_TASK_WINDOW {

void Init();
void Open();

}  // namespace tormelix::DAILY_TASK_WINDOW
