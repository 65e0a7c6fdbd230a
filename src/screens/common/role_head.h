// A hero's picture with its level, stars and quality frame, and a row of them to choose from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/ui_base.h"

namespace tormelix {
struct RoleRank;
}
namespace tormelix::ROLE {
class clsRole;
}

namespace tormelix::ROLE_HEAD {

// Added together, they say what a head shows.
inline constexpr int HEAD_LEVEL = 1;
inline constexpr int HEAD_STAR = 2;
inline constexpr int HEAD_QUALITY = 4;

using TapCb = std::function<void(int typeId)>;

// 96 square, anchored at its bottom left. It is released with its node.
class clsRoleHead : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int TypeId = 0;
    // Whichever is absent is that of the player's own hero.
    std::optional<int> Level = {};
    std::optional<int> Star = {};
    std::optional<int> Quality = {};
    // The width to which it is scaled.
    std::optional<double> scale = {};
    int ShowType = HEAD_LEVEL + HEAD_STAR + HEAD_QUALITY;
    // The head swallows no touch, so a list under it still scrolls.
    TapCb callback = {};
    // The role's icon in place of its thumbnail.
    bool IsIcon = false;
    // `TypeId` is a star skill's.
    bool IsStarSkill = false;
  };

  explicit clsRoleHead(OCI oci);

  int GetTypeId() const { return oci_.TypeId; }
  std::string GetIconPath() const;
  // Each also shows what ShowType left out.
  void SetLevel(int level);
  void SetStar(int star);
  void SetQuality(int quality);
  // From now on it follows the experience and the level of the player's hero, with an effect for each gain.
  void SetEventListener();
  // The level stays large enough to read.
  void SetScale(double scale);
  // Mirrors the picture alone, so that the level stays readable.
  void SetMirrored(bool mirrored);

 private:
  void Init() override;
  void OnRelease() override;

  void listenForTaps();
  void playEffect(std::string_view armatureName);

  OCI oci_;
  bool tapCancelled_ = false;
};

// Up to six heads, 696 by 112.
class clsRoleHeadTable : public UI_BASE::clsUIBase {
 public:
  clsRoleHeadTable() : clsUIBase({.jsonPath = "publish/ui_enchantment_hero_table.json"}) {}

  double GetHeight() const { return GetSize().height; }
};

std::shared_ptr<clsRoleHead> Create(clsRoleHead::OCI oci);
// With its icon.
std::shared_ptr<clsRoleHead> CreateByRole(const ROLE::clsRole& role);
std::shared_ptr<clsRoleHead> CreateByRole(int typeId, const RoleRank& rank);
std::shared_ptr<clsRoleHeadTable> CreateRoleHeadTable(const std::vector<std::shared_ptr<ROLE::clsRole>>& heroList,
                                                      const TapCb& callback);

}  // namespace tormelix::ROLE_HEAD
