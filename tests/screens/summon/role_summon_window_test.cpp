// The tabbed summon window, which only the guide's locators reach.
#include "screens/summon/role_summon_window.h"

#include "screens/summon/user_skillup_window.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using RoleSummonWindowTest = LoggedInTest;

// Walks through the three tabs in one session, asking each unit panel for its buttons as the guide
// does, and ends with a star skill upgrade checked in the window and in the player's data.
TEST_F(RoleSummonWindowTest, OpensOnItsTabAndAnswersTheGuidesLocators) {
  LogIn([](UserSaveData& save) {
    save.StarSkillGrades[51012] = 1;
    save.Level = 5;
    save.TechPoint = 1000;
  });
  // Tab 7 is no tab of this window, so the panel is expected under number 1.
  const auto window = ROLE_SUMMON_WINDOW::Open(7);
  Frames(5);
  ASSERT_NE(window->getRolePanel(1), nullptr) << "any other tab opens on the first";
  auto* heroes = dynamic_cast<ROLE_SUMMON_WINDOW::clsRolePanel*>(window->getRolePanel(1));
  ASSERT_NE(heroes, nullptr);
  EXPECT_TRUE(heroes->GetRoleButtonSizeHero());
  Shot("role_summon_heroes.png");

  Tap("ui_summon_camp_new:check_btn_panel.check_btn_ren");
  Frames(5);
  auto* ren = dynamic_cast<ROLE_SUMMON_WINDOW::clsRolePanel*>(window->getRolePanel(2));
  ASSERT_NE(ren, nullptr);
  EXPECT_TRUE(ren->GetRoleButtonSizeRen());
  // A button is looked up by its group and its name. The second lookup names a button that is not
  // there and must answer false rather than fail.
  EXPECT_TRUE(ren->GetRoleButtonSizeRen("gd_2", "btn_2110"));
  EXPECT_FALSE(ren->GetRoleButtonSizeRen("gd_1", "btn_9999"));

  Tap("ui_summon_camp_new:check_btn_panel.check_btn_starskill");
  Frames(5);
  EXPECT_EQ(TextOf("ui_summon_camp_starskill:bg.techpoint_panel.techpoint"), "1000");
  const std::string upgrade = "ui_summon_camp_starskill:bg.HeroInfoView.gd_1.img.btn_x1012";
  Shot("role_summon_starskill.png");
  window->setAddSkillEnable();
  Tap(upgrade);
  WaitUntil([this] { return IsShown("ui_hero_star_skill_up:panel.btn_up"); }, "the upgrade window");
  EXPECT_EQ(TextOf("ui_hero_star_skill_up:panel.cost"), "消耗5个科技点");
  Shot("star_skill_up.png");
  Tap("ui_hero_star_skill_up:panel.btn_up");
  Settle();
  // One upgrade takes grade 1 to 2 and costs the 5 points announced above, so 1000 become 995.
  EXPECT_EQ(USER::GetPlayer().GetStarSkillGrades().at(51012), 2);
  EXPECT_EQ(USER::GetPlayer().GetTechPoint(), 995);
  EXPECT_EQ(TextOf("ui_hero_star_skill_up:panel.grade"), "2");
}

}  // namespace
}  // namespace tormelix
