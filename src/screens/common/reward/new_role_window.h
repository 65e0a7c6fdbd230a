// Reveals a unit that the player has just obtained: with its description and skills, or, for one that was owned
// already, with the fragments that it turns into. It cannot be closed before the reveal has ended.
#pragma once

#include "content/char_kind.h"
#include "ui/window/window_base.h"

namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::NEW_ROLE_WINDOW {

// On the player, when the window has closed.
inline constexpr EventType<> LOTTERY_GOLD_FINISHED{"LOTTERY_GOLD_FINISHED"};

class clsNewRoleWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int RoleTypeId = 0;
    // The item type id and the count of the fragments.
    std::optional<std::pair<int, int>> ReplaceItemData = {};
    // Runs after the window has closed.
    std::function<void()> Callback = {};
  };

  explicit clsNewRoleWindow(OCI oci);

 private:
  void Init() override;
  void OnRelease() override;

  void addModel();
  void onRevealed();
  void showConversion();
  void showDescription();
  void showSkill(const std::string& slot, int skillId);
  void showCloseButton();
  void onClose();

  OCI hero_;
  std::shared_ptr<ARMATURE::clsArmature> model_;
  std::shared_ptr<ARMATURE::clsArmature> effect_;
};

// The scale at which a figure suits its holder.
double FitScale(engine::Size figure, engine::Size holder);

// Empty for a unit that is no hero and has no race, and for a floor other than ground and air.
std::string GetTypeIconByTypeAndRace(CharKind type, Race race);
std::string GetAirGroundIconByType(Floor type);
// Shows the mark at the path, or hides it where there is none.
void ShowMark(UI_BASE::clsUIBase& owner, std::string_view path, const std::string& icon);
std::string GetVolumeIconByCapacity(int width, int height);
std::string GetStarIconByStar(int star);

}  // namespace tormelix::NEW_ROLE_WINDOW
