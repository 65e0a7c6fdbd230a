// The hero window's third tab, and the stats window: the description, then one row per attribute with the hero's own
// value and what its equipment adds.
#pragma once

#include "screens/hero/hero_role_window.h"

namespace tormelix::HERO_ROLE_INFO_TAB_WIDGET {

// One attribute row's texts; `added` is empty when the equipment adds exactly nothing.
struct StatTexts {
  std::string name;
  std::string value;
  std::optional<std::string> added;
};
// None for a row that the unit lacks and that hides itself then.
std::optional<StatTexts> StatRowTexts(const StatsViewRow& row, double own, double withEquipment);

class clsStatsText : public UI_BASE::clsUIBase {
 public:
  explicit clsStatsText(std::string jsonPath = "publish/ui_hero_role_info_text.json")
      : clsUIBase({.jsonPath = std::move(jsonPath)}) {}
  void SetText(std::string_view text) { SetLabelText("text", text); }
};

class clsStatsConst : public UI_BASE::clsUIBase {
 public:
  clsStatsConst() : clsUIBase({.jsonPath = "publish/ui_hero_stats_const.json"}) {}
};

// Loads its layout only when it shows.
class clsStatsInfoWidget : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    const ROLE::clsRole& Role;
    const StatsViewRow& ViewData;
  };

  explicit clsStatsInfoWidget(const OCI& oci);
  bool GetShow() const { return texts_.has_value(); }

 private:
  void Init() override;
  std::optional<StatTexts> texts_;
};

// Stacks the list's children from the top and makes it as tall as they are.
void StackFromTop(engine::ScrollView& list, const std::vector<std::shared_ptr<UI_BASE::clsUIBase>>& rows);
// Into the owner's list: the unit's description in a text row of that layout, the heading, and a row for each attribute
// that the unit shows.
void FillStats(UI_BASE::clsUIBase& owner, std::string_view list, const ROLE::clsRole& unit, std::string textLayout);

class clsWidget : public HERO_ROLE_WINDOW::clsTabPanel {
 public:
  explicit clsWidget(OCI oci) : clsTabPanel("publish/ui_hero_role_info.json", std::move(oci)) {}

  void Refresh() override;

 private:
  void Init() override;
};

}  // namespace tormelix::HERO_ROLE_INFO_TAB_WIDGET
