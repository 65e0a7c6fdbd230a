// One page of the chapter pager: a chapter's four nebulae on one track. A nebula's screen grows out of its button.
#pragma once

#include "screens/campaign/chart_nebular_layer.h"
#include "screens/common/guide_targets.h"

namespace tormelix::CHART_CHAPTER_WIDGET {

using NebularLayer = CHART_NEBULAR_LAYER::clsNebularLayer;

struct ProcessUpdate : CHART_NEBULAR_LAYER::BattleWin {
  CHART_CHAPTER_WIDGET::NebularLayer* NebularLayer;
};

// All are dispatched on the page. The second comes when the zoom has ended, and so not after a step from a neighbour.
inline constexpr EventType<NebularLayer*> EVENT_NEBULAR_OPENED{"EVENT_NEBULAR_OPENED"};
inline constexpr EventType<NebularLayer*> EVENT_NEBULAR_FULL_OPENED{"EVENT_NEBULAR_FULL_OPENED"};
inline constexpr EventType<NebularLayer*> EVENT_NEBULAR_REMOVED{"EVENT_NEBULAR_REMOVED"};
// A battle on its nebula screen has earned stars.
inline constexpr EventType<ProcessUpdate> EVENT_PROCESS_UPDATE{"EVENT_PROCESS_UPDATE"};

inline constexpr std::string_view REWARD_BOX_IMG = "publish/ui/paotu/box_1.png";
inline constexpr double kZoomSeconds = 0.15;

class clsChapterWidget : public UI_BASE::clsUIBase, public GUIDE_TARGETS::ChartChapter {
 public:
  clsChapterWidget(int chapterId, ChartTag tagType);

  // The nebulae not reached yet, which stand dimmed beside the others and take no touch: a guide's line about the
  // chapter speaks of them as well.
  void AddToSight(GUIDE_TARGETS::Sight& sight) const override;

  int GetChapterId() const { return chapterId_; }
  ChartTag GetTagType() const { return tagType_; }

  // Lights the nebulae that the progress has reached, and marks the one that holds it.
  void UpdateProgress(int progress);
  void SetNebularEnabledByNebularId(int nebularId, bool enabled);
  // Null for a nebula of another chapter.
  engine::Widget* GetNebularCBtnByNebularId(int nebularId) const;

  // The screen covers the running scene at once, and takes no touches yet. It is released with the page.
  NebularLayer& NewNebularLayer(int nebularId);
  void ScaleOpenNebular(NebularLayer& nebularLayer);
  void RemoveNebularLayer();

 private:
  void Init() override;
  void OnRelease() override;

  void config();
  void markReward(int nebularId);
  void markProgress(std::optional<int> nebularId);

  void onBtnClicked(int nebularId);
  void updateStepButtons();
  void stepTo(std::optional<int> nebularId);
  void onBattleWin(const CHART_NEBULAR_LAYER::BattleWin& win);
  void scaleClose();

  const int chapterId_;
  const ChartTag tagType_;
  std::optional<int> markedNebula_;
  std::shared_ptr<NebularLayer> nebularLayer_;
};

std::shared_ptr<clsChapterWidget> Create(int chapterId, ChartTag tagType);
// For the guide: the page that holds the button at that path, such as "map.btn_tianyingzuo"; null unless it is built.
std::shared_ptr<clsChapterWidget> GetInstanceByNebularUIName(std::string_view name);

}  // namespace tormelix::CHART_CHAPTER_WIDGET
