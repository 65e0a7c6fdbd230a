/*
 * Lays out the rows of a sweep's results and fills in their numbers. The shared base keeps the
 * reward and adds its items line by line, and each of the two kinds of row uses the resulting
 * height to fit its own layout. The lines are made in Init, so PlayAct has nothing to pop in
 * before that.
 */
#include "screens/battle/sweep/mop_up_rows.h"

#include "screens/common/item_float_desc_widget.h"

namespace tormelix {
namespace {

constexpr int kItemsPerRow = 10;

}  // namespace

SweepRow::SweepRow(std::string jsonPath, SweepRewardMap reward)
    : clsUIBase({.jsonPath = std::move(jsonPath)}), reward_(std::move(reward)) {}

double SweepRow::AddItemRows() {
  double height = 0;
  for (const ItemPairList& items : ITEM_FLOAT_DESC_WIDGET::ItemMapToItem2DimList(reward_.ItemMap, kItemsPerRow)) {
    const auto row = AddChildByPath("reward", ITEM_FLOAT_DESC_WIDGET::Create2());
    row->AddItems(items);
    height += row->GetSize().height;
    itemRows_.push_back(row);
  }
  return height;
}

void SweepRow::PlayAct() {
  for (const auto& row : itemRows_) row->PlayAct();
}

namespace MOP_UP_REWARD_PANEL {

clsWidget::clsWidget(int mopIdx, SweepRewardMap reward)
    : SweepRow("publish/ui_paotu_sweep_list.json", std::move(reward)), mopIdx_(mopIdx) {}

void clsWidget::Init() {
  SweepRow::Init();
  SetLabelText("title", "第{}次扫荡", mopIdx_);
  // The label drops the fraction, so 12.9 reads +12, while GetExp still gives 12.9 to whoever adds
  // the runs up.
  SetLabelText("exp", "+{}", static_cast<int64_t>(GetExp()));
  SetLabelText("money", "+{}", GetMoney());

  const double height = AddItemRows();
  SetVisible("text_none", height == 0);
  // The row keeps its size, so a second line of items makes both smaller.
  engine::Widget& area = Child("reward");
  if (height > area.GetSize().height) area.SetScale(area.GetSize().height / height);
}

std::shared_ptr<clsWidget> Create(int mopUpIdx, double exp, int64_t money, ItemCounts itemMap) {
  return New<clsWidget>(mopUpIdx, SweepRewardMap{.ItemMap = std::move(itemMap), .Exp = exp, .Money = money});
}

}  // namespace MOP_UP_REWARD_PANEL

namespace MOP_UP_EX_REWARD_PANEL {

clsWidget::clsWidget(ItemCounts itemMap)
    : SweepRow("publish/ui_paotu_sweep_end.json", {.ItemMap = std::move(itemMap)}) {}

void clsWidget::Init() {
  SweepRow::Init();
  engine::Widget& area = Child("reward");
  // Items 250 high in an area of 100 add 150 to both the area and the whole row. The growth is
  // negative when the items need less.
  const double growth = AddItemRows() - area.GetSize().height;
  for (engine::Widget* widget : {&area, &Child("")}) {
    UI_BASE::AddHeight(*widget, growth);
  }
}

std::shared_ptr<clsWidget> Create(ItemCounts itemMap) { return New<clsWidget>(std::move(itemMap)); }

}  // namespace MOP_UP_EX_REWARD_PANEL
}  // namespace tormelix
