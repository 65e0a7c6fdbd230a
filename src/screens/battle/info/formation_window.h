// What the windows that show a team have in common: its two floors and, in some, its formation bonuses as buttons.
#pragma once

#include "battle/fight/zhenlie.h"
#include "content/camp.h"
#include "ui/window/window_base.h"

namespace tormelix::ROLE_GRID_TABLE {
class clsRoleGridTable;
}

namespace tormelix::ZHENLIE_WINDOW {

// Its layout has "panel.btn_close", a panel "panel.floors" of 616 by 336, and an information panel under "panel". For
// formation bonuses that holds "zhenlie_list", "zhenlie_none" and "zhenlie_desc_panel". A touch outside closes it.
class clsFormationWindow : public WINDOW_BASE::clsWindowBase {
 public:
  const RoleMap& GetRoleMap() const { return roleMap_; }
  // Lights, or darkens again, the cells that take part in a formation.
  void HighlightRelated(int zhenlieId, bool on);

 protected:
  enum class Listing { ActiveOnly, All };

  clsFormationWindow(std::string jsonPath, std::string_view infoPanel);

  void Init() override;
  void OnRelease() override;

  // The path of a child of the information panel.
  std::string InfoPath(std::string_view child) const { return fmt::format("panel.{}.{}", infoPanel_, child); }
  // The attackers are shown as bare icons, the defenders as heads.
  void ShowTeam(RoleMap roleMap, Camp camp);
  // The active formations come first, the best at the top; then the others, the easiest at the top.
  void ListFormations(Listing listing);
  // In the frame "head" of the information panel.
  void ShowPortrait(std::optional<int> headId);

 private:
  std::string infoPanel_;
  RoleMap roleMap_;
  std::map<Floor, std::shared_ptr<ROLE_GRID_TABLE::clsRoleGridTable>> tables_;
};

}  // namespace tormelix::ZHENLIE_WINDOW
