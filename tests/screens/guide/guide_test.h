// What the tests of the guide's engines and overlays share: the screens of a logged-in player, a button to light, and
// the controls and rectangles that they look at.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include "base/disk.h"
#include "base/text.h"
#include "content/formation.h"
#include "content/tables/role_table.h"
#include "core/const.h"
#include "core/hook.h"
#include "core/hook_types.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "drive/guide_check.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/role.h"
#include "screens/battle/info/pve_enemy_info_window.h"
#include "screens/battle/info/tianti_enemy_info.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/colony/colony_ui.h"
#include "screens/common/change_head_window.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/gameplay_entry.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/common/reward/common_reward_window.h"
#include "screens/common/reward/new_role_window.h"
#include "screens/common/reward/new_skill_window.h"
#include "screens/dipper/dipper.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/drag_touches.h"
#include "screens/guide/guide_lines.h"
#include "screens/guide/hp_max_prompt_widget.h"
#include "screens/guide/layer_tags.h"
#include "screens/guide/level_guide.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/newbie.h"
#include "screens/guide/optional_guide.h"
#include "screens/guide/step_runner.h"
#include "screens/guide/talk_window.h"
#include "screens/guide/universe_guide.h"
#include "screens/hero/equipment_enchant.h"
#include "screens/hero/hero_role_window.h"
#include "screens/hero/role_exp_window.h"
#include "screens/hero/role_starlevel_window.h"
#include "screens/ladder/tian_ti.h"
#include "screens/ladder/tian_ti_window.h"
#include "screens/lottery/lottery.h"
#include "screens/lottery/lottery_window.h"
#include "screens/main/main_scene_test.h"
#include "screens/main/universe/universe.h"
#include "screens/rewards/achievement_window.h"
#include "screens/rewards/online_reward_window.h"
#include "screens/social/gameplay_overview.h"
#include "screens/store/shops.h"
#include "screens/summon/role_summon_window.h"
#include "screens/summon/summon_camp_window.h"
#include "screens/trial/trial.h"
#include "screens/trial/trial_windows.h"
#include "screens/zodiac/zodiac.h"
#include "server/modules/modules.h"
#include "support/logged_in_test.h"
#include "ui/armature.h"
#include "ui/window/window_base.h"

namespace tormelix {

// Puts a guide overlay and something to light on the running scene, drives touches at them and
// reads back what the overlay shows. A test builds its target with button() or photoWindowClose(),
// lets the code under test light it, then asks hasOverlay() or litAt() about the shared guide
// canvas, and isWaiting() about a screen's own nodes. touch() feeds the director's input, and what
// gets through to the button shows up in `clicks`. button() needs a running scene, while
// photoWindowClose() logs in by itself. Stroke stands outside the fixture and takes its frame
// stepper as an argument.
class GuideTest : public LoggedInTest {
 protected:
  // A button of 100 by 100 at (200, 200), and how often it was clicked.
  engine::Widget& button() {
    auto node = GetDirector().Make<engine::Button>();
    node->SetName("target");
    node->SetSize({100, 100});
    node->SetPosition(200, 200);
    // Only the end of a touch counts, so a press, move and release add one click, not three. The
    // handler writes to the fixture, so the button must not be touched after the test is over.
    node->SetTouchHandler([this](engine::Widget&, const engine::Touch& touch) {
      if (touch.phase == engine::TouchPhase::Ended) ++clicks;
    });
    // The scene's canvas holds the node from here on, which keeps the returned reference valid
    // after the local pointer is gone.
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI).AddChild(node);
    return *node;
  }

  bool hasOverlay() { return MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::MASK_LAYER_TAG) != nullptr; }

  // The mark is looked for under the screen's own root, not on the guide canvas that hasOverlay()
  // reads.
  static bool isWaiting(const UI_BASE::clsUIBase& screen) {
    return screen.GetCProto().FindChildByTag(GUIDE_LAYERS::HERO_ROLE_WINDOW_MASK_ID) != nullptr;
  }

  // Whether the spotlight's hole is that one, with its tap ring on it.
  static bool litAt(const engine::Rect& hole) {
    const engine::Node& canvas = MASK_WIDGET::GuideCanvas();
    const engine::Node* press = canvas.FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    const auto* clip = dynamic_cast<const engine::StencilClip*>(canvas.FindChildByTag(MASK_WIDGET::CLIPPING_NODE_TAG));
    // A cast of null gives null, so a missing clip node and one of another type both end here as
    // not lit.
    if (!press || !clip) return false;
    const engine::Rect cut = clip->GetStencil().GetWorldBounds();
    // World bounds are computed in floating point: an edge at 200.004 matches 200, one at 200.02
    // does not.
    constexpr double kRounding = 0.01;
    // The ring is judged by its position alone, so its drawn size may reach past the hole.
    return std::abs(cut.x - hole.x) < kRounding && std::abs(cut.y - hole.y) < kRounding &&
           std::abs(cut.width - hole.width) < kRounding && std::abs(cut.height - hole.height) < kRounding &&
           hole.Contains(press->GetPosition());
  }

  void touch(engine::Vec2 from, engine::Vec2 to) {
    engine::Input& input = GetDirector().GetInput();
    input.TouchBegan(from);
    // The press gets a frame of its own before the finger moves; the move and the release then
    // share the next one. Equal points make a tap.
    Frames(1);
    input.TouchMoved(to);
    input.TouchEnded(to);
    Frames(1);
  }

  // The close button of the photo window, opened over the main screen, as a spotlight's target.
  GUIDE_STEPS::Target photoWindowClose() {
    LogIn();
    USER_CHANGEHEAD_WINDOW::Open();
    // The active window is read only after the button shows; the path lookup below is dereferenced
    // unchecked and relies on this wait.
    WaitUntil([this] { return IsShown("ui_main_change_photo:panel.btn_close"); }, "the window");
    const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
    engine::Node* close = window->GetChildByPath("panel.btn_close");
    // The hole is measured now, so it does not follow the button if the window moves later.
    return {.screen = window, .widget = close, .hole = close->GetWorldBounds()};
  }

  int clicks = 0;
};

// A finger's stroke in ten moves, one a frame, as a swipe of the star map; the map is then left to come to rest.
inline void Stroke(engine::Vec2 from, engine::Vec2 to, const std::function<void(int)>& frames) {
  engine::Input& input = GetDirector().GetInput();
  input.TouchBegan(from);
  for (int move = 1; move <= 10; ++move) {
    frames(1);
    // Dividing by 10.0 keeps the fraction, where whole-number division would give 0 until the last
    // move. From x = 0 to x = 100 the finger passes 10, 20 and so on up to 100.
    input.TouchMoved(from + (to - from) * (move / 10.0));
  }
  // The tenth move already reached this point, so the release adds no distance.
  input.TouchEnded(to);
  frames(30);
}

}  // namespace tormelix
