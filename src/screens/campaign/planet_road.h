// The road of a campaign battle: the planet's window, the team set-up, the server's leave, the battle, and its result.
// It has no screen of its own, and everything opens over the running scene. A planet map has one, and so has a trip
// from another screen (screens/battle/campaign_trip.h).
#pragma once

#include "battle/fwd.h"
#include "core/hook_types.h"
#include "screens/campaign/stage.h"

namespace tormelix {

struct BattleResult;

namespace CHART_NEBULAR_LAYER {

struct BattleWin {
  ChartTag TagType;
  int Progress;        // The track's, after the battle.
  bool IsNewProgress;  // Whether the planet had no stars before.
};

// On the road, after a battle that has earned stars, and before its result shows.
inline constexpr EventType<BattleWin> EVENT_BATTLE_WIN{"EVENT_BATTLE_WIN"};
// With the track, the planet and the battle, which has started and is still loading.
inline constexpr HOOK::Hook<ChartTag, int, BATTLE::clsBattle&> kPlanetBattleHook{"Conversation.PlanetBattle"};

// Releasing it ends the road at its next step.
class clsPlanetRoad : public clsObject {
 public:
  explicit clsPlanetRoad(ChartTag tagType) : tagType_(tagType) {}

  // From the beginning. The sweeps count `mainItem`, the item that the player came for.
  void CausePlanetClicked(int planetId, std::optional<MainItem> mainItem = {});
  // From the team set-up on.
  void StartTeamConfig(int planetId);

 private:
  using FightReply = msg::chart_task::SendFightResult::Reply;

  void Init() override;
  void OnRelease() override;

  void askToFight(Stage stage, const TroopRef& troop);
  void fight(Stage stage, TroopRef troop);
  void onBattleEnd(Stage stage, const BattleResult& result);
  void showResult(Stage stage, const FightReply& reply, const BattleResult& result);
  void replay(Stage stage);

  void showBackground(const std::string& image);
  void removeBackground();

  const ChartTag tagType_;
  // The battlefield, behind the result.
  engine::NodePtr background_;
  std::shared_ptr<clsObject> guideFollowUp_;
};

// Registers kCampaignTrip.
void Init();

}  // namespace CHART_NEBULAR_LAYER
}  // namespace tormelix
