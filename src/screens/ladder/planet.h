// A planet of the ladder's spiral: the picture of its rank's bracket, the holder's name and rank under it, and the
// glow of the player's own rank.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::PLANET {

class clsWidget : public UI_BASE::clsUIBase {
 public:
  using ClickCb = std::function<void(clsWidget&)>;

  clsWidget(int rank, std::string name, bool isInfoVisible);

  const std::string& GetName() const { return name_; }
  int GetRank() const { return rank_; }
  bool GetIsInfoVisible() const { return isInfoVisible_; }
  void SetName(std::string name);
  void SetRank(int rank);
  void SetIsInfoVisible(bool visible);
  void SetTouchEnabled(bool enabled);
  void SetClickCb(ClickCb callback) { clickCb_ = std::move(callback); }
  engine::Widget& GetBtnStarWidget() const;
  // The name and rank under the planet.
  engine::NodePtr GetNameNode() const;
  // Slides the name and rank sideways from under the planet, no further than they need to be read whole between these
  // two x of the world.
  void KeepInfoWithin(double left, double right);

  void PlayEffect();
  void StopEffect();
  void RemoveEffect();

 private:
  void Init() override;
  void OnRelease() override;

  int rank_;
  std::string name_;
  bool isInfoVisible_;
  // Where the layout puts the name and rank, under the planet.
  double infoX_ = 0;
  ClickCb clickCb_;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
};

std::shared_ptr<clsWidget> Create(int rank, std::string name, bool isInfoVisible = false);

}  // namespace tormelix::PLANET
