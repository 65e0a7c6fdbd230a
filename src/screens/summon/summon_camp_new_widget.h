// A unit's card in the summon camp, in one of three states that only move forward: locked while its fragments are
// gathered, ready to be unlocked, and owned. It follows its fragments and its unit, and tells its page when it changes
// group. Also the unit's head icon, which the catalogue uses too.
#pragma once

#include <optional>

#include "content/tables/role_table.h"
#include "screens/summon/summon_camp_list.h"

namespace tormelix::ROLE {
class clsRole;
}
namespace tormelix::ARMATURE {
class clsArmature;
}
namespace tormelix::SUMMON_TAB_ROLE {
class clsSummonTabRole;
struct RoleRecord;
}  // namespace tormelix::SUMMON_TAB_ROLE

namespace tormelix::SUMMON_CAMP_NEW_WIDGET {

// The head icon: never takes touches.
class clsSoldierInfoPanel : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::string iconPath;
    std::optional<int> quality;
    std::optional<int> star;
  };

  explicit clsSoldierInfoPanel(OCI oci)
      : clsUIBase({.jsonPath = "publish/soldier_info_panel.json"}), oci_(std::move(oci)) {}

 private:
  void Init() override;

  OCI oci_;
};

// With an owned unit its quality frame and star; without, the frame of quality 1 and no star.
std::shared_ptr<clsSoldierInfoPanel> CreateSoldierInfoPanel(const RoleRow& roleData, const ROLE::clsRole* roleObj);
// Frame and star only when both are given; no thumbnail without an icon path.
std::shared_ptr<clsSoldierInfoPanel> CreateSoldierInfoPanelEx(std::string iconPath, std::optional<int> quality,
                                                              std::optional<int> star);

// A card's group, as the summon camp's pages name it to move a card between their lists.
enum class CardType { Summoned, Unsummoned, Synthetic };
std::string_view NameOf(CardType type);
// "synthetic", "summoned" or "unsummoned"; anything else fails with "dataTransition error".
CardType CardTypeOf(std::string_view name);

class clsSummonCampNewWidget : public SUMMON_CAMP_LIST_WIDGET::clsCampCard {
 public:
  struct OCI {
    SUMMON_TAB_ROLE::clsSummonTabRole* Parent = nullptr;
    CardType Type = CardType::Unsummoned;
    std::shared_ptr<SUMMON_TAB_ROLE::RoleRecord> RoleInfo;
  };

  explicit clsSummonCampNewWidget(OCI oci);

  CardType GetType() const { return type_; }
  const SUMMON_TAB_ROLE::RoleRecord& GetRoleInfo() const { return *record_; }
  void SendNewBieMessage() override;
  void RefreshEquip() override;
  void Show() override;
  void Hide() override;

 private:
  void Init() override;
  void OnRelease() override;

  void initialise();
  void initCommon();
  void initSummoned();
  void initUnsummoned();
  void initSynthetic();
  void drawHead();
  void drawFragments();
  void listenToFragments(bool onlyCount);
  void onFragmentsChanged();
  void onTap();
  void askToUnlock();
  void onUnitCreated(const std::shared_ptr<ROLE::clsRole>& role);
  void showRedDot(bool active);

  SUMMON_TAB_ROLE::clsSummonTabRole* parent_;
  CardType type_;
  std::shared_ptr<SUMMON_TAB_ROLE::RoleRecord> record_;
  EVENT::ListenerRef fragmentListener_;
  EVENT::ListenerRef unitListener_;
  EVENT::ListenerRef createdListener_;
  std::shared_ptr<ARMATURE::clsArmature> readyEffect_;
  bool announced_ = false;
};

}  // namespace tormelix::SUMMON_CAMP_NEW_WIDGET
