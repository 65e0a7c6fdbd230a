// The dipper's star map: seven stars taken one after another, each guarded by three troops that fall in one battle of
// three stages, each holding a box that must be opened before the next star opens. A restart begins a new run.
#pragma once

#include <map>
#include <optional>

#include "battle/fight/battle_result.h"
#include "screens/common/features.h"
#include "screens/dipper/dipper_model.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
namespace SCENE { class clsScene; }
// clang-format on

namespace DIPPER {

inline constexpr std::string_view kGameplayTag = "dipper";

// What a star's battle is fought with.
struct FightData {
  std::vector<DipperEnemyData> enemyList;
  std::vector<int> fightBg;
  std::vector<std::pair<int, int>> skillExtMap;  // Skill and grade, for every unit of the player's.
};

struct StarBattle {
  int starId = 0;
  FightData fightData;
  BattleResult resultData;
};

// On the panel, heard only by it.
inline constexpr EventType<StarBattle> EVENT_BATTLE_WIN{"EVENT_BATTLE_WIN"};
inline constexpr EventType<StarBattle> EVENT_BATTLE_FAIL{"EVENT_BATTLE_FAIL"};
inline constexpr EventType<> EVENT_RUN_END{"EVENT_RUN_END"};

enum class StarLook { Locked, Taken, Open };

class clsDipperPanel : public UI_BASE::clsUIBase, public InstanceRecord<clsDipperPanel> {
 public:
  // The panel releases the drifting sky behind it.
  clsDipperPanel(SCENE::clsScene& scene, std::shared_ptr<clsDipperModel> model,
                 std::shared_ptr<PROTO::clsProto> background = nullptr);

  clsDipperModel& GetModel() const { return *model_; }
  StarLook GetStarLook(int starId) const { return looks_.at(starId); }
  // The progress lines, both those drawn at once and those still growing.
  size_t GetLineCount() const { return lines_.size(); }

  // Redraws the whole map from the model's run.
  void LoadMap();
  // Starts the star's battle through the team set-up; `callback` runs at its end.
  void Fight(int starId, const FightData& fightData, std::function<void(const BattleResult&)> callback = {});

 private:
  void Init() override;
  void OnRelease() override;

  void drawOutline();
  engine::NodePtr addLine(int from, int to, std::string_view image, double heightScale);
  void setLook(int starId, StarLook look);
  void onStarTapped(int starId);
  void showEnemies(int starId);
  void onBattleWin(const StarBattle& battle);
  void onBattleFail(const StarBattle& battle);
  void openBox(int starId);
  void onBoxClosed(int starId, bool opened);
  void growLineFrom(int starId);
  void restart();
  void showLeftResets();
  void close();

  std::shared_ptr<clsDipperModel> model_;
  std::shared_ptr<PROTO::clsProto> background_;
  std::map<int, engine::Widget*> starList_;
  std::map<int, StarLook> looks_;
  std::map<int, std::shared_ptr<ARMATURE::clsArmature>> arrows_;
  std::vector<engine::NodePtr> lines_;
  // The star whose box waits to be opened, before the run goes on.
  std::optional<int> pendingBox_;
};

// Builds the star map on the mode's scene.
void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb);
// The open star map, or null.
std::shared_ptr<clsDipperPanel> GetInstance();

void OpenRuleWindow();
void showMessage(std::string_view msg);
// An armature named by the file's base name, playing "play1".
std::shared_ptr<ARMATURE::clsArmature> createEffect(std::string_view path, double scale = 1, double x = 0, double y = 0,
                                                    int zOrder = 0);

// Registers the mode.
void Init();

}  // namespace DIPPER
}  // namespace tormelix
