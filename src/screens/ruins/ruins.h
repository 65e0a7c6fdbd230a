// The ruins of the map: a button each, which looks as the player knows the ruin and offers a step to a neighbour.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "ui/widget/manual_btn.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::RUINS {

enum class Status { STATUS_MYSTORY = 1, STATUS_UNEXPLORE, STATUS_INEXPLORE, STATUS_EXPLORED };
using enum Status;

inline constexpr std::string_view kConfirmExplore = "确认探索";
inline constexpr std::string_view kGoBack = "回去看看";
inline constexpr std::string_view kOneStepTip = "路要一步一步走...";
inline constexpr std::string_view kStandingTip = "在原地转了个圈...";

class clsRuins : public MANUAL_BTN::clsSpriteFrameButton {
 public:
  clsRuins(int ruinsId, engine::Vec2 position);

  int GetRuinsId() const { return ruinsId_; }
  engine::Vec2 GetMapPosition() const { return position_; }
  Status GetStatus() const { return status_; }

  void SetAsMystery();
  void SetAsUnExplore();
  void SetAsInExplore();
  void SetAsExplored();

  // The bubble over the ruin that asks to take the step.
  void OpenStepConfirmDialog(std::string_view text, std::function<void()> confirm);

 protected:
  void Init() override;
  void OnRelease() override;
  void updateButtonStatus(MANUAL_BTN::STATUS_MAP status) override;

 private:
  void offerStep(std::string_view text);
  void removeEffect();
  void reveal(Status status, engine::Color tint);

  int ruinsId_;
  engine::Vec2 position_;
  Status status_ = STATUS_MYSTORY;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
};

std::shared_ptr<clsRuins> Create(int ruinsId, double x, double y);

class clsRuinsManager : public clsObject, public Singleton<clsRuinsManager> {
 public:
  clsRuinsManager();

  engine::Node& GetCLayer() const { return *layer_; }
  const std::map<int, std::shared_ptr<clsRuins>>& GetRuinsMap() const { return ruinsMap_; }

  // One hidden ruin for each row of the map.
  void InitRuinsMap();
  // Gives the ruin the look of its trace; a ruin without one keeps its look.
  void UpdateRuinsById(int ruinsId);
  void UpdateRuinsStatus();
  clsRuins* GetRuinsById(int ruinsId) const;
  // Where the line between two ruins ends on each: the nearest pair of their ports, the first of equals.
  std::pair<engine::Vec2, engine::Vec2> GetTwoRuinsPort(int ruinsId1, int ruinsId2) const;
  // Releases every ruin, for the map's release.
  void ReleaseRuins();

 private:
  void OnRelease() override;

  engine::NodePtr layer_;
  std::map<int, std::shared_ptr<clsRuins>> ruinsMap_;
};

std::shared_ptr<clsRuinsManager> GetManagerInstance();

}  // namespace tormelix::RUINS
