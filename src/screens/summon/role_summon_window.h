// A second summon window beside the camp: five tabs of hand-laid slots, four of units and one of star skills. No
// screen opens it; the guide's locators reach into it.
#pragma once

#include <map>

#include "screens/common/guide_targets.h"
#include "ui/window/window_base.h"

namespace tormelix::TAB {
class clsTabController;
}
namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::ROLE_SUMMON_WINDOW {

// A unit slot: its picture, and what can be done with the unit now.
class clsRoleButton : public UI_BASE::clsUIBase {
 public:
  clsRoleButton(int roleTypeId, std::function<void()> refreshPage);

  int GetRoleTypeId() const { return roleTypeId_; }
  void Refresh();

 private:
  void OnRelease() override;
  void wireTap();
  void onTap();
  void unlock();

  int roleTypeId_;
  std::function<void()> refreshPage_;
  bool known_ = false;
  engine::Vec2 lastTouch_;
  bool tapHolds_ = false;
  EVENT::ListenerRef fragmentListener_;
  EVENT::ListenerRef createdListener_;
  std::shared_ptr<ARMATURE::clsArmature> readyEffect_;
};

// A star-skill slot, keyed "x" and the id less 50000.
class clsStarButton : public UI_BASE::clsUIBase {
 public:
  clsStarButton(std::string starType, std::function<void()> refreshPage);

  int GetStarSkillTypeId() const { return starSkillTypeId_; }
  void Refresh();
  void SetAddSkillEnable(bool enable);

 private:
  void OnRelease() override;
  void onTap();
  void onUpgrade();

  std::string starType_;
  int starSkillTypeId_;
  std::function<void()> refreshPage_;
  bool listening_ = false;
  EVENT::ListenerRef fragmentListener_;
  std::shared_ptr<ARMATURE::clsArmature> readyEffect_;
  std::shared_ptr<ARMATURE::clsArmature> levelUp_;
};

// A tab's page: a card for every slot of its rows.
class clsSummonPanel : public UI_BASE::clsUIBase {
 public:
  clsSummonPanel(std::string layout, int rows) : clsUIBase({.jsonPath = std::move(layout)}), rows_(rows) {}

  bool IsCProtoRetain() const override { return true; }
  // Refreshes every card.
  void Update();
  // The size of a slot, or none.
  std::optional<engine::Size> GetSlotSize(std::string_view row, std::string_view slot) const;

 protected:
  void Init() override;
  virtual std::shared_ptr<UI_BASE::clsUIBase> makeCard(const std::string& key) = 0;
  virtual void refreshCard(UI_BASE::clsUIBase& card) = 0;
  UI_BASE::clsUIBase* cardAt(std::string_view row, std::string_view slot) const;

 private:
  int rows_;
  std::map<std::string, std::shared_ptr<UI_BASE::clsUIBase>, std::less<>> cards_;  // By "gd_1.btn_1101".
};

class clsRolePanel : public clsSummonPanel {
 public:
  using clsSummonPanel::clsSummonPanel;

  // The quality frame of the card in "btn_1101" of "gd_1".
  std::optional<engine::Size> GetRoleButtonSizeHero() const;
  std::optional<engine::Size> GetRoleButtonSizeRen(std::string_view row = "gd_1",
                                                   std::string_view slot = "btn_2102") const {
    return GetSlotSize(row, slot);
  }

 private:
  std::shared_ptr<UI_BASE::clsUIBase> makeCard(const std::string& key) override;
  void refreshCard(UI_BASE::clsUIBase& card) override;
};

class clsStarPanel : public clsSummonPanel {
 public:
  using clsSummonPanel::clsSummonPanel;

  // The upgrade button of "btn_x1012" in "gd_1".
  void SetAddSkillEnable(bool enable);

 private:
  std::shared_ptr<UI_BASE::clsUIBase> makeCard(const std::string& key) override;
  void refreshCard(UI_BASE::clsUIBase& card) override;
};

class clsRoleSummonWindow : public WINDOW_BASE::clsWindowBase,
                            public InstanceRecord<clsRoleSummonWindow>,
                            public GUIDE_TARGETS::SummonWindow {
 public:
  explicit clsRoleSummonWindow(int tabId);

  // The page of a tab that has been shown, or null.
  clsSummonPanel* getRolePanel(int tabId) const;
  void setAddSkillEnable(int tabId = kStarSkillTab, bool enable = false) override;
  UI_BASE::clsUIBase* GetTabPage(int tabId) const override { return getRolePanel(tabId); }
  std::optional<engine::Size> GetRoleButtonSizeRen(
      std::optional<std::pair<std::string_view, std::string_view>> rowAndSlot = {}) const override;
  std::optional<engine::Size> GetRoleButtonSizeHero() const override;
  std::optional<engine::Size> GetLessonButtonSizeRen(std::string_view path) const override;

 private:
  void Init() override;
  void OnRelease() override;

  void onTabActive(int tabId);
  void onTabInactive(int tabId);
  void showTechPoints();

  int firstTab_;
  std::shared_ptr<TAB::clsTabController> controller_;
  // This window's own pages: a later window builds its pages afresh.
  std::map<int, std::shared_ptr<clsSummonPanel>> tabOutside_;
  EVENT::ListenerRef techPointListener_;
};

// Any tab but 1 to 5 opens on tab 1.
std::shared_ptr<clsRoleSummonWindow> Create(int tabId = 1);
std::shared_ptr<clsRoleSummonWindow> Open(int tabId = 1);
std::shared_ptr<clsRoleSummonWindow> GetInstance();

}  // namespace tormelix::ROLE_SUMMON_WINDOW
