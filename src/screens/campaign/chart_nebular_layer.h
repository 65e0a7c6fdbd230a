// The frame around a nebula's planet map: its title, the way to its neighbours, and the reward for all its stars.
#pragma once

#include "screens/campaign/nebular.h"

namespace tormelix::CHART_NEBULAR_LAYER {

class clsNebularLayer;

// All are dispatched on the screen, as is its map's EVENT_BATTLE_WIN. The opener does the stepping and the closing.
inline constexpr EventType<> EVENT_NEBULAR_LAYER_TO_PREV{"EVENT_NEBULAR_LAYER_TO_PREV"};
inline constexpr EventType<> EVENT_NEBULAR_LAYER_TO_NEXT{"EVENT_NEBULAR_LAYER_TO_NEXT"};
inline constexpr EventType<clsNebularLayer*> EVENT_NEBULAR_CLOSING{"EVENT_NEBULAR_CLOSING"};
// The reward has just been claimed.
inline constexpr EventType<> EVENT_NEBULAR_REWARD_ENABLED{"EVENT_NEBULAR_REWARD_ENABLED"};

struct NebularStar {
  int total = 0;
  int maximum = 0;

  bool IsFull() const { return total == maximum; }
};

// Releasing it takes it off the screen.
class clsNebularLayer : public UI_BASE::clsUIBase, public InstanceRecord<clsNebularLayer> {
 public:
  clsNebularLayer(int nebularId, ChartTag tagType);

  int GetNebularId() const { return nebularId_; }
  ChartTag GetTagType() const { return tagType_; }
  const std::shared_ptr<clsNebular>& GetNebularObj() const { return nebularObj_; }
  NebularStar GetNebularStar() const;

  // For the close button.
  void SetBackCb(std::function<void()> backCb) { backCb_ = std::move(backCb); }
  // Both start disabled.
  void SetPrevBtnEnabled(bool enabled) { SetUsable("btn_left", enabled); }
  void SetNextBtnEnabled(bool enabled) { SetUsable("btn_right", enabled); }
  // Whether anything on it takes touches.
  void SetComponentEnabled(bool enabled) { Child("").SetEnabled(enabled); }
  // Brings the reward panel up to date.
  void SetRewardBtn();

 private:
  void Init() override;
  void OnRelease() override;

  void config();
  void onNext();
  void onClose();
  void onClaim();
  void hideReward();

  const int nebularId_;
  const ChartTag tagType_;
  std::function<void()> backCb_;
  std::shared_ptr<clsNebular> nebularObj_;
};

// The caller adds it to a scene.
std::shared_ptr<clsNebularLayer> Create(int nebularId, ChartTag tagType);
// The open screen and its planet map; null when there is none.
std::shared_ptr<clsNebularLayer> GetInstance();
std::shared_ptr<clsNebular> GetNebularInstance();

}  // namespace tormelix::CHART_NEBULAR_LAYER
