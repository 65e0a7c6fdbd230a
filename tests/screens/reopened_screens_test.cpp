// The screens of a single instance show the cached tree of their layout itself, which the cache keeps for the rest of
// the second in which it was last handed out: opened again in that time, such a screen finds the tree as it left it.
// Each, opened again at once and after a second, stands as it stood when it was first opened.
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "core/import.h"
#include "core/time.h"
#include "drive/target.h"
#include "engine/director.h"
#include "screens/bag/item_window.h"
#include "screens/battle/info/zhenlie_view_window.h"
#include "screens/battle/setup/star_skill_panel.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/campaign/chapter_layer.h"
#include "screens/colony/colony_ui.h"
#include "screens/common/features.h"
#include "screens/common/gameplay_entry.h"
#include "screens/main/hud/gm_widget.h"
#include "screens/main/hud/main_panel.h"
#include "screens/main/main_scene.h"
#include "screens/rewards/cdkey_window.h"
#include "screens/rewards/mail_window.h"
#include "screens/ruins/lost_ruins.h"
#include "screens/ruins/ruins_main.h"
#include "screens/social/personal_windows.h"
#include "support/logged_in_test.h"
#include "ui/layout_cache.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

// What the player sees of one node.
struct Look {
  engine::Vec2 position;
  engine::Size size;
  engine::Vec2 scale;
  bool visible = false;
  // Compared exactly, with no tolerance, so a node that comes back a fraction of a point off its
  // place counts as changed.
  bool operator==(const Look&) const = default;
};

// Serves only the messages of a failed comparison; the comparison itself is made on the values.
std::string Describe(const Look& look) {
  return fmt::format("({}, {}) {}x{} scale {}x{} {}", look.position.x, look.position.y, look.size.width,
                     look.size.height, look.scale.x, look.scale.y, look.visible ? "shown" : "hidden");
}

// Each node under a root, by its path of names; a name that several siblings share is told by its place among them.
void Record(const engine::Node& node, const std::string& path, std::map<std::string, Look>& looks) {
  // The root is recorded too, under the bare layout name. A screen's several trees therefore share
  // one map without their paths colliding.
  looks[path] = {node.GetPosition(), node.GetSize(), node.GetScale(), node.IsVisible()};
  // Counted anew for each parent, so the numbers start from 0 under every node.
  std::map<std::string, int> seen;
  for (const auto& child : node.GetChildren()) {
    // The count is read before it is raised: two children named "star" under "ui_main" become
    // "ui_main.star#0" and "ui_main.star#1". The number follows the order of the children, so
    // swapped siblings of one name show up as changed.
    const int copy = seen[child->GetName()]++;
    Record(*child, fmt::format("{}.{}#{}", path, child->GetName(), copy), looks);
  }
}

// Declared ahead because the two need each other: a Screen's functions take the fixture, and the
// fixture takes a Screen as its parameter.
class ReopenedScreensTest;

// One row of the table below and the parameter of one test. The functions are called from outside
// the fixture, which is why what they use of it is public there.
struct Screen {
  // Also the last part of the test's name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* name;
  // The layouts of single instances that the screen shows, and where each tree is found once it is open.
  std::vector<std::pair<std::string, std::function<const engine::Node*()>>> trees;
  // Called three times in one test, so it must work both for the first opening and for a return to
  // what an earlier call left in the fixture.
  std::function<void(ReopenedScreensTest&)> open;
  std::function<void(ReopenedScreensTest&)> close;
  // Edits the save before the log-in. A row may leave it out, and the function is then empty and
  // must not be called.
  std::function<void(UserSaveData&)> prepare;

  // GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
  // bytes of the struct.
  friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

// For a screen whose class has a single instance. The instance is looked up on each call, as the
// screen is closed and opened again between calls; the result is null while there is none.
template <class T>
std::pair<std::string, std::function<const engine::Node*()>> instance(std::string layout) {
  return {std::move(layout), [] {
            const auto object = T::FindInstance();
            return object ? &object->GetCProto() : nullptr;
          }};
}

// For a screen found by its layout's name: "ui_mail_panel" is sought as "ui_mail_panel:", the
// colon with nothing after it meaning the root. The target is built with the table, before main
// runs, so the director is asked for only inside the function, when the tree is looked up.
std::pair<std::string, std::function<const engine::Node*()>> shown(std::string layout) {
  return {layout, [target = drive::Target(layout + ":")] { return target.Find(GetDirector()); }};
}

class ReopenedScreensTest : public LoggedInTest, public testing::WithParamInterface<Screen> {
 public:
  using LoggedInTest::EnterMode;

  // Closes the active window of a canvas. Tips lie on the alert canvas and have to name it.
  void CloseWindow(std::string_view canvas = SCENE::CANVAS_WINDOW_FRONT) {
    WINDOW_BASE::GetActivedWindow(canvas)->Close();
  }

  // Made by the first opening of the star skill picker and kept, so that a second opening repeats
  // only the tap that brings up the picker.
  std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel> teamPanel;
  // Kept for the same reason: the formations are opened again over the same battle.
  std::shared_ptr<BATTLE::clsBattle> battle;
  FEATURES::BackCb leaveMode;

 protected:
  // Long enough for a window's animation to end, and short of a tip's fading.
  static constexpr int kOpenFrames = 20;

  // Both the first look and the later ones are taken here, after the same number of frames, so
  // that an opening animation is caught at the same point each time.
  std::map<std::string, Look> openAndLook() {
    GetParam().open(*this);
    Settle();
    Frames(kOpenFrames);
    std::map<std::string, Look> looks;
    for (const auto& [layout, find] : GetParam().trees) {
      const engine::Node* tree = find();
      // Thrown, since GoogleTest's fatal assertions cannot stand in a function that returns a
      // value. Without it a screen that failed to open would be read through a null pointer.
      if (!tree) throw Error(fmt::format("{} is not open", layout));
      Record(*tree, layout, looks);
    }
    return looks;
  }

  // The addresses are for comparison alone, in the order of the table's trees; a tree that is not
  // open gives null.
  std::vector<const engine::Node*> treesNow() {
    std::vector<const engine::Node*> trees;
    for (const auto& [layout, find] : GetParam().trees) trees.push_back(find());
    return trees;
  }

