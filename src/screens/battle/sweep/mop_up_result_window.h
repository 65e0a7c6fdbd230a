// What a sweep has brought, revealed run by run. The panel also adds the rewards up, and lets the player sweep again.
//
//   const auto panel = MOP_UP_RESULT_WINDOW::CreateMopUpPanel(title, reply.rewardList, reply.rewardExMap, ...);
//   panel->Open();
//   panel->StartToScroll();
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "content/messages/chart_task.h"
#include "content/tables/item_table.h"
#include "core/timer.h"
#include "screens/battle/sweep/mop_up_rows.h"
#include "screens/common/item_float_desc_widget.h"
#include "ui/window/loading_mask.h"

namespace tormelix::MOP_UP_RESULT_WINDOW {

inline constexpr int MOPUP_TICKET_ITEMTYPE = kSweepCardItemId;
using ITEM_FLOAT_DESC_WIDGET::TAG_FLOAT_DESC;
using msg::chart_task::MOPUP_ONCE;
using msg::chart_task::MOPUP_REP;

struct SweepResults {
  std::vector<SweepRewardMap> RewardMapList;
  ItemCounts ExItemMap;
};

// The list of rows, and its reveal.
class SweepResultWindow : public WINDOW_BASE::clsWindowBase {
 public:
  void UpdateTitle(std::string_view title) { SetLabelText("panel.title", title); }
  // The screen takes no touches until every row has been revealed.
  void StartToScroll();

 protected:
  explicit SweepResultWindow(std::string_view listPath);

  void Init() override;
  void OnRelease() override;

  // In place of those that are showing.
  void ShowRows(const SweepResults& results);
  virtual void Conceal(SweepRow& row) = 0;
  virtual void Reveal(SweepRow& row) = 0;

 private:
  void revealNext();
  void endReveal();

  std::string_view listPath_;
  std::vector<std::shared_ptr<SweepRow>> rows_;
  size_t revealed_ = 0;
  TIMER::TimerKey revealTimer_;
  std::shared_ptr<LOADING_MASK_WINDOW::clsLoadingMask> lock_;
};

// The rows alone.
class clsWindow : public SweepResultWindow {
 public:
  explicit clsWindow(SweepResults results) : SweepResultWindow("panel.scrollview"), results_(std::move(results)) {}

 private:
  void Init() override;
  void Conceal(SweepRow& row) override { row.SetVisible(false); }
  void Reveal(SweepRow& row) override { row.SetVisible(true); }

  SweepResults results_;
};

// The item that the player came for, and how many are wanted.
struct MainItem {
  int item = 0;
  int num = 0;
};

class clsMopUpPanel : public SweepResultWindow {
 public:
  struct OCI {
    SweepResults Results;
    int PlanetId;
    ChartTag TagType;
    int Energy;  // Of one run.
  };

  explicit clsMopUpPanel(OCI oci) : SweepResultWindow("panel.sweep_list.scrollview"), oci_(std::move(oci)) {}

  // Before the reveal. Also shows the return button, which closes the panel and then runs `cb`.
  void SetMainItem(MainItem mainItem, std::function<void()> cb);

 private:
  using Cell = ITEM_FLOAT_DESC_WIDGET::clsItemGrid;

  void Init() override;
  void OnRelease() override;
  void Conceal(SweepRow& row) override;
  void Reveal(SweepRow& row) override;

  void update();
  void showHoldings();
  // The planet's remaining tries on the Ace track, which the panel cannot be filled without.
  int requireLeftCnt() const;
  void showLeftCnt(int leftCnt);
  void onSweep(msg::chart_task::MopUpType type);
  void onSwept(const msg::chart_task::SendMopUp::Reply& reply, int runs);

  void updateTotalReward(double exp, int64_t money, const ItemCounts& itemMap);
  Cell& addCell(int itemType, int amount);
  void offerTip(Cell& cell);

  OCI oci_;
  int leftCnt_ = 0;  // The runs of a repeated sweep.
  // The totals of all that has been revealed since the panel opened.
  double exp_ = 0;
  int64_t money_ = 0;
  std::map<int, std::shared_ptr<Cell>> itemGridMap_;
  std::optional<MainItem> mainItem_;
  std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsFloatDescWidget> tip_;
  ObjectId hoverObjId_ = 0;
};

// Here `userExp` is one run's share of the player's experience.
SweepRewardMap RewardDataToRewardMap(const TypedRewardMap& rewardData, double userExp);
SweepResults ResultsOf(const std::vector<TypedRewardMap>& rewardDataList, const TypedRewardMap& exRewardDataMap,
                       double userExp);
std::shared_ptr<clsMopUpPanel> CreateMopUpPanel(std::string_view title,
                                                const std::vector<TypedRewardMap>& rewardDataList,
                                                const TypedRewardMap& exRewardDataMap, double userExp, int planetId,
                                                ChartTag tagType, int energyConsume);
std::shared_ptr<clsWindow> Create(std::string_view title, const std::vector<TypedRewardMap>& rewardDataList,
                                  const TypedRewardMap& exRewardDataMap, double userExp);

}  // namespace tormelix::MOP_UP_RESULT_WINDOW
