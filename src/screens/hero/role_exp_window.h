// Feeding experience items to a hero by press and hold. Every use shows at once on the client; closing the window
// hands in everything used in one request.
#pragma once

#include <map>
#include <optional>

#include "content/requirement.h"

#include "ui/widget/loading_bar.h"
#include "ui/window/window_base.h"

namespace tormelix::ROLE {
class clsRole;
}
namespace tormelix::ITEM_WINDOW {
class clsItemGrid;
}

namespace tormelix::ROLE_EXP_WINDOW {

// One kind's slot: its cell, and the experience of one item.
class clsRoleExpItemPanel : public UI_BASE::clsUIBase {
 public:
  clsRoleExpItemPanel() : clsUIBase({.jsonPath = "publish/ui_hero_use_item.json"}) {}
};

class clsRoleExp : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRoleExp(std::shared_ptr<ROLE::clsRole> role);

  // What has been used since the window opened; absent before the first use.
  const std::optional<ItemCounts>& GetUsed() const { return used_; }
  int GetStep() const { return step_; }

  void loadData();
  void updateExpBar();
  void playExpBar(double from, double to);
  void useItem();
  void removeAllTimer();

 protected:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;
  void beforeClose() override;

 private:
  struct Kind {
    int typeId = 0;
    int effect = 0;
    int left = 0;
    int used = 0;
    bool retired = false;
    std::shared_ptr<ITEM_WINDOW::clsItemGrid> cell;
  };

  void use(Kind& kind, int count);
  void onPress(Kind& kind);
  void onRelease(Kind& kind, bool ended);

  std::shared_ptr<ROLE::clsRole> role_;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> bar_;
  std::map<int, Kind> kinds_;
  std::optional<int> held_;
  int step_ = 1;
  std::optional<ItemCounts> used_;
  TIMER::TimerKey pressTimer_;
  TIMER::TimerKey repeatTimer_;
  int64_t shownExp_ = 0;
  int startLevel_ = 1;
  int64_t startExp_ = 0;
  bool committed_ = false;
};

std::shared_ptr<clsRoleExp> Create(std::shared_ptr<ROLE::clsRole> role, clsObject* parentWindow = nullptr);
std::shared_ptr<clsRoleExp> Open(std::shared_ptr<ROLE::clsRole> role, clsObject* parentWindow = nullptr);

}  // namespace tormelix::ROLE_EXP_WINDOW
