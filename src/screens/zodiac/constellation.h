// The screen of one constellation: its star map with the best score of each star, the enemies of the star to fight,
// the fight, the skip of a mastered star and the buffs of the climb. It lives in a scene of its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/fight/battle_result.h"
#include "content/messages/zodiac.h"
#include "content/rules/zodiac.h"
#include "screens/battle/result/result_scene.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
namespace ASSESS_STAR { class clsStarScore; }
namespace ROLE_GRID_TABLE { class clsRoleGridTable; }
namespace SCENE { class clsScene; }
// clang-format on

namespace ZODIAC {

class clsZodiacBuffTips;

class clsConstellation : public UI_BASE::clsUIBase, public InstanceRecord<clsConstellation> {
 public:
  // The climb as the server last told it, for the main panel.
  using RefreshCb = std::function<void(const msg::zodiac::ZodiacPanel& panel, std::optional<int64_t> zodiacCoin)>;

  struct OCI {
    int constellation = 1;
    int cleared = 0;             // Stars of it.
    int starNumber = 0;          // Its stars.
    std::map<int, int> history;  // The best score by the star's index.
    std::vector<int> buffs;      // The effects bought on this climb.
    std::function<void(int constellation)> callBack;
    RefreshCb refreshCb;
  };

  clsConstellation(SCENE::clsScene& scene, OCI oci);

  // Makes the screen touchable, before its scene is pushed.
  void Show();

  int GetConstellationId() const { return constellationId_; }
  int GetStarProgress() const { return starProgress_; }
  int GetStarNum() const { return starNum_; }
  int GetStarUid() const { return starUid_; }
  const ZODIAC_RULES::Buffs& GetBuffs() const { return buffs_; }
  void AddBuff(int effect);

 private:
  void Init() override;
  void OnRelease() override;

  void setUp();
  void showFirstStarOf(int constellation);
  void buildStarMap();
  void clearStarMap();
  void refreshCurrentStar();
  void refreshSkip();
  void refreshBuffButton();
  engine::Node& starNode(int index) const;
  engine::Vec2 inMap(const engine::Node& node) const;
  std::shared_ptr<ARMATURE::clsArmature> addStarEffect(std::string_view name, int index, bool loop);

  void fight();
  void startTeamConfig();
  void onBattleEnd(const BattleResult& result);
  void skip();
  void onStarReply(const msg::zodiac::SetZodiacUserData::Reply& reply, const std::optional<DamageInfoMap>& damage);
  void advance(int score);
  void openShop();
  void close();

  SCENE::clsScene& scene_;
  std::function<void(int)> callBack_;
  RefreshCb refreshCb_;
  int constellationId_;
  int starProgress_;
  int starNum_;
  int starUid_ = 0;
  std::map<int, int> historyScoreMap_;
  ZODIAC_RULES::Buffs buffs_;

  engine::NodePtr starMap_;
  std::map<int, std::shared_ptr<ASSESS_STAR::clsStarScore>> scores_;
  std::vector<engine::NodePtr> lines_;
  std::vector<std::shared_ptr<ARMATURE::clsArmature>> effects_;
  std::shared_ptr<ARMATURE::clsArmature> pressOnce_;
  std::shared_ptr<ROLE_GRID_TABLE::clsRoleGridTable> airGrid_, groundGrid_;
  std::shared_ptr<clsZodiacBuffTips> buffTip_;
  std::shared_ptr<PROTO::clsProto> background_;
  ResultScene resultScene_;
};

// Hangs from the buff button while it is held: a line for each kind of buff bought.
class clsZodiacBuffTips : public UI_BASE::clsUIBase {
 public:
  clsZodiacBuffTips(engine::Node& parent, const ZODIAC_RULES::Buffs& buffs)
      : clsUIBase({.jsonPath = "publish/ui_buff_info_tips.json", .parent = &parent}), buffs_(buffs) {}

 private:
  void Init() override;

  const ZODIAC_RULES::Buffs& buffs_;
};

}  // namespace ZODIAC
}  // namespace tormelix
