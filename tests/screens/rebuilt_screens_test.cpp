// Screens that rebuild what they show in place, after a claim, a refresh, a restart or a tab: what stands on the scene
// afterwards is what the same screen shows when it is opened afresh in the same state.
#include "core/time.h"
#include "engine/director.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/bag/item_window.h"
#include "screens/blackhole/blackhole.h"
#include "screens/colony/colony_ui.h"
#include "screens/common/features.h"
#include "screens/common/hero_window.h"
#include "screens/dipper/dipper.h"
#include "screens/hero/equipment_enchant.h"
#include "screens/ladder/tian_ti.h"
#include "screens/lottery/lottery.h"
#include "screens/rewards/achievement_window.h"
#include "screens/rewards/daily_task_window.h"
#include "screens/rewards/mail_window.h"
#include "screens/ruins/model.h"
#include "screens/ruins/ruins_main.h"
#include "screens/store/shops.h"
#include "screens/summon/hero_map_window.h"
#include "screens/summon/summon_camp_window.h"
#include "screens/trial/trial.h"
#include "server/ladder/ladder.h"
#include "support/logged_in_test.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

// Counts the node itself along with everything below it, so a leaf gives 1 and a node with two
// leaves gives 3.
size_t NodesUnder(const engine::Node& node) {
  size_t count = 1;
  for (const auto& child : node.GetChildren()) count += NodesUnder(*child);
  return count;
}

// Declared ahead because the callbacks in Screen take the fixture by reference, while the fixture
// takes Screen as its parameter.
class RebuiltScreensTest;

// One row of the test's table. `open` runs twice, once after the login and once after the rebuild,
// so it has to work from both places; `rebuild` runs once between them and must end on the same
// view that `open` leads to, or the two counts would differ for no good reason. `prepare` and
// `serve` may be left empty.
struct Screen {
  const char* name;
  std::function<void(UserSaveData&)> prepare;
  // Opens the screen from where the test stands; a mode brings a scene of its own.
  std::function<void(RebuiltScreensTest&)> open;
  // What the player does that makes the screen rebuild in place.
  std::function<void(RebuiltScreensTest&)> rebuild;
  // What the server holds besides the save, set once before the screen first opens.
  std::function<void(server::Context&)> serve;

  // GoogleTest finds this by argument lookup and prints a failing row by its name instead of its
  // raw bytes.
  friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

// The helpers that the table's callbacks use are public, since those lambdas stand outside the
// class; what only the test body needs stays protected.
class RebuiltScreensTest : public LoggedInTest, public testing::WithParamInterface<Screen> {
 public:
  using LoggedInTest::EnterMode;

  // Enters a mode afresh, first leaving it by `exit` if it is still open.
  void ReenterMode(bool isOpen, std::string_view exit,
                   const std::function<void(SCENE::clsScene&, std::function<void()>)>& loadUI, int frames = 2) {
    // On the first opening there is nothing to leave. On the second the mode is still there,
    // because CloseWindows shuts windows and not the mode beneath them.
    if (isOpen) Tap(exit);
    EnterMode(loadUI, frames);
  }

  // Taps one thing, then the button that closes a window (one that the first tap opened, most often), and waits for
  // that window to go.
  void TapThenClose(std::string_view first, std::string_view closer) {
    Tap(first);
    Tap(closer);
    // Keeps the closer's path up to and including its colon, which names the whole window:
    // "ui_task_msg:panel.btn_ok" becomes "ui_task_msg:". The closer must therefore contain a
    // colon.
    WaitGone(closer.substr(0, closer.find(':') + 1));
  }

 protected:
  // Long enough for tips to fade and for windows to finish opening and closing.
  void Rest() {
    Settle();
    // Six seconds at sixty frames a second. A tip or a closing window still on the scene would be
    // counted as part of the screen.
    Frames(6 * 60);
  }

  size_t NodesOnScene() {
    Rest();
    // A scene makes its canvases on first use and keeps them: only what stands on them counts.
    const engine::Node& scene = *GetDirector().GetStage().GetTop();
    // Takes off the scene itself and one for each canvas. With three canvases holding ten nodes
    // between them, NodesUnder gives 14, and 14 - 1 - 3 leaves 10.
    return NodesUnder(scene) - 1 - scene.GetChildren().size();
  }

