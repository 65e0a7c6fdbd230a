// The window of the player's base on the colony map: the income and its claim, the defence, the rules, and the log of
// what enemies did to the player's planets and base.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/save_data.h"
#include "core/timer.h"
#include "ui/ui_base.h"
#include "ui/window/window_base.h"

namespace tormelix::COLONY_UI {
class clsColonyUI;
}
namespace tormelix::IMAGE_TEXT {
class clsImageText;
}

namespace tormelix::COLONY_WINDOW {

// "5秒前", "3分钟前", "2小时前", "1天前".
std::string TimeAgoText(int64_t age);

void OpenRuleWindow();

class clsInfoListItem : public UI_BASE::clsUIBase {
 public:
  clsInfoListItem(std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI, ColonyInfoData infoData);

  void RefreshTimeDesc();

 private:
  void Init() override;
  void OnRelease() override;

  std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI_;
  ColonyInfoData infoData_;
  std::string description_;
};

class clsMainInfoWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsMainInfoWindow(std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI);

 private:
  void Init() override;
  void OnRelease() override;
  void beforeOpen() override;
  void afterClose() override;

  void buildLog();
  void refresh();
  void claim();

  std::shared_ptr<COLONY_UI::clsColonyUI> colonyUI_;
  std::vector<std::shared_ptr<clsInfoListItem>> infoItemList_;
  std::shared_ptr<IMAGE_TEXT::clsImageText> vipText_;
  TIMER::TimerKey refreshTimer_;
  bool claiming_ = false;
};

// Tells what a claim paid.
class clsRewardMsgWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRewardMsgWindow(int64_t gainGold);

 private:
  void Init() override;

  int64_t gainGold_;
};

}  // namespace tormelix::COLONY_WINDOW
