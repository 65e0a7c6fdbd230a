// The bubble that describes a skill while its icon is held.
#pragma once

#include "ui/ui_base.h"

namespace tormelix::ROLE {
class clsRole;
}

namespace tormelix::HERO_SKILL_TIPS {

enum class SkillKind {
  StarSkill,  // Described at the player's grade of it.
  RoleSkill,  // At the grade that the hero has of it.
};

// Anchored at its bottom left, and as high as its text needs. Releasing it takes it off the screen.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int SkillId = 0;
    SkillKind ShowType = SkillKind::StarSkill;
    // Null stands for a hero that the player lacks, whose skills are at grade 1.
    std::shared_ptr<ROLE::clsRole> Role = {};
  };

  explicit clsWidget(OCI oci) : clsUIBase({.jsonPath = "publish/ui_hero_skill_tips.json"}), skill_(std::move(oci)) {}

 private:
  void Init() override;
  void OnRelease() override;

  std::string describe() const;

  OCI skill_;
};

// The skill's description at that grade, with the hero's values where it reads them (none: without a hero).
std::string DescribeRoleSkill(int skillId, int grade, const ROLE::clsRole* role);

}  // namespace tormelix::HERO_SKILL_TIPS