  // No frame runs inside the loop, so it relies on Close taking a window out of GetActivedWindow
  // at once; the closing animations play out in the Rest that follows.
  void CloseWindows() {
    while (const auto window = WINDOW_BASE::GetActivedWindow()) window->Close();
    Rest();
  }
};

void giveMail(UserSaveData& save) {
  // Clearing first leaves exactly three mails in the list: two unread ones with items to claim,
  // and one already read with nothing attached.
  save.Mail.clear();
  save.Mail[1][1] = {.Id = 1, .Time = 1000, .Title = "补给", .Sender = "司令部", .Item = {{1001, 2}, {1002, 1}}};
  save.Mail[1][2] = {.Id = 2, .Time = 2000, .Title = "军饷", .Sender = "司令部", .Item = {{1012, 1}}};
  save.Mail[1][3] = {.Id = 3, .Time = 3000, .IsRead = true, .Title = "通告", .Sender = "司令部"};
}

void fillBag(UserSaveData& save) {
  for (const int typeId : {1001, 1002, 1013, 421001, 421002, 421003}) {
    save.Item[typeId] = {.UserId = save.Id, .TypeId = typeId, .Amount = 10};
  }
}

// Shared by both hero window rows. Waiting for the close button makes sure the window stands
// before the rebuild taps anything in it.
void openCaptain(RebuiltScreensTest& test) {
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  test.Wait("ui_hero_role:hero_panel.btn_close");
}

const Screen kScreens[] = {
    {"MailAfterAClaim", giveMail, [](RebuiltScreensTest&) { MAIL_WINDOW::Open(); },
     [](RebuiltScreensTest& test) {
       test.Tap("ui_mail_list@1:btn_read");
       test.TapThenClose("ui_mail_read:panel.btn_ok", "ui_common_reward_msg:panel.layout.btn_ok");
     }},
    {"ShopAfterARefresh",
     [](UserSaveData& save) {
       save.Level = 12;
       save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
     },
     [](RebuiltScreensTest& test) {
       SHOP_NORMAL::Open();
       test.Wait("ui_sell_shop:panel.btn_refresh");
     },
     [](RebuiltScreensTest& test) {
       // The closer here is the OK of the confirmation, so the wait is for the message box to go
       // while the shop itself stays open.
       test.TapThenClose("ui_sell_shop:panel.btn_refresh", "ui_msg_box_modal:bg.btn2_bg.btn_ok");
     }},
    {"BagBackFromAnotherTab", fillBag,
     [](RebuiltScreensTest& test) {
       FEATURES::Open(FEATURES::Window{"ITEM_WINDOW"});
       test.Wait("ui_items:panel.btn_exit");
     },
     [](RebuiltScreensTest& test) {
       // Leaves for the equipment tab and comes back to the one for everything, with a few frames
       // between so that the first switch really takes place. The comparison holds because that is
       // also the tab a newly opened bag shows.
       test.Tap("ui_items:panel.bag_panel.check_button.checkbox_equip");
       test.Frames(3);
       test.Tap("ui_items:panel.bag_panel.check_button.checkbox_all");
     }},
    {"CatalogueCardBackFromTheEquipmentTab",
     {},
     [](RebuiltScreensTest&) { HERO_MAP_WINDOW::Open(1101, {}); },
     [](RebuiltScreensTest& test) {
       test.Tap("ui_hero_map:hero_panel.checkbtn_equip");
       test.Frames(5);
       test.Tap("ui_hero_map:hero_panel.checkbtn_zhenlie");
     }},
    {"DailyTasksAfterAClaim",
     [](UserSaveData& save) {
       // Twelve draws are put down as done and the received rewards are cleared, so that the task
       // has a reward left to claim.
       save.DailyTaskOfType1Num = {{"LotteryTimes", 12}};
       save.DailyTaskRewardReceive.clear();
     },
     [](RebuiltScreensTest&) { DAILY_TASK_WINDOW::Open(); },
     [](RebuiltScreensTest& test) {
       // Makes sure that the first row is the task prepared above before its button is tapped;
       // another task in that place would fail here and not in the later count.
       test.Expect("ui_task_info@1:btn_get_reward.title", "淘金达人");
       test.TapThenClose("ui_task_info@1:btn_get_reward", "ui_task_msg:panel.btn_ok");
     }},
    {"AchievementsAfterAClaim",
     [](UserSaveData& save) {
       save.Level = 35;
       save.AchievementList = {{10, 100003}};
     },
     [](RebuiltScreensTest&) { ACHIEVEMENT_WINDOW::Open(); },
     [](RebuiltScreensTest& test) {
       test.TapThenClose("ui_task_achievement_info@1:btn_get_reward", "ui_common_reward_msg:panel.layout.btn_ok");
     }},
    {"SummonCampBackFromTheStarSkills",
     {},
     [](RebuiltScreensTest&) { SUMMON_CAMP_WINDOW::Open("role"); },
     [](RebuiltScreensTest& test) {
       test.Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
       test.Frames(20);
       test.Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_role");
     }},
    {"LotteryAfterAFreeDraw",
     {},
     [](RebuiltScreensTest& test) { test.EnterMode(LOTTERY::LoadUI); },
     [](RebuiltScreensTest& test) {
       test.Tap("ui_lottery_panel:panel.btn_gold_1");
       // The condition does work of its own: a draw may first show a window for a new hero, which
       // is closed on whichever poll finds it, until the result's button is up.
       test.WaitUntil([&] {
         if (test.IsShown("ui_hero_new_hero:panel.btn_close")) test.Tap("ui_hero_new_hero:panel.btn_close");
         return test.IsShown("ui_lottery_result:btn_buy");
       });
       test.Tap("ui_lottery_result:btn_close");
       test.WaitGone("ui_lottery_result:");
     }},
    {"LadderAfterTheCooldownAndChallengesAreBought",
     [](UserSaveData& save) {
       save.Level = 10;
       save.VipLevel = 3;
       save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 100000;
     },
     [](RebuiltScreensTest& test) {
       test.EnterMode(TIAN_TI::LoadUI);
       test.Wait("ui_tian_ti_panel:panel.btn_arrange");
     },
     [](RebuiltScreensTest& test) {
       // While the cooldown runs, the start button leads to the window that buys it off. The
       // button's going shows that the purchase has reached the panel, and only then are the
       // challenges bought.
       test.Tap("ui_tian_ti_panel:btn_start");
       test.Tap("ui_tian_ti_clearcd:panel.btn_ok");
       test.WaitGone("ui_tian_ti_panel:btn_start");
       test.Tap("ui_tian_ti_panel:surplus_panel.btn_buy");
       test.Tap("ui_tian_ti_addtime:panel.btn_ok");
       test.Expect("ui_tian_ti_panel:surplus_panel.surplus", "5");
     },
     [](server::Context& context) {
       // Puts the ladder in the middle of a day, with five fights used and a cooldown that ends
       // 300 after the server's present time, so both purchases have something to act on.
       context.Keep(server::LadderDay{
           .Day = context.clock.DayBegin(context.now), .FightTimes = 5, .CooldownEnd = context.now + 300});
     }},
    {"LostRuinsAfterAWalk",
     [](UserSaveData& save) {
       save.Level = 40;
       // Ruins 1, 29 and 37 lie near the start of the map; 29 is open from 1.
       save.LostRuinsData =
           LostRuinsData{.CurId = 1, .StartId = 1, .DestId = 7, .ModeType = 2, .StepCnt = 12, .StepCntLimit = 100};
       // The walk in this row goes from 1 to 29, so 29 needs both an entry in the trace and a
       // connected route from the ruin where the player stands.
       save.LostRuinsData->TraceMap = {{1, TRACE_TYPE_INEXPLORE}, {29, TRACE_TYPE_UNEXPLORE}};
       save.LostRuinsData->RouteMap = {{1, {{29, FLAG_CONNECTED}, {37, FLAG_CONNECTED}}}};
       save.LostRuinsData->SyncTime = TIME::GetTimeNow();
     },
     [](RebuiltScreensTest& test) {
       // The map is one of a run: the player leaves it before coming back.
       test.ReenterMode(LOST_RUINS::GetInstance() != nullptr, "ui_exploration_main:btn_exit", LOST_RUINS::LoadUI);
     },
     [](RebuiltScreensTest& test) {
       // As the step's confirmation does.
       MODEL::GetInstance()->WalkToNextRuins(29);
       // The walk takes frames to finish; counting before the current ruin has changed would catch
       // the map halfway.
       test.WaitUntil([] { return MODEL::GetInstance()->GetCurId() == 29; }, "the walk to ruin 29");
     }},
    {"ColonyBaseAfterAClaim",
     [](UserSaveData& save) {
       save.Level = 20;
       // A gain time of 0 lies far in the past, so a reward has long been waiting when the base is
       // opened.
       save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
     },
     [](RebuiltScreensTest& test) {
       test.ReenterMode(COLONY_UI::GetColonyInstance() != nullptr, "ui_colonize_panel:btn_close", COLONY_UI::LoadUI,
                        40);
       test.Tap("colony_map:planets.main");
       // Checked on both openings, so the figure has to read 1 after the claim as well as before
       // it.
       test.Expect("ui_colonize_statistic:panel.reward.number", "1");
     },
     [](RebuiltScreensTest& test) {
       test.TapThenClose("ui_colonize_statistic:panel.reward.btn_get_reward",
                         "ui_colonize_msg:get_reward_panel.btn_close");
     }},
    {"DipperAfterARestart", [](UserSaveData& save) { save.Level = 30; },
     [](RebuiltScreensTest& test) { test.EnterMode(DIPPER::LoadUI); },
     [](RebuiltScreensTest& test) {
       test.TapThenClose("ui_beidou_panel:panel.btn_fight_1", "ui_beidou_fight_info:bg_panel.btn_close");
       test.TapThenClose("ui_beidou_panel:btn_restart", "ui_msg_box_modal:bg.btn2_bg.btn_ok");
     }},
    {"BlackHoleAfterAReset",
     [](UserSaveData& save) {
       save.Level = 28;
       save.VipLevel = 6;
       save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
     },
     [](RebuiltScreensTest& test) {
       test.ReenterMode(BLACKHOLE::GetInstance() != nullptr, "ui_black_hole_main:btn_exit", BLACKHOLE::LoadUI);
     },
     [](RebuiltScreensTest& test) {
       // The reset is three windows deep: the rift's panel, the restart button in its mode window,
       // then the confirmation. The row ends when the mode window has gone, which leaves the main
       // view that `open` shows.
       test.Tap("ui_black_hole_main:vira_panel");
       test.Tap("ui_black_hole_mode:panel.btn_restart");
       test.Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
       test.WaitGone("ui_black_hole_mode:");
     },
     [](server::Context& context) {
       // Both days are the start of the server's present day, so that the two times count as
       // today's.
       const int64_t day = context.clock.DayBegin(context.now);
       context.ledgers.Set(
           "blackhole", Value::Map{{"Day", day}, {"ReadDay", day}, {"Times", 2}, {"RiftType", BLACKHOLE::VIRA_RIFT}});
     }},
    {"TrialAfterTheDayTurns", [](UserSaveData& save) { save.Level = 20; },
     [](RebuiltScreensTest& test) {
       test.ReenterMode(TRIAL::GetInstance() != nullptr, "ui_shilian_panel:btn_close", TRIAL::LoadUI);
     },
     [](RebuiltScreensTest&) {
       // As a win and then a result that finds the day turned do.
       TRIAL::GetInstance()->UpdateFinishTimes(TRIAL::MATRIX, 3);
       // The redraw comes after the count is changed, so it has a finished trial to rebuild from.
       TRIAL::GetInstance()->Redraw(std::nullopt);
     }},
    {"HeroWindowAfterAStarUp",
     [](UserSaveData& save) {
       // The save gets exactly the items that the first star-up asks for, and its price in gas
       // with 100000 to spare.
       const Requirement& starUp = ROLE::GetRoleData(1101)->StarupRequirement.At(1);
       for (const auto& [item, count] : starUp.item)
         save.Item[item] = {.UserId = save.Id, .TypeId = item, .Amount = count};
       save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = starUp.gold + 100000;
     },
     openCaptain,
     [](RebuiltScreensTest& test) {
       test.Tap("ui_hero_role:hero_panel.starlevel_panel.btn_uplevel");
       test.TapThenClose("ui_msg_box_modal:bg.btn2_bg.btn_ok", "ui_hero_star_change:panel.btn_close");
     }},
    {"HeroWindowAfterAnExperienceItem",
     [](UserSaveData& save) { save.Item[1001] = {.UserId = save.Id, .TypeId = 1001, .Amount = 10}; }, openCaptain,
     [](RebuiltScreensTest& test) {
       test.Tap("ui_hero_role:hero_panel.exp_panel.btn_upgrade");
       test.Wait("ui_hero_addexp:panel.item_4");
       test.Frames(30);
       test.TapThenClose("ui_items_grid@1:btn_grid", "ui_hero_addexp:panel.btn_close");
       // Either sign will do: experience that exactly fills a level would leave 0 points at a
       // higher level, and a small gain leaves the level at 1.
       test.WaitUntil(
           [] {
             const auto captain = USER::GetPlayer().FindRole(1101);
             return captain->GetLevel() > 1 || captain->GetExp() > 0;
           },
           "the captain's experience");
     }},
    {"EnchantmentBackFromAnotherHero",
     [](UserSaveData& save) {
       save.Level = 40;
       RoleSaveData& captain = save.Role[1101];
       captain.Quality = 2;
       captain.Equipment[1] = {.SId = "piece", .UserId = save.Id, .RoleId = 1101, .TypeId = 412001, .EquipPos = 1};
       save.Role[1301] = {.SId = "second", .UserId = save.Id, .TypeId = 1301, .Level = 10};
       save.Item[1013] = {.UserId = save.Id, .TypeId = 1013, .Amount = 5};
     },
     [](RebuiltScreensTest& test) {
       FEATURES::Open(FEATURES::Window{"EQUIPMENT_ENCHANT"});
       test.Wait("ui_enchantment_panel:panel.btn_exit");
       // Ends on the second hero, as the rebuild does, so both counts are of the same hero's view.
       EQUIPMENT_ENCHANT::GetInstance()->ChooseHero(1301);
     },
     [](RebuiltScreensTest& test) {
       // Goes to the captain, picks the equipped piece and a material for it, then returns.
       // Anything of that choice left standing beside the second hero would show up in the count.
       EQUIPMENT_ENCHANT::GetInstance()->ChooseHero(1101);
       test.Frames(2);
       test.Tap("ui_enchantment_panel:panel.equip_show.equipment_1");
       test.Tap("ui_enchantment_material_grid@1:item");
       EQUIPMENT_ENCHANT::GetInstance()->ChooseHero(1301);
     }},
};

// The second opening happens in the same session, with the save as the rebuild left it, so both
// counts describe one state. A node left over from the old contents, or one not built again, makes
// them differ.
TEST_P(RebuiltScreensTest, HoldsWhatTheScreenOpenedAfreshHolds) {
  const Screen& screen = GetParam();
  // An empty std::function throws when it is called, so a row without `prepare` logs in with an
  // edit that does nothing.
  LogIn(screen.prepare ? screen.prepare : [](UserSaveData&) {});
  if (screen.serve) GetServer().EditPlayer("captain", screen.serve);
  screen.open(*this);
  screen.rebuild(*this);
  const size_t rebuilt = NodesOnScene();
  Shot(fmt::format("rebuilt_{}.png", screen.name));
  // Without this the windows of the first pass would still stand on the scene and be counted again
  // with the second.
  CloseWindows();
  screen.open(*this);
  EXPECT_EQ(rebuilt, NodesOnScene());
}

// The row's name becomes the last part of the test's name, as in
// "InPlace/RebuiltScreensTest.HoldsWhatTheScreenOpenedAfreshHolds/DipperAfterARestart". GoogleTest
// wants such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(InPlace, RebuiltScreensTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tormelix
