/*
 * Turns a unit's attributes into list rows. A row works out its texts in its constructor, so
 * FillStats can ask whether it shows before adding it, and StackFromTop then settles the list's
 * height and scrolling. The panel rebuilds the list on each Refresh.
 */
#include "screens/hero/info_tab.h"

#include <fmt/format.h>

#include "core/util.h"
#include "engine/widgets/scroll_view.h"
#include "player/role.h"

namespace tormelix::HERO_ROLE_INFO_TAB_WIDGET {

// A percent row with 0.25 of its own and 0.3 with equipment reads "25" and "+5", given enough
// precision.
std::optional<StatTexts> StatRowTexts(const StatsViewRow& row, double own, double withEquipment) {
  double value = own;
  double added = withEquipment - own;
  if (row.Condition && value == 0 && added == 0) return std::nullopt;
  // Taken before rounding, so a gain too small for the precision still shows, as "+0".
  const bool exactlyNothing = added == 0;
  if (row.Percent) {
    value *= 100;
    added *= 100;
  }
  value = UTIL::Round(value, row.Precision);
  added = UTIL::Round(added, row.Precision);
  StatTexts texts{.name = fmt::format("{}:", row.Name), .value = fmt::format("{:g}", value)};
  // Rounding can leave a minus zero, which reads as a loss.
  if (added == 0) added = 0;
  if (!exactlyNothing) texts.added = added >= 0 ? fmt::format("+{:g}", added) : fmt::format("{:g}", added);
  return texts;
}

clsStatsInfoWidget::clsStatsInfoWidget(const OCI& oci) : clsUIBase({.jsonPath = "publish/ui_hero_stats_info.json"}) {
  const Attribute key = oci.ViewData.Key;
  const double own = oci.Role.GetRawAttr(key).value_or(0);
  // Without an equipped value the hero's own stands in, which makes the added part zero.
  texts_ = StatRowTexts(oci.ViewData, own, oci.Role.GetAttr(key).value_or(own));
}

void clsStatsInfoWidget::Init() {
  if (!texts_) {
    PROTO::clsProto::Init();
    return;
  }
  clsUIBase::Init();
  SetLabelText("info_panel.name", texts_->name);
  SetLabelText("info_panel.value", texts_->value);
  SetVisible("info_panel.new_value", texts_->added.has_value());
  if (texts_->added) SetLabelText("info_panel.new_value", *texts_->added);
}

void StackFromTop(engine::ScrollView& list, const std::vector<std::shared_ptr<UI_BASE::clsUIBase>>& rows) {
  double height = 0;
  for (const auto& row : rows) height += row->GetSize().height;
  list.FitContent();
  // Scrolling is on only when the rows are taller than the list.
  list.SetScrollable(height > list.GetSize().height);
  list.JumpToPercent(0);
}

void FillStats(UI_BASE::clsUIBase& owner, std::string_view list, const ROLE::clsRole& unit, std::string textLayout) {
  std::vector<std::shared_ptr<UI_BASE::clsUIBase>> rows;
  const auto text = New<clsStatsText>(std::move(textLayout));
  text->SetText(unit.GetConfig().Desc);
  rows.push_back(owner.AddChildByPath(list, text));
  rows.push_back(owner.AddChildByPath(list, New<clsStatsConst>()));
  for (const auto& [order, row] : unit.GetStatsViewData()) {
    const auto widget = New<clsStatsInfoWidget>(clsStatsInfoWidget::OCI{.Role = unit, .ViewData = row});
    if (widget->GetShow()) {
      rows.push_back(owner.AddChildByPath(list, widget));
    } else {
      // Never added to the owner, so it is released here.
      widget->Release();
    }
  }
  StackFromTop(owner.Child<engine::ScrollView>(list), rows);
}

void clsWidget::Init() {
  clsTabPanel::Init();
  Refresh();
  armEntry(HERO_ROLE_WINDOW::ATTRIBUTE_TAB_ENTER);
}

void clsWidget::Refresh() {
  constexpr std::string_view kList = "panel.scrollview";
  // Emptied first, because FillStats only appends.
  RemoveChildByPath(kList);
  FillStats(*this, kList, *tab_.RoleObj, "publish/ui_hero_role_info_text.json");
}

}  // namespace tormelix::HERO_ROLE_INFO_TAB_WIDGET
