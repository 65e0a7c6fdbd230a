// What stands on the colony's map: the relay planets in their four states and the player's base; the pop-up of a
// tapped planet; and the road from it through the enemy's window, the team set-up and the battle to the server's word.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/fwd.h"
#include "content/battle_array.h"
#include "content/save_data.h"
#include "screens/colony/const_data.h"
#include "ui/ui_base.h"
#include "ui/widget/dialog.h"
#include "ui/widget/manual_btn.h"

namespace tormelix::engine {
class Sprite;
class Label;
}  // namespace tormelix::engine
namespace tormelix::ARMATURE {
class clsArmature;
}
namespace tormelix::COLONY_ENEMY_INFO {
class clsColonyEnemyInfoWindow;
}
namespace tormelix::COLONY_UI {
class clsColonyUI;
}
namespace tormelix::DIALOG {
class clsDialog;
}
namespace tormelix::IMAGE_TEXT {
class clsImageText;
}
namespace tormelix {
struct BattleResult;
}

namespace tormelix::COLONY_PLANET {

inline constexpr int64_t kChangeEnemyAfter = 86400;

class clsPlanet : public MANUAL_BTN::clsSpriteFrameButton {
 public:
  clsPlanet(int planetId, engine::Vec2 position, COLONY_UI::clsColonyUI& colonyUI);

  int GetPlanetId() const { return planetId_; }
  // On the map, from its centre.
  engine::Vec2 GetPosition() const { return position_; }
  std::optional<CONST_DATA::PlanetStatus> GetPlanetStatus() const { return status_; }
  // Whether the pop-up offers another enemy: decided when the planet is marked.
  bool IsChangeOffered() const { return changeOffered_; }

  void SetAsUnexploredPlanet();
  void SetAsNPCPlanet(int npcId, bool isNew);
  void SetAsUserPlanet(const ColonyEnemyData& enemy, bool isNew);
  // A new one plays the win over it.
  void SetAsOwnedPlanet(bool isNew);
  // At its own scale times the perspective's.
  void SetScale(double scale);
  // Shows its name below it, or above it where below it the name would come near the screen's edge or one of those;
  // where neither is clear, or the planet's middle lies off the screen or under one of those, the name waits unseen.
  void PlaceName(const engine::Rect& screen, const std::vector<engine::Rect>& covers);
  // Where its name may stand as the last placing found, on the screen: the one it took first, then the other, if any.
  std::vector<engine::Rect> GetNameStands() const;
  // Moves the name to the first of its other stands where `clear` holds, for something that has come over it or near
  // it; where none does, it hides the name if that is under the thing, and leaves it otherwise.
  void StepNameAside(const std::function<bool(const engine::Rect&)>& clear, bool isUnder);
  // On the screen, while it shows.
  std::optional<engine::Rect> GetNameBounds() const;
  // Its picture, rings and mark on the screen: what stands there whatever becomes of its name.
  std::vector<engine::Rect> GetPictureBounds() const;

 protected:
  void Init() override;
  void OnRelease() override;
  void updateButtonStatus(MANUAL_BTN::STATUS_MAP status) override;

 private:
  // Below the planet or above it, where the name's middle stands, and its box on the screen there.
  struct NameStand {
    bool above;
    engine::Vec2 position;
    engine::Rect bounds;
  };

  void clearMarks();
  void setRings(std::string_view back, std::string_view front);
  void setName(std::string_view name, int level);
  void putName(bool above);
  void putName(const NameStand& stand);
  // Slides the name along the screen's side so as to keep the margin there.
  void slideNameIn(const engine::Rect& screen);
  // The share of the picture that stands on the screen and under none of the covers.
  double shareInSight(const engine::Rect& screen, const std::vector<engine::Rect>& covers) const;
  void onTap();
  // How far the planet and its name reach round its centre, and what its bubble should leave whole.
  DIALOG::Beside besides() const;
  void attack();
  void openEnemyWindow();
  void fight();
  void onConfirm(const BattleArray& battleArray, const TroopRef& troop);
  void onBattleEnd(const BattleResult& result);
  void onChange();

  int planetId_;
  engine::Vec2 position_;
  double initScale_;
  COLONY_UI::clsColonyUI& colonyUI_;
  std::optional<CONST_DATA::PlanetStatus> status_;
  int npcId_ = 0;
  std::optional<ColonyEnemyData> userEnemy_;
  bool changeOffered_ = false;
  std::shared_ptr<engine::Sprite> ringBack_;
  std::shared_ptr<engine::Sprite> ringFront_;
  std::shared_ptr<engine::Sprite> userMark_;
  std::shared_ptr<engine::Label> nameLabel_;
  std::vector<NameStand> nameStands_;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
  std::shared_ptr<COLONY_ENEMY_INFO::clsColonyEnemyInfoWindow> enemyInfo_;
};

// The player's base: a tap opens its window.
class clsMainPlanet : public MANUAL_BTN::clsSpriteFrameButton {
 public:
  explicit clsMainPlanet(COLONY_UI::clsColonyUI& colonyUI);

  engine::Vec2 GetPosition() const { return position_; }
  void SetScale(double scale);

 protected:
  void Init() override;
  void OnRelease() override;

 private:
  engine::Vec2 position_;
  double mainScale_;
  COLONY_UI::clsColonyUI& colonyUI_;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
};

// The bubble's content: what the planet yields, and what the player may do there.
class clsPlanetComfirmUI : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    CONST_DATA::PlanetStatus InitType = CONST_DATA::PLANET_STATUS_OWNED;
    int PlanetId = 0;
    int NPCId = 0;
    std::optional<int64_t> Gold = {};
    std::function<void()> Attack = {};
    std::function<void()> Change = {};  // Absent when no other enemy is offered.
  };

  explicit clsPlanetComfirmUI(OCI oci);

  int GetPlanetId() const { return oci_.PlanetId; }
  // The bubble that shows it, which it closes when the planet changes hands.
  void SetDialog(std::weak_ptr<DIALOG::clsDialog> dialog) { dialog_ = std::move(dialog); }

 private:
  void Init() override;
  void OnRelease() override;
  void showRate(std::string_view panel, int income);

  OCI oci_;
  std::shared_ptr<IMAGE_TEXT::clsImageText> vipText_;
  std::weak_ptr<DIALOG::clsDialog> dialog_;
};

// A planet of the view, which is told of it.
std::shared_ptr<clsPlanet> Create(int planetId, engine::Vec2 position, COLONY_UI::clsColonyUI& colonyUI);
// The pop-up made last, while it lives.
std::shared_ptr<clsPlanetComfirmUI> GetInstance();

}  // namespace tormelix::COLONY_PLANET
