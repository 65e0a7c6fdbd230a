// The hero window's second tab: four skills with their grades and prices, the skill points with the countdown to the
// next, and the way to buy more.
#pragma once

#include "screens/hero/hero_role_window.h"

namespace tormelix::HERO_SKILL_TIPS {
class clsWidget;
}

namespace tormelix::HERO_ROLE_SKILL_TAB_WIDGET {

// The countdown's text for a number of seconds: "(04:59)"; minutes wrap at an hour.
std::string FormatCountDown(int seconds);

class clsWidget : public HERO_ROLE_WINDOW::clsTabPanel {
 public:
  explicit clsWidget(OCI oci) : clsTabPanel("publish/ui_hero_role_skill.json", std::move(oci)) {}

  void Refresh() override;
  engine::Node* getItemWidgetBySkillId(int skillId) override;

  // The four skills, by their opening quality.
  const std::vector<int>& GetSkills() const { return skills_; }
  int GetCountDown() const { return countDown_; }

 private:
  void Init() override;
  void OnRelease() override;

  void showPoints();
  void startCountDown();
  void tick();
  void drawCell(int index, bool raised = false);
  void onUpgrade(int index);
  void openPurchase();

  std::vector<int> skills_;
  std::map<int, int> openingQuality_;
  std::map<int, int64_t> prices_;
  std::shared_ptr<ARMATURE::clsArmature> levelUpEffect_;
  std::shared_ptr<HERO_SKILL_TIPS::clsWidget> tip_;
  TIMER::TimerKey ticker_;
  int countDown_ = 0;
};

}  // namespace tormelix::HERO_ROLE_SKILL_TAB_WIDGET
