/*
 * Lays out shared widgets and windows on screens of several proportions, takes a picture of each
 * group and checks that its texts are large enough and on the screen. The fixture sizes the screen
 * from the test parameter, adds a moving background and loads a sample player. Tests either place
 * widgets on the UI canvas and check them together, or open windows one at a time, each being
 * closed before the next. The check walks the whole running scene, so whatever is still open is
 * measured too.
 */
#include "core/const.h"
#include "engine/director.h"
#include "engine/widgets/label.h"
#include "player/role.h"
#include "screens/battle/result/damage_info_window.h"
#include "screens/common/change_head_window.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/common_talk_window.h"
#include "screens/common/input_menu.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/item_grid.h"
#include "screens/common/resource_add_info.h"
#include "screens/common/rich_text.h"
#include "screens/common/role_grid_table.h"
#include "screens/common/role_head.h"
#include "support/sample_player.h"
#include "support/screen_test.h"
#include "ui/armature.h"
#include "ui/widget/assess_star.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/dialog.h"
#include "ui/widget/float_text.h"
#include "ui/widget/image_text.h"
#include "ui/widget/manual_btn.h"
#include "ui/widget/property_info.h"
#include "ui/widget/readable_text.h"
#include "ui/widget/ui_line.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"
#include "ui/window/webview_window.h"

namespace tormelix {
namespace {

using engine::Vec2;
namespace ROWS = ITEM_FLOAT_DESC_WIDGET;

// Every shared widget and window, and the damage statistics, on each shape of screen. The pictures go to build/shots.
class ScreenShapesTest : public ScreenTest, public testing::WithParamInterface<const char*> {
 protected:
  // The size has to reach the base class before anything of this class exists, hence the static
  // helper. By the time the body runs, there is a scene to hang the background on.
  ScreenShapesTest() : ScreenTest(Sized(GetParam())) {
    const auto sky = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
    sky->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_BG));
    sky->SetPosition(GetDirector().GetVisibleSize().Center());
    sky->SetMoveNodePosition({-500, -500});
  }

  static Settings Sized(std::string_view size) {
    Settings settings;
    OverrideSize(settings, size);
    return settings;
  }

  // A list clips its rows, so those may lie beyond the screen.
  static void CheckTexts(const engine::Node& node, bool clipped = false) {
    // A hidden node ends the walk for its whole subtree, so texts inside it are not measured.
    if (!node.IsVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->GetText().empty()) {
      // The size that counts is the one on screen: a font of 22 under a scale of 0.5 measures 11.
      // The absolute value keeps mirrored nodes, whose scale is negative, from failing.
      const double size = label->GetFontSize() * std::abs(UI_BASE::GetWorldScale(node));
      // The small allowance absorbs rounding in the product of scales. Clipped texts are excused
      // from the screen's bounds below, but not from this limit.
      EXPECT_GE(size + 1e-6, UI_BASE::kSmallestTextSize) << node.Describe();
      const engine::Rect box = node.GetWorldBounds(), screen = engine::Rect::Of(GetDirector().GetVisibleSize());
      // Both rectangles are upright, so two opposite corners inside the screen mean that the whole
      // box is.
      EXPECT_TRUE(clipped || (screen.Contains({box.x, box.y}) && screen.Contains({box.x + box.width, box.Top()})))
          << node.Describe();
    }
    // The excuse goes by the node name "scrollview" and passes down to all its descendants. A list
    // under another name would have its rows held to the screen's edges.
    for (const auto& child : node.GetChildren()) CheckTexts(*child, clipped || node.GetName() == "scrollview");
  }

  void Check(std::string_view name) {
    Shot(fmt::format("shapes/{}_{}.png", name, GetParam()));
    CheckTexts(SCENE::GetRunningScene()->GetCProto());
  }

  // Gives the window 28 frames to settle before the picture. The layer must be the one the window
  // opened on, since the active window of that layer is the one closed here; left open, it would
  // show up in the next check.
  void CheckWindow(std::string_view name, std::string_view layer = SCENE::CANVAS_WINDOW_FRONT) {
    Frames(28);
    Check(name);
    WINDOW_BASE::GetActivedWindow(layer)->Close();
  }

  // Both members are set after the base class is built and before the constructor's body. The
  // player is loaded for every test, even those that never name it.
  USER::clsUser& player = LoadSamplePlayer();
  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI);
};

