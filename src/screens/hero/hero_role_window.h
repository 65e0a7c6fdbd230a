// The hero window: one of the player's heroes with its model, figures, experience and fragment bars, and the tabs in
// which it grows (equipment, skills, attributes). The arrows walk the summon camp's list within its race filter.
#pragma once

#include <optional>

#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"
#include "core/hook_types.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "ui/widget/loading_bar.h"
#include "ui/widget/tab.h"
#include "ui/window/window_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::HERO_ROLE_WINDOW {

// On the window, each time the panel of that tab enters the scene (the equipment's and the skills' in hero_window.h).
inline constexpr EventType<> ATTRIBUTE_TAB_ENTER{"HERO_ROLE_WINDOW.ATTRIBUTE_TAB_ENTER"};

// One text for each attribute of a piece just put on, which the window floats over the model.
inline constexpr HOOK::Hook<std::string> EquipInfoTips{"EquipInfoTips"};

// Where a control is on the screen, for the guide's pointer.
struct WidgetRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

class clsWindow;

// The panel of one tab. It lives while its tab is focused, and is made again for every hero that is walked to.
class clsTabPanel : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    clsWindow* Parent = nullptr;
    int RoleId = 0;
    const RoleRow* RoleData = nullptr;
    std::shared_ptr<ROLE::clsRole> RoleObj;
  };

  clsTabPanel(std::string jsonPath, OCI oci) : clsUIBase({.jsonPath = std::move(jsonPath)}), tab_(std::move(oci)) {}

  // After every change of the hero.
  virtual void Refresh() {}
  // The locators' controls; null where the panel has none.
  virtual engine::Node* getItemWidgetByEquipPos(int /*equipPos*/) { return nullptr; }
  virtual engine::Node* getEvolveBtn() { return nullptr; }
  virtual engine::Node* getItemWidgetBySkillId(int /*skillId*/) { return nullptr; }

 protected:
  // Dispatches the event on the window each time the panel enters the scene.
  void armEntry(EventType<> type);

  OCI tab_;
};

class clsWindow : public WINDOW_BASE::clsWindowBase,
                  public ROLE_DETAIL_WINDOW::Window,
                  public GUIDE_TARGETS::HeroWindow {
 public:
  struct OCI {
    SummonRoleInfo roleInfo;
    std::shared_ptr<const WalkList> summonedRoles;
    RoleFilter roleFilter;
    FEATURES::BackCb onClose;
  };

  explicit clsWindow(OCI oci);

  const SummonRoleInfo& GetShown() const { return shown_; }
  clsTabPanel* GetCurrentPanel() const { return panel_.get(); }
  std::string_view GetFocusedTab() const;
  void SelectTab(std::string_view name);
  void ShowPrevious() { walk(-1); }
  void ShowNext() { walk(+1); }

  // Each is absent while the tab that holds the control is not showing.
  std::optional<WidgetRect> GetWidgetWorldPositionAndRectByEquipPos(int equipPos) const;
  std::optional<WidgetRect> GetWidgetWorldPositionAndRectByEquipPos(std::string_view equipPos) const;
  std::optional<WidgetRect> GetWidgetWorldPositionAndRectByEvolveBtn() const;
  std::optional<WidgetRect> GetWidgetWorldPositionAndRectBySkillId(int skillId) const;

  std::optional<engine::Rect> FindEquipSlot(int slot) const override;
  std::optional<engine::Rect> FindSkill(int skillId) const override;
  std::optional<engine::Rect> FindEvolveButton() const override;

  std::shared_ptr<EQUIPMENT::clsEquipment> CheckEquip(int slot) const override;
  UI_BASE::clsUIBase& GetScreen() override { return *this; }

 protected:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;
  void afterClose() override;

 private:
  void showHero(const SummonRoleInfo& info, bool first);
  void dropHero();
  void addModel();
  void playSkillAnimation();
  void showName();
  void showFigures();
  void showCombat();
  void showStars();
  void refreshFragmentBar();
  void onStarup();
  void onRoleUpdate(std::string_view key, std::optional<int64_t> from);
  void walk(int step);
  void makeTabs();
  void activateTab(std::string_view name);
  void dropPanel();
  void makePanel(std::string_view name);
  void showEquipTip(const std::string& text);
  void removeStarEffect();

  OCI oci_;
  SummonRoleInfo shown_;
  std::shared_ptr<ARMATURE::clsArmature> model_;
  std::shared_ptr<ARMATURE::clsArmature> starEffect_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> expBar_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> fragmentBar_;
  std::shared_ptr<TAB::clsTabController> tabs_;
  std::shared_ptr<clsTabPanel> panel_;
  std::string focused_;
  std::vector<EVENT::ListenerRef> heroListeners_;
  EVENT::ListenerRef fragmentListener_;
  int64_t shownExp_ = 0;
};

std::shared_ptr<clsWindow> Open(SummonRoleInfo roleInfo, std::shared_ptr<const WalkList> summonedRoles,
                                RoleFilter roleFilter = {}, FEATURES::BackCb onClose = {});
// Null for a type without a row.
const RoleRow* GetRoleInfo(int typeId);
const SkillRow* GetSkillInfo(int typeId);

// Registers the features of the hero screens.
void Init();

}  // namespace tormelix::HERO_ROLE_WINDOW
