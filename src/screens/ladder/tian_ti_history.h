// The ladder's battle record: the player's recent attacks and defences, newest first.
#pragma once

#include "content/messages/tian_ti.h"
#include "ui/window/window_base.h"

namespace tormelix::IMAGE_TEXT {
class clsImageText;
}

namespace tormelix::TIAN_TI_HISTORY {

inline constexpr int STATE_WIN = 1;
inline constexpr int STATE_LOSE = 2;

// One battle.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  clsWidget() : clsUIBase({.jsonPath = "publish/ui_tianti_history_list.json"}) {}

  void SetName(const std::string& name);
  void SetIcon(int headId);
  void SetLevel(int level);
  void SetVipLevel(int vipLevel);
  void SetIsEnemyAttacker(bool isEnemyAttacker);
  void SetLevelUp(int levelUp);
  void SetTime(int64_t time);

 private:
  void OnRelease() override;

  bool isEnemyAttacker_ = false;
  std::shared_ptr<IMAGE_TEXT::clsImageText> vipNumber_;
};

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow();

  void Fill(std::vector<msg::tian_ti::BattleRecord> records);

 private:
  void Init() override;
};

// "3天以前": the age in its largest unit.
std::string AgeText(int64_t seconds);

std::shared_ptr<clsWindow> Create();
std::shared_ptr<clsWidget> CreateWidget();
// Opens the window at once, and fills it when the record arrives.
void Open();

}  // namespace tormelix::TIAN_TI_HISTORY
