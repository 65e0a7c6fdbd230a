// The game's screens, reached as a player reaches them, on the narrowest, the usual and the widest shape of screen.
// On each, no two controls overlap, no text is smaller than 18 units, and every text lies inside its own box and on
// the screen. A screen family adds its screens to kStops; the pictures go to build/shots/tour.
#include "base/text.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "support/screen_test.h"
#include "ui/ui_helpers.h"
#include "ui/widget/readable_text.h"

namespace tormelix {
namespace {

// Where a player stands, and the lines of a scenario that take a new player there from the start of the game.
struct Stop {
  std::string name;
  std::string road;
  // Where texts of their own, such as the star map's names, stand clear of every control; a window opened over a
  // screen covers that screen's texts.
  bool namesClear = false;
  // The layout beneath a panel that slides over it without a mask: what shows of it around the panel stays live, so
  // the two may overlap.
  std::string liveBeneath = {};
  // Where every list shows all that it holds: no control of one is cut by its edge.
  bool listsWhole = false;
};

constexpr char kNewPlayer[] = "wait ui_login_new_account:\nsteps register\n";
constexpr char kFirstNebula[] = "steps open_first_nebula\nframes 30\n";
constexpr char kFirstFormation[] =
    "tap ui_paotu_tianyingzuo:galaxy_panel.btn_fight_1\n"
    "tap ui_fight_info_pve:panel.info_pve_panel.btn_fight\n"
    "steps deploy_first_fleet\n";
constexpr char kFirstBattle[] = "tap fight_ui_arrange:set_bg.btn_enter\nwait fight_ui_canvas:\n";
constexpr char kVeteran[] = "veteran captain 40 10109\nsteps sign_in\n";
// A veteran's briefing and set-up of a planet of the first nebula, with the captain and three riflemen drawn up.
constexpr char kVeteranFormation[] =
    "tap ui_paotu_tianyingzuo:galaxy_panel.btn_fight_{}\n"
    "tap ui_fight_info_pve:panel.info_pve_panel.btn_fight\n"
    "wait fight_ui_arrange:\nframes 30\n"
    "tap soldier_info_panel@1:btn_hero\n"
    "tap fight_ui_arrange:set_bg.fighter_slider.btn_ren\nframes 5\n"
    "tap soldier_info_panel@2:btn_hero\ntap soldier_info_panel@3:btn_hero\ntap soldier_info_panel@4:btn_hero\n";
// The social windows, over the main scene of a new player.
constexpr char kChat[] = "tap ui_main:chat_panel.btn_open\nwait ui_chat_list@20:panel\nframes 30\n";
constexpr char kRanking[] =
    "tap ui_main:btn_panel.btn_flex\nframes 30\ntap ui_main:btn_panel.bottom_panel.btn_rank\n"
    "wait ui_ranking_normal_list@5:panel\nframes 30\n";
constexpr char kVeteranDirectory[] =
    "veteran captain 60 50101\nsteps sign_in\ntap ui_main:btn_directory\nwait ui_main_directory:btn_close\nframes 30";
constexpr char kProfile[] = "tap ui_main:head_panel.btn_head\nwait ui_main_my_info:panel.btn_close\nframes 30\n";
constexpr int kFirstNebulaPlanets = 9;
// The last planet's battle opens with a conversation of three lines.
constexpr int kTalkingPlanet = 9, kTalkLines = 3;

std::vector<Stop> stops() {
  std::vector<Stop> stops = {
      {"universe", "frames 60", true},
      {"palette", std::string(kVeteran) + "frames 60\ntap ui_main:btn_panel.btn_flex\nframes 30", true},
      {"chapter", "tap ui_main_task:btn_goto\nwait ui_paotu_pass_1:\nframes 60"},
      {"nebula", "steps open_first_nebula\nframes 60"},
      {"planet", "steps open_first_nebula\ntap ui_paotu_tianyingzuo:galaxy_panel.btn_fight_1\nframes 30"},
      {"formation", "FORMATION\nframes 30"},
      {"battle", "FORMATION\nBATTLE\nframes 400"},
      {"victory", "FORMATION\nBATTLE\nwait ui_fight_results_win:\nframes 150"},
      // A lone rifleman loses the first planet.
      {"defeat", std::string(kFirstNebula) + "tap ui_paotu_tianyingzuo:galaxy_panel.btn_fight_1\n"
                                             "tap ui_fight_info_pve:panel.info_pve_panel.btn_fight\n"
                                             "tap fight_ui_arrange:set_bg.fighter_slider.btn_ren\nframes 5\n"
                                             "tap soldier_info_panel:btn_hero\n"
                                             "BATTLE\nwait ui_fight_results_fail:\nframes 150"},
      {"star_skills", std::string(kVeteran) + kFirstNebula + fmt::format(kVeteranFormation, 1) +
                          "tap fight_ui_arrange:set_bg.skill_bg.sj_skill1\nframes 30\n"
                          "tap wnd_star_skill@1:btn_set\nframes 60"},
      {"chat", kChat, false, "ui_main"},
      {"chat_card",
       std::string(kChat) + "tap ui_chat_list@2:panel.headicon\nwait ui_chat_info:panel.btn_private\nframes 30"},
      {"chat_private", std::string(kChat) + "tap ui_chat_panel:panel.checkbox_private\nframes 30", false, "ui_main"},
      {"ranking", kRanking},
      {"ranking_rival",
       std::string(kRanking) + "tap ui_ranking_normal_list@2:panel\nwait ui_fight_info_jjc:\nframes 30"},
      {"ranking_zodiac", std::string(kRanking) + "tap ui_ranking_checkbox@2:check_box\n"
                                                 "wait ui_ranking_normal_list@5:panel.desc_panel\nframes 30"},
      {"ranking_rift", std::string(kRanking) + "tap ui_ranking_checkbox@3:check_box\n"
                                               "wait ui_ranking_black_hole@5:panel\nframes 30"},
      {"profile", kProfile},
      {"head_picker",
       std::string(kProfile) + "tap ui_main_my_info:panel.btn_change_photo\nwait ui_main_change_photo:\nframes 30"},
      {"rename", std::string(kProfile) +
                     "tap ui_main_my_info:panel.btn_change_name\nwait ui_main_change_name:panel.btn_ok\nframes 30"},
      {"settings",
       std::string(kProfile) + "tap ui_main_my_info:panel.btn_system_set\nwait ui_main_system_set:\nframes 30"},
      {"directory", "tap ui_main:btn_directory\nwait ui_main_directory:btn_close\nframes 30"},
      {"directory_veteran", kVeteranDirectory, false, {}, true},
      {"mail_read",
       "tap ui_main:btn_panel.btn_flex\ntap ui_main:btn_panel.bottom_panel.btn_mail\n"
       "tap ui_mail_list@1:btn_read\nexpect ui_mail_read:panel.btn_ok.text 领取\nframes 30",
       false,
       {},
       true},
  };
  // Every battle of the first nebula, in the thick of it.
  for (int planet = 1; planet <= kFirstNebulaPlanets; ++planet) {
    std::string road = std::string(kVeteran) + kFirstNebula + fmt::format(kVeteranFormation, planet) + "BATTLE\n";
    for (int line = 0; planet == kTalkingPlanet && line < kTalkLines; ++line)
      road += "tap ui_newbie_talk:img\nframes 30\n";
    stops.push_back({fmt::format("battle_{}", planet), road + "frames 300"});
  }
  return stops;
}

constexpr const char* kShapes[] = {"1280x960", "1280x720", "1280x640"};

// Two controls that share less than this, across and up, only touch.
constexpr double kTouching = 4;

std::string roadTo(const Stop& stop) {
  const std::string road = ReplaceAll(stop.road, "FORMATION", std::string(kFirstNebula) + kFirstFormation);
  return kNewPlayer + ReplaceAll(road, "BATTLE", kFirstBattle);
}

bool isWithin(const engine::Node* node, const engine::Node& ancestor) {
  for (; node; node = node->GetParent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

bool isClipped(const engine::Node& node) {
  for (const engine::Node* outer = node.GetParent(); outer; outer = outer->GetParent()) {
    if (outer->IsClipping()) return true;
  }
  return false;
}

const engine::Node* layoutOf(const engine::Node& node) {
  const engine::Node* layout = &node;
  while (layout->GetLayoutName().empty() && layout->GetParent()) layout = layout->GetParent();
  return layout;
}

// What shows of a node: its bounds within every clipping node around it.
engine::Rect shownBounds(const engine::Node& node) {
  engine::Rect shown = node.GetWorldBounds();
  for (const engine::Node* outer = node.GetParent(); outer; outer = outer->GetParent()) {
    if (!outer->IsClipping()) continue;
    const engine::Rect clip = outer->GetWorldBounds();
    const double left = std::max(shown.x, clip.x), bottom = std::max(shown.y, clip.y);
    const double right = std::min(shown.Right(), clip.Right()), top = std::min(shown.Top(), clip.Top());
    shown = {left, bottom, std::max(0.0, right - left), std::max(0.0, top - bottom)};
  }
  return shown;
}

// A control wholly inside a panel that only takes the touches that fall on it, and drawn above that panel, is a button
// on the panel.
bool liesOn(const engine::Node& above, const engine::Node& panel) {
  if (dynamic_cast<const engine::Button*>(&panel)) return false;
  const engine::Rect outer = shownBounds(panel), inner = shownBounds(above);
  return outer.Contains({inner.x, inner.y}) && outer.Contains({inner.Right(), inner.Top()});
}

bool overlap(const engine::Node& first, const engine::Node& second) {
  const engine::Rect a = shownBounds(first), b = shownBounds(second);
  const double across = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
  const double up = std::min(a.Top(), b.Top()) - std::max(a.y, b.y);
  return across > kTouching && up > kTouching;
}

// What a player would frown at on the screen as it stands.
std::vector<std::string> faultsOnScreen(engine::Director& director, const Stop& stop) {
  std::vector<std::string> faults;
  std::vector<const engine::Node*> labels;
  const engine::Rect screen = engine::Rect::Of(director.GetVisibleSize());
  for (const engine::Node* node : drive::VisibleNodes(director)) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    if (!label || label->GetText().empty() || !node->IsShown()) continue;
    const double scale = std::abs(UI_BASE::GetWorldScale(*node));
    if (label->GetFontSize() * scale + 1e-6 < UI_BASE::kSmallestTextSize) {
      faults.push_back(fmt::format("{} is {:.1f} units high", node->Describe(), label->GetFontSize() * scale));
    }
    const engine::Size text = label->GetTextSize(), box = label->GetSize();
    if (text.width > box.width + 1 || text.height > box.height + 1) {
      faults.push_back(fmt::format("{} needs {:.0f}x{:.0f} of its {:.0f}x{:.0f}", node->Describe(), text.width,
                                   text.height, box.width, box.height));
    }
    const engine::Rect bounds = node->GetWorldBounds();
    labels.push_back(node);
    if (!isClipped(*node) &&
        !(screen.Contains({bounds.x, bounds.y}) && screen.Contains({bounds.x + bounds.width, bounds.Top()}))) {
      faults.push_back(fmt::format("{} runs off the screen", node->Describe()));
    }
  }
  const std::vector<engine::Node*> controls = drive::PressableControls(director);
  for (const engine::Node* control : controls) {
    const engine::Rect bounds = control->GetWorldBounds(), shown = shownBounds(*control);
    if (stop.listsWhole && (shown.width + kTouching < bounds.width || shown.height + kTouching < bounds.height)) {
      faults.push_back(fmt::format("{} is cut by the edge of its list", control->Describe()));
    }
  }
  const auto isBeneath = [&](const engine::Node* control) {
    return !stop.liveBeneath.empty() && layoutOf(*control)->GetLayoutName() == stop.liveBeneath;
  };
  // In drawing order: the second is drawn above the first.
  for (auto first = controls.begin(); first != controls.end(); ++first) {
    for (auto second = std::next(first); second != controls.end(); ++second) {
      if (isWithin(*first, **second) || isWithin(*second, **first) || liesOn(**second, **first)) continue;
      if (isBeneath(*first) != isBeneath(*second)) continue;
      if (overlap(**first, **second)) {
        faults.push_back(fmt::format("{} and {} overlap", (*first)->Describe(), (*second)->Describe()));
      }
    }
  }
  if (!stop.namesClear) return faults;
  // Nor may a text of another layout lie under a control, the star map's names, which are drawn, among them.
  for (const engine::Node* node : drive::VisibleNodes(director)) {
    if (layoutOf(*node)->GetLayoutName().ends_with("star_name") && node->GetChildren().empty() &&
        node->GetSize().width > 0) {
      labels.push_back(node);
    }
  }
  for (const engine::Node* label : labels) {
    for (const engine::Node* control : controls) {
      if (layoutOf(*label) != layoutOf(*control) && !isWithin(label, *control) && overlap(*label, *control)) {
        faults.push_back(fmt::format("{} lies under {}", label->Describe(), control->Describe()));
      }
    }
  }
  return faults;
}

class ScreenTourTest : public ScreenTest, public testing::WithParamInterface<std::tuple<Stop, const char*>> {
 protected:
  ScreenTourTest() : ScreenTest(Sized(std::get<1>(GetParam()))) {}
};

TEST_P(ScreenTourTest, ShowsNoOverlapNoTinyTextAndNoTextOutsideItsBox) {
  const auto& [stop, shape] = GetParam();
  Relaunch();
  Play(roadTo(stop));
  Shot(fmt::format("tour/{}_{}.png", stop.name, shape));
  for (const std::string& fault : faultsOnScreen(GetDirector(), stop)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Tour, ScreenTourTest, testing::Combine(testing::ValuesIn(stops()), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                           return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tormelix