TEST_P(ScreenShapesTest, CellsCanBeRead) {
  Put(ROWS::Create(), {20, 530})->AddItems({{1005, 3}, {1006, 50}, {1007, 1280000}, {51001, 12}});
  Put(ROWS::Create2(), {460, 560})->AddItems({{1001, 3}, {1002, 1}, {1008, 120}, {1007, 12800}});
  Put(New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::GridInfoOf(51001, 25, 56)), {780, 564})->SetGray(true);
  Put(ROLE_HEAD::CreateRoleHeadTable({player.FindRole(1101), player.FindRole(2101)}, {}), {20, 340});
  Put(ROLE_HEAD::Create({.TypeId = 1101, .Level = 88, .Star = 5, .Quality = 9, .scale = 72}), {280, 350});
  Put(USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(3, USER_CHANGEHEAD_WINDOW::PHOTO_CIRCLE), {380, 350});
  Put(USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(25), {490, 350});
  Put(New<ITEM_WINDOW::clsItemDesc>({"装备后提升英雄的生命与护甲，可在装备界面中附魔。"}), {700, 20});
  const auto ours = Put(ROLE_GRID_TABLE::Create(Floor::FLOOR_GROUND, Camp::CAMP_ATTACK), {20, 20});
  ours->LoadDataByRoleIdMap({{2, 1101}, {8, 2101}, {14, 4105}});
  ours->HighlightIndex(8, true);
  RoleMap enemies;
  // Neighbouring cells 2 and 3, and 7 and 8, are filled so that crowded heads are seen side by
  // side. The last argument grows with the cell: 8 for cell 2, 84 for cell 21.
  for (const auto& [cell, typeId] : {std::pair{2, 3101}, {3, 3105}, {7, 2101}, {8, 1101}, {21, 4105}}) {
    enemies[cell] = MakeBattleRole(GetTables(), typeId, cell * 4);
  }
  Put(ROLE_GRID_TABLE::Create(Floor::FLOOR_GROUND, Camp::CAMP_DEFEND), {340, 20})->LoadDataByRoleMap(enemies);
  Frames(2);
  // Opened after the other cells have had their frames, over an item placed in the same
  // expression.
  ROWS::ShowFloatDescOver(Put(New<ROWS::clsItemGrid>({1005, 7}), {880, 150})->GetCProto(), 1005);
  Check("cells");
}

TEST_P(ScreenShapesTest, WidgetsCanBeRead) {
  using enum MANUAL_BTN::STATUS_MAP;
  Put(PROPERTY_INFO::CreatePropertyInfo("物理攻击", 1280, 36), {20, 590});
  Put(PROPERTY_INFO::CreatePropertyInfo("暴击率", 12.5, -3.5, {}, 1, true), {20, 550});
  ASSESS_STAR::Create(2, canvas)->SetPosition({420, 590});
  const auto done = ASSESS_STAR::CreateStarScore(9, canvas), toDo = ASSESS_STAR::CreateStarScore(0, canvas);
  done->SetPosition({560, 590});
  done->SetStatusDone();
  toDo->SetPosition({720, 590});
  toDo->SetStatusToDo();
  Put(IMAGE_TEXT::Create("0123456789", IMAGE_TEXT::kVipDigits), {540, 40});
  Put(ARMATURE::Create("add_starskill"), {680, 200})->Play({.name = "play1"});
  Put(ARMATURE::Create("change_successful"), {930, 200})->Play({.name = "play1"});
  Put(FLOAT_TEXT::CreateByTagName("阵列激活", "MainuiFont"), {900, 540});
  UI_LINE::LineTo(canvas, {100, 100}, {300, 160});
  Put(New<MANUAL_BTN::clsArmatureButton>({.ArmatureName = "loading", .animateName = "play1"}), {100, 100});
  Put(New<MANUAL_BTN::clsSpriteFrameButton>({.spriteFrameName = "ui/common/star_on"}), {300, 160});
  // The same button again with touch turned off, next to its enabled twin for comparison.
  Put(New<MANUAL_BTN::clsSpriteFrameButton>({.spriteFrameName = "ui/common/star_on"}), {380, 160})
      ->setTouchEnabled(false);
  Put(New<MANUAL_BTN::clsSpriteButton>({.ImgPath = {{UNTOUCH, "ui/common/btn_help.png"}}}), {460, 160});
  const engine::NodePtr rich = RICH_TEXT::Create("首次通关#c(255,197,61)天鹰座#n#i(1005,2) 已放入仓库").box;
  rich->SetPosition(20, 380);
  canvas.AddChild(rich);
  // One dialog starts near the lower left and one near the upper right. The second has 60 units to
  // its right but is 200 wide, so it must open inwards for its text to pass the screen check.
  for (const Vec2 point : {Vec2{30, 200}, Vec2{CONST::VISIBLE_WIDTH() - 60, CONST::VISIBLE_HEIGHT() - 20}}) {
    DIALOG::OpenDialog(canvas, point, GetDirector().Make<engine::Label>("前往这处遗迹？", 22), 200, 64);
  }
  RESOURCE_ADD_INFO::MoveShow(mRESOURCE_TYPE_GAS, 12000, 2);
  // Lets the animations and the moving resource notice get past their first frame before the
  // picture.
  Frames(20);
  Check("widgets");
}

