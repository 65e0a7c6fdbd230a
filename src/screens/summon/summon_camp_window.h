// The summon camp: every unit and star skill of the game, on a scene of its own over the one that opened it, in three
// tabs that share one list. The pages fill that list in rows of two cards, `scrollItemLength` high, and put a bar
// `separateBarLength` high above the group of what is still locked.
#pragma once

#include <optional>

#include "screens/common/guide_targets.h"
#include "ui/window/window_base.h"

namespace tormelix::TAB {
class clsTab;
class clsTabController;
}  // namespace tormelix::TAB
namespace tormelix::AUTO_SCROLL_BG {
class clsAutoScrollBg;
}

namespace tormelix::SUMMON_CAMP_WINDOW {

inline constexpr double scrollItemLength = 140;
inline constexpr double separateBarLength = 64;

// The shared parts of the layout.
inline constexpr std::string_view kScrollView = "panel.set_info.scrollview";
inline constexpr std::string_view kRacePanel = GUIDE_TARGETS::SummonCamp::kRacePanel;
inline constexpr std::string_view kRaceMapPanel = "panel.set_info.race_map_panel";
inline constexpr std::string_view kTechPointPanel = "panel.set_info.techpoint_panel";

class clsSummonCampWindow;

// What a tab shows. It is made when its tab becomes active and released when the tab is left.
class clsCampPage : public PROTO::clsProto {
 public:
  clsCampPage(clsSummonCampWindow& parent, TAB::clsTab& tab) : parent_(parent), tab_(tab) {}

  clsSummonCampWindow& GetParent() const { return parent_; }
  TAB::clsTab& GetTab() const { return tab_; }

  virtual void TabActive() = 0;
  virtual void TabInactive() {}
  // The world rectangle of a card of this page, if it has one.
  virtual std::optional<engine::Rect> RectOfRole(int /*roleId*/) const { return std::nullopt; }
  virtual std::optional<engine::Rect> RectOfStarSkill(int /*starSkillId*/) const { return std::nullopt; }
  virtual void SelectTabByName(std::string_view /*subTabName*/) {}

 private:
  clsSummonCampWindow& parent_;
  TAB::clsTab& tab_;
};

class clsSummonCampWindow : public WINDOW_BASE::clsWindowBase,
                            public InstanceRecord<clsSummonCampWindow>,
                            public GUIDE_TARGETS::SummonCamp {
 public:
  struct OCI {
    std::string TabName = "role";
    std::string SubTabName = "all";
  };

  explicit clsSummonCampWindow(OCI oci);

  // Throws "tab=... not found" for a name that is not "role", "starskill" or "map".
  void SelectTab(std::string_view tabName = "role", std::string_view subTabName = "all");
  // The bottom left corner of the card, in the world, and its size; none unless the tab's page has the card.
  std::optional<engine::Rect> GetWidgetWorldPositionAndRectByRoleId(int roleId) const;
  std::optional<engine::Rect> GetWidgetWorldPositionAndRectByStarSkillId(int starSkillId) const;
  clsCampPage* GetCurrentPage() const { return current_.get(); }
  std::optional<engine::Rect> FindRoleCard(int roleId) const override {
    return GetWidgetWorldPositionAndRectByRoleId(roleId);
  }
  std::optional<engine::Rect> FindStarSkillCard(int starSkillId) const override {
    return GetWidgetWorldPositionAndRectByStarSkillId(starSkillId);
  }
  bool IsOutOfView(const engine::Rect& card) const override;

  // What the palette of the heads-up display was before the camp opened.
  void SetSavedPalette(bool enabled) { savedPalette_ = enabled; }
  void SetBackground(std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> background);

  // The panel beside the list that a tab shows: the other two are hidden, and a hidden filter panel takes no touch.
  enum class SidePanel { kRace, kRaceMap, kTechPoint };
  void ShowSidePanel(SidePanel shown);

 private:
  struct Tab {
    std::string name;
    std::shared_ptr<TAB::clsTab> tab;
    std::shared_ptr<clsCampPage> page;
  };

  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void addTab(std::string name, std::string_view button);
  void onTabActive(Tab& tab);
  void dropPage(Tab& tab);
  void onClose();

  OCI oci_;
  bool savedPalette_ = false;
  std::shared_ptr<TAB::clsTabController> controller_;
  std::vector<Tab> tabs_;
  std::shared_ptr<clsCampPage> current_;
  std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> background_;
};

// Pushes the camp's scene and makes the camp on it, not yet open.
std::shared_ptr<clsSummonCampWindow> Create(std::string tabName = "role", std::string subTabName = "all");
std::shared_ptr<clsSummonCampWindow> Open(std::string tabName = "role", std::string subTabName = "all");
// Null when no camp is open.
std::shared_ptr<clsSummonCampWindow> GetInstance();

// Registers the camp behind the heads-up display's hero button and the other ways in.
void Init();

}  // namespace tormelix::SUMMON_CAMP_WINDOW
