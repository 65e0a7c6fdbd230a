// The legion trial: a map of five zones, each won a few times a day at one of six difficulties. Which zones are open
// is the server's word; a zone also needs a level, and three of them admit only one race.
#pragma once

#include "content/messages/trial.h"
#include "screens/common/features.h"
#include "screens/common/guide_targets.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
// clang-format on

namespace TRIAL {

struct Zone {
  int id;
  std::string_view tag;     // Of the team set-up's plans: "trial_" and this.
  std::string_view letter;  // Of the zone's controls on the map.
};
inline constexpr Zone kZones[] = {
    {1, "matrix", "z"}, {2, "star", "x"}, {3, "ruradu", "r"}, {4, "vira", "c"}, {5, "roraved", "s"}};
inline constexpr int MATRIX = 1, STAR = 2, RURADU = 3, VIRA = 4, RORAVED = 5;

const Zone& ZoneOf(int zoneId);
std::string GameplayTagOf(int zoneId);
// By the team set-up's race buttons.
RaceButtons RaceMapDisabled(int zoneId);

inline constexpr std::string_view kRefreshedTip = "真抱歉！军团试炼已刷新！";
inline constexpr std::string_view kNoWinsLeftTip = "今天的次数已用完！";
inline constexpr std::string_view kLevelTooLowTip = "等级尚未达到要求！";

class clsTrial : public UI_BASE::clsUIBase, public InstanceRecord<clsTrial>, public GUIDE_TARGETS::TrialMap {
 public:
  clsTrial(SCENE::clsScene& scene, FEATURES::BackCb backCb, int level);

  const std::map<int, TrialZoneData>& GetUserData() const { return userData_; }
  const std::vector<int>& GetOpenTrial() const { return openTrial_; }
  const std::vector<std::string>& GetOpenTrialGate() const override;
  // Wins left today, by zone.
  const std::map<int, int>& GetTimesLimit() const { return timesLimit_; }

  // After a win: the zone's wins today.
  void UpdateFinishTimes(int zoneId, std::optional<int> finishTimes);
  // After the server has turned the day: reads the day's record again and draws the map anew.
  void Redraw(std::optional<std::vector<int>> openTrial);

 private:
  void Init() override;
  void OnRelease() override;

  void requestUserData();
  void setUpZones(int level);
  void setUpZone(const Zone& zone, int level);
  void clearZones();
  void addDoor(const Zone& zone);
  void removeDoor(int zoneId);
  // Wins left today in the zone.
  int winsLeft(int zoneId) const;
  void close();

  SCENE::clsScene& scene_;
  FEATURES::BackCb backCb_;
  int level_;
  std::map<int, TrialZoneData> userData_;
  std::vector<int> openTrial_;
  std::map<int, int> timesLimit_;
  std::map<int, std::shared_ptr<ARMATURE::clsArmature>> doors_;
};

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb);
// The open zone map, or null.
std::shared_ptr<clsTrial> GetInstance();
// For the guide: "btn_z" and "btn_x" while zones 1 and 2 are open to the player, in zone order.
const std::vector<std::string>& GetOpenTrialGate();

void Init();
void SystemStartup();

}  // namespace TRIAL
}  // namespace tormelix
