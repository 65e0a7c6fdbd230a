// A small fleet for tests that need a player but no server.
#pragma once

#include "base/codec.h"
#include "content/rules/achievement.h"
#include "core/import.h"
#include "core/time.h"
#include "player/chart_task.h"
#include "player/user.h"

namespace tormelix {

// Level 10, with three heroes, some of everything to spend, and the campaign at its first planet.
inline UserSaveData SampleSave() {
  const int64_t now = TIME::GetTimeNow();
  UserSaveData save{
      .Id = 7,
      .NickName = "测试舰队",
      .Level = 10,
      .ResourceMap = {{ResourceType::mRESOURCE_TYPE_GAS, 50000}, {ResourceType::mRESOURCE_TYPE_SPAR, 500}},
      .Energy = 50,
      .EnergyTime = now,
      .SkillPointTime = now,
      .AchievementList = FirstAchievements(GetTables()),
      .CurrentNewbieEvent = "",
      .LoginTime = now};
  for (const int typeId : {1101, 2101, 4105}) save.Role[typeId] = {.SId = std::to_string(typeId), .TypeId = typeId};
  for (const int typeId : {1001, 1005}) save.Item[typeId] = {.TypeId = typeId, .Amount = 10};
  save.Task[std::string(kChartTaskKey)].UserData = Encode(ChartTracks{.Normal = {.Progress = 10101}});
  return save;
}

inline USER::clsUser& LoadSamplePlayer(UserSaveData save = SampleSave()) {
  CHART_TASK::SystemStartup();
  return *USER::Load(std::move(save));
}

}  // namespace tormelix