TEST_P(ScreenShapesTest, WindowsCanBeRead) {
  COMMON_RULE_WINDOW::OpenByTagName("TianTi");
  CheckWindow("rules");
  COMMON_TALK_WINDOW::Open({"舰长，前方星域发现虫群的踪迹。它们正在向殖民星球集结。", "publish/icons/photo/1101.png"});
  CheckWindow("talk");
  USER_CHANGEHEAD_WINDOW::Open();
  CheckWindow("heads");
  WEBVIEW_WINDOW::OpenWebView("http://127.0.0.1/forum");
  CheckWindow("web");

  const auto menu = MENU::Create("选择队伍");
  for (const char* option : {"先锋", "守卫", "突袭", "远征", "后备"}) menu->Append(option, {});
  menu->Open();
  CheckWindow("menu");
  const auto form = INPUT_MENU::Create("保存队伍");
  form->Append("TeamName", "队伍名称", "先锋");
  form->Open();
  CheckWindow("form");

  // The prompt, the tip and the loading mask open on the alert layer, while the plain info box
  // opens on the default one, so the layer is named for those three.
  MSG_BOX::Prompt("提示", "是否花费50晶石购买120点动力？", {});
  CheckWindow("prompt", SCENE::CANVAS_WINDOW_ALERT);
  MSG_BOX::Info("", "您现在尚未消耗挑战次数，暂时不需要重置。请问您是否确定仍然花费200晶石继续重置吗？");
  CheckWindow("info");
  MSG_BOX::CreateTips("尚未达到9星评分，您还不能跳过本关卡！");
  CheckWindow("tip", SCENE::CANVAS_WINDOW_ALERT);
  LOADING_MASK_WINDOW::Create()->Lock();
  CheckWindow("loading", SCENE::CANVAS_WINDOW_ALERT);
}

// Its heads are shrunk to fit the rows.
TEST_P(ScreenShapesTest, TheDamageStatisticsCanBeRead) {
  // Large figures and five stars make the widest row; the other entries leave fields at their
  // defaults, so sparse rows are seen too.
  const DamageInfo strong{.Amount = 12, .Damage = 128000, .Level = 88, .Star = 5, .Quality = 9};
  BATTLE_DAMAGEINFO_WINDOW::Open(
      {{Camp::CAMP_ATTACK,
        {.WarriorsDmg = {{1101, strong}, {2101, {.Amount = 1, .Damage = 900}}},
         .SkillsDmg = {{51001, {.Damage = 4000, .Level = 12}}}}},
       {Camp::CAMP_DEFEND, {.WarriorsDmg = {{3101, {.Amount = 3, .Damage = 64000, .Level = 100, .Star = 1}}}}}});
  // Longer than the 28 frames other windows get. The window is checked directly and stays open, as
  // nothing follows it.
  Frames(60);
  Check("damage");
}

// The proportions are 4:3, 3:2 and 2:1. Each string also becomes the test's name, where only
// letters, digits and underscores are allowed, and part of the picture's file name.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, testing::Values("1024x768", "1080x720", "1280x640"),
                         [](const auto& shape) { return shape.param; });

}  // namespace
}  // namespace tormelix
