// Who dealt the damage of a battle: for each side its star skills and then its types of warrior, the strongest first.
#pragma once

#include <optional>

#include "battle/fight/battle_entity.h"
#include "battle/fight/battle_result.h"
#include "core/timer.h"
#include "ui/window/window_base.h"

namespace tormelix::BATTLE_DAMAGEINFO_WINDOW {

// One row. Its bar and its figure count up.
class clsDamageInfoViewWidget : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::string_view KeyString;  // "own" or "enemy".
    BATTLE_ENTITY::EntityType WidgetType;
    int Id;
    DamageInfo Info;
    double MaxDamage;  // What fills the bar.
  };

  explicit clsDamageInfoViewWidget(OCI oci);

 private:
  void Init() override;

  void addHead();
  void countUp();

  OCI oci_;
  TIMER::TimerKey timer_;
};

class clsDamageInfoViewWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsDamageInfoViewWindow(DamageInfoMap damageInfoMap);

 private:
  void Init() override;

  void addRows(std::string_view side, BATTLE_ENTITY::EntityType type, const std::map<int, DamageInfo>& entries);

  DamageInfoMap damageInfoMap_;
  double maxDamage_ = 1;
};

std::shared_ptr<clsDamageInfoViewWindow> Create(DamageInfoMap damageInfoMap);
void Open(DamageInfoMap damageInfoMap);

// Has a result window's button open the statistics; without any it is dimmed and takes no touches.
void WireButton(UI_BASE::clsUIBase& window, std::string_view path, const std::optional<DamageInfoMap>& damageInfoMap);

}  // namespace tormelix::BATTLE_DAMAGEINFO_WINDOW
