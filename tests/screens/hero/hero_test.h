// A logged-in player with the captain's hero, and the hero window opened by real touches where it can be.
#pragma once

#include "core/hook.h"
#include "core/step_hook.h"
#include "player/role.h"
#include "screens/common/hero_window.h"
#include "screens/hero/hero_role_window.h"
#include "support/logged_in_test.h"

namespace tormelix {

class HeroTest : public LoggedInTest {
 protected:
  static constexpr int kCaptain = 1101;
  static constexpr std::string_view kWindow = "ui_hero_role:";

  // Records, in order, the steps that the guide would wait for.
  std::vector<std::string> fired;
  void AwaitSteps(std::initializer_list<GuideStepName> steps) {
    for (const GuideStepName step : steps) {
      HOOK::AddStepHook(step, HOOK::WaitKey(GuideEngine::Optional, step.Name()),
                        [this, step] { fired.emplace_back(step.Name()); });
    }
  }

  std::shared_ptr<ROLE::clsRole> Hero(int typeId = kCaptain) { return USER::GetPlayer().FindRole(typeId); }

  std::shared_ptr<HERO_ROLE_WINDOW::clsWindow> OpenHero(int typeId = kCaptain) {
    FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, Hero(typeId), FEATURES::BackCb{});
    Wait("ui_hero_role:hero_panel.btn_close");
    Frames(30);
    return std::dynamic_pointer_cast<HERO_ROLE_WINDOW::clsWindow>(ROLE_DETAIL_WINDOW::GetInstance());
  }

  template <class Read>
  auto OnServer(Read read) {
    decltype(read(std::declval<server::Context&>())) value{};
    GetServer().EditPlayer("captain", [&](server::Context& context) { value = read(context); });
    return value;
  }
};

}  // namespace tormelix