  // Returns one line for each difference, and nothing when the looks agree. With a and b at first,
  // then a and c, it says that b is gone and c is new.
  static std::vector<std::string> differences(const std::map<std::string, Look>& first,
                                              const std::map<std::string, Look>& again) {
    std::vector<std::string> found;
    for (const auto& [path, look] : first) {
      const auto other = again.find(path);
      if (other == again.end()) {
        found.push_back(path + " is gone");
      } else if (other->second != look) {
        found.push_back(fmt::format("{}: {}, then {}", path, Describe(look), Describe(other->second)));
      }
    }
    // The first pass walks only the paths of the first look, so nodes added since need a pass of
    // their own.
    for (const auto& [path, look] : again) {
      if (!first.contains(path)) found.push_back(path + " is new");
    }
    return found;
  }
};

const Screen kScreens[] = {
    {"Tip",
     {instance<MSG_BOX::clsModelessMsgBox>("ui_msg_box_modeless")},
     [](ReopenedScreensTest&) { MSG_BOX::CreateTips("尚未达到9星评分，您还不能跳过本关卡！"); },
     [](ReopenedScreensTest& test) { test.CloseWindow(SCENE::CANVAS_WINDOW_ALERT); }},
    {"Bag",
     {instance<ITEM_WINDOW::clsItemWindow>("ui_items")},
     [](ReopenedScreensTest&) { FEATURES::Open(FEATURES::Window{"ITEM_WINDOW"}); },
     [](ReopenedScreensTest& test) { test.CloseWindow(); },
     [](UserSaveData& save) {
       // The key of the map and the TypeId in the record must be the same number.
       for (const int typeId : {1001, 1002, 421001})
         save.Item[typeId] = {.UserId = save.Id, .TypeId = typeId, .Amount = 10};
     }},
    {"GetStronger",
     {shown("ui_add_ability_panel")},
     [](ReopenedScreensTest&) { FEATURES::Open(FEATURES::Window{"STRENGTHEN_WINDOW"}); },
     [](ReopenedScreensTest& test) { test.CloseWindow(); }},
    {"PlayerInfo",
     {instance<USER_INFO_WINDOW::clsWindow>("ui_main_my_info")},
     [](ReopenedScreensTest&) { FEATURES::Open(FEATURES::Window{"USER_INFO_WINDOW"}); },
     [](ReopenedScreensTest& test) { test.CloseWindow(); }},
    {"GiftCode",
     {shown("ui_main_cdkey")},
     [](ReopenedScreensTest&) { CDKEY_WINDOW::Open(); },
     [](ReopenedScreensTest& test) { test.CloseWindow(); }},
    {"Mail",
     {shown("ui_mail_panel")},
     [](ReopenedScreensTest&) { MAIL_WINDOW::Open(); },
     [](ReopenedScreensTest& test) { test.CloseWindow(); }},
    {"Chapters",
     {instance<CHAPTER_LAYER::clsChapterLayer>("ui_paotu_panel")},
     [](ReopenedScreensTest&) { CHAPTER_LAYER::Create(*SCENE::GetRunningScene(), [] {}); },
     [](ReopenedScreensTest&) { CHAPTER_LAYER::GetInstance()->Leave(); }},
    // The panel is made once and follows the player into each mode and back.
    {"MainScene",
     {instance<MAIN_PANEL::clsMainPanel>("ui_main"), instance<GM_WIDGET::clsGMWidget>("ui_main_gm")},
     [](ReopenedScreensTest& test) {
       // The callback is taken out and the member cleared before the call, so the next close
       // starts from an empty one.
       if (test.leaveMode) return std::exchange(test.leaveMode, nullptr)();
       const auto scene = New<SCENE::clsScene>();
       SCENE::ReplaceScene(*scene);
       MAIN_SCENE::LoadUI(*scene);
     },
     [](ReopenedScreensTest& test) {
       FEATURES::Register(FEATURES::Mode{"STAND_IN"},
                          [&test](SCENE::clsScene&, FEATURES::BackCb back) { test.leaveMode = std::move(back); });
       UNIVERSE::EnterGameplayScene({.CutScene = true, .DoTouch = "STAND_IN"});
       // Time for the mode to be entered through the cut scene. Were leaveMode still empty
       // afterwards, the next opening would build a second scene in place of returning to this
       // one.
       test.Frames(40);
     }},
    {"Colony",
     {instance<COLONY_UI::clsMainPanel>("ui_colonize_panel")},
     [](ReopenedScreensTest& test) { test.EnterMode(COLONY_UI::LoadUI, 40); },
     [](ReopenedScreensTest& test) { test.Tap("ui_colonize_panel:btn_close"); },
     [](UserSaveData& save) {
       save.Level = 20;
       save.ColonyData.emplace().OwnedMap[1004] = {.gainTime = 0};
     }},
    {"LostRuins",
     {instance<LOST_RUINS::clsMainUI>("ui_exploration_main")},
     [](ReopenedScreensTest& test) { test.EnterMode(LOST_RUINS::LoadUI); },
     [](ReopenedScreensTest& test) { test.Tap("ui_exploration_main:btn_exit"); },
     [](UserSaveData& save) {
       // A run that has just begun.
       save.Level = 40;
       // Dated now, when the test logs in, so that the run counts as today's and the map opens
       // with it, not with the choice of a challenge.
       save.LostRuinsData = LostRuinsData{.TraceMap = {{1, TRACE_TYPE_INEXPLORE}},
                                          .CurId = 1,
                                          .StartId = 1,
                                          .DestId = 7,
                                          .ModeType = 2,
                                          .StepCntLimit = 100,
                                          .SyncTime = TIME::GetTimeNow()};
     }},
    {"StarSkillPicker",
     {instance<STARSKILL_PANEL::clsStarSkillConfigPanel>("star_skill")},
     [](ReopenedScreensTest& test) {
       if (!test.teamPanel) {
         test.teamPanel = TEAM_PANEL::Create("test");
         test.teamPanel->Show();
       }
       test.Tap("fight_ui_arrange:set_bg.skill_bg.sj_skill1");
     },
     [](ReopenedScreensTest& test) { test.Tap("star_skill:set_bg.select_skills.selected_bg.btn_ok"); },
     [](UserSaveData& save) {
       save.StarSkillGrades = {{51001, 3}, {51002, 1}, {51007, 2}};
     }},
    {"FormationsInBattle",
     {instance<ZHENLIE_VIEW_WINDOW::clsZhenlieViewInBattleWindow>("ui_fight_zhenlie_view")},
     [](ReopenedScreensTest& test) {
       if (!test.battle) {
         // Called once for each side, so that the two sides have equal roles but share none.
         const auto troop = [] {
           RoleMap roles;
           // Only the first element names its type; the list takes its type from that one, and the
           // rest are built to match.
           for (const auto& [cell, typeId] : {std::pair{2, 2101}, {8, 1101}, {28, 2110}}) {
             roles[cell] = MakeBattleRole(GetTables(), typeId, 30);
           }
           return TROOP::Create({TEAM::Create(roles)});
         };
         test.battle = BATTLE::CreateSkirmish(troop(), troop(), 1, BATTLE::BATTLE_CONFIG_CHART);
         test.battle->Start();
       }
       ZHENLIE_VIEW_WINDOW::Open(*test.battle);
     },
     [](ReopenedScreensTest& test) { test.Tap("ui_fight_zhenlie_view:panel.btn_close"); }},
};

TEST_P(ReopenedScreensTest, StandsAsItStoodWhenFirstOpened) {
  const Screen& screen = GetParam();
  // Calling an empty std::function throws, so a screen without a preparation gets one that does
  // nothing.
  LogIn(screen.prepare ? screen.prepare : [](UserSaveData&) {});
  const std::map<std::string, Look> first = openAndLook();
  // Taken while the screen is open, before anything is closed, to tell later whether the same
  // trees came back.
  const std::vector<const engine::Node*> firstTrees = treesNow();
  // Held by the test as by a copy elsewhere on the screen, the trees stay cached however long the screen takes.
  for (const auto& [layout, find] : screen.trees) UI_BASE::AcquireLayout(fmt::format("publish/{}.json", layout), false);
  screen.close(*this);
  Settle();
  const std::map<std::string, Look> atOnce = openAndLook();
  // Without this the comparison below would prove little: a tree built afresh looks like the first
  // one in any case.
  EXPECT_EQ(treesNow(), firstTrees) << "the screen was not given the trees it left";
  EXPECT_THAT(differences(first, atOnce), testing::IsEmpty()) << "opened again at once";
  // Gives back what was acquired above, once for each layout. If the test kept its hold, the trees
  // would outlast the wait below and the last check would repeat the one before it.
  for (const auto& [layout, find] : screen.trees) UI_BASE::ReleaseLayout(fmt::format("publish/{}.json", layout));

  screen.close(*this);
  Settle();
  // A second and a half at sixty frames a second, past the second for which the cache keeps a
  // tree.
  Frames(90);
  // Here only the looks are compared, not the addresses, as the cache may have let the old trees
  // go.
  EXPECT_THAT(differences(first, openAndLook()), testing::IsEmpty()) << "opened again after a second";
}

INSTANTIATE_TEST_SUITE_P(Screens, ReopenedScreensTest, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace tormelix
