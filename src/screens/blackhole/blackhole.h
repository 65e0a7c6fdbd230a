// The black hole: a daily boss in one of three rifts, one per race. The day's first attempt binds the player to its
// rift; each attempt's harm and formations make a score, and the day's best ranks the player among the commanders.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/messages/blackhole.h"
#include "content/rules/trial.h"
#include "content/tables/blackhole_table.h"
#include "screens/common/features.h"
#include "ui/ui_base.h"
#include "ui/widget/auto_scroll_bg.h"

namespace tormelix {

namespace SCENE {
class clsScene;
}

namespace BLACKHOLE {

inline constexpr int RURADU_RIFT = msg::blackhole::RURADU_RIFT;
inline constexpr int VIRA_RIFT = msg::blackhole::VIRA_RIFT;
inline constexpr int RORAVED_RIFT = msg::blackhole::RORAVED_RIFT;

inline constexpr std::string_view kGameplayTag = "blackhole";
inline constexpr std::string_view kNoTimesLeftTip = "今日挑战次数已用完！";
inline constexpr std::string_view kRefreshedTip = "真抱歉！黑洞已刷新！";

// Takes the record and the rank where they are given, and keeps its own where not.
using UpdateCb = std::function<void(std::optional<msg::blackhole::RiftUserData>, std::optional<int>)>;

// What the rift window shows and the boss battle fights with.
struct RiftInfo {
  int RiftId = 0;
  std::string RiftName;
  std::string RiftDesc;
  std::string BossName;
  int LeftTimes = 0;
  int LimitTimes = 0;
  int64_t Score = 0;
  int64_t HighestHarm = 0;
  int ZhenLieNum = 0;
  tormelix::BattleId BattleId;
  std::vector<int> FightBg;
  int Rank = 0;
  RaceButtons RaceMapDisabled;
  UpdateCb CallBack;
};

// The rift's name, as a refusal names it.
std::string RiftName(int rift);
// The team set-up's race buttons that the rift turns away: all but its own race.
RaceButtons RaceMapDisabled(int rift);

class clsBlackHole : public UI_BASE::clsUIBase, public InstanceRecord<clsBlackHole> {
 public:
  clsBlackHole(SCENE::clsScene& scene, FEATURES::BackCb callBack);

  const std::optional<msg::blackhole::RiftUserData>& GetUserData() const { return userData_; }
  int GetRank() const { return rank_; }

  void Update(std::optional<msg::blackhole::RiftUserData> userData, std::optional<int> rank);

 private:
  void Init() override;
  void OnRelease() override;

  void addBackgrounds();
  void wireRifts();
  void onRift(int rift);
  RiftInfo infoOf(int rift);

  SCENE::clsScene& scene_;
  FEATURES::BackCb callBack_;
  std::optional<msg::blackhole::RiftUserData> userData_;
  int rank_ = 0;
  std::vector<std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg>> backgrounds_;
};

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb callBack);
// The open panel, or null.
std::shared_ptr<clsBlackHole> GetInstance();
const BlackHoleRow& GetBlackHoleInfo(int rift);
int getBlackHoleRefreshCost();
int getBlackHoleRefreshTimes();

void Init();

}  // namespace BLACKHOLE

namespace SHOP_BLACKHOLE {
void Init();
void Open();
}  // namespace SHOP_BLACKHOLE

}  // namespace tormelix
