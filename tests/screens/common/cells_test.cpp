/*
 * Drives the small widgets that screens are built from, namely item cells, rows of items, hero
 * heads, battle grids and rich text, with simulated touches and frames, and reads back labels,
 * positions and child nodes. The cases share one fixture, which loads a sample player and holds
 * references to the UI canvas and the input. Most cases put a widget on the screen, touch or
 * change it, and run frames where an animation has to move on. The last case draws a mixture of
 * them twice and compares object and node counts.
 */
#include "core/const.h"
#include "engine/director.h"
#include "player/role.h"
#include "screens/common/change_head_window.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/item_grid.h"
#include "screens/common/resource_add_info.h"
#include "screens/common/rich_text.h"
#include "screens/common/role_grid_table.h"
#include "screens/common/role_head.h"
#include "support/sample_player.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using engine::Vec2;
namespace ROWS = ITEM_FLOAT_DESC_WIDGET;

class CellsTest : public ScreenTest {
 protected:
  USER::clsUser& player = LoadSamplePlayer();
  // Refers into the scene that is running when the fixture is built, so a test must not replace
  // that scene while it still uses the canvas.
  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI);
  engine::Input& input = GetDirector().GetInput();
};

TEST_F(CellsTest, AnItemCellTakesTouchesOnlyWhileItHasAnAmount) {
  std::string calls;
  // The cell starts with amount 0 and a size of 48, so at {100, 100} it covers the tap at 120,120
  // and only the amount can be what stops the first tap.
  auto info = ITEM_WINDOW::GridInfoOf(1005, 0, 48);
  info.TouchBeginCallback = [&] { calls += 'b'; };
  info.Callback = [&] { calls += 'e'; };
  const auto cell = Put(New<ITEM_WINDOW::clsItemGrid>(info), {100, 100});
  EXPECT_EQ(cell->GetCProto().GetBounds().width, 48);
  Tap("120,120");
  cell->UpdateAmount(3);
  Tap("120,120");
  // The reset takes away the begin callback as well as the ended one. The three taps add nothing,
  // then "be", then "r" alone.
  cell->ResetBtnTouchEndedEvent({}, [&] { calls += 'r'; }, {});
  Tap("120,120");
  EXPECT_EQ(calls, "ber");
}

TEST_F(CellsTest, OnlyFragmentsAreClipped) {
  // Only the first element spells out std::pair: the list takes its element type from it, and the
  // bare braces that follow convert to that type.
  for (const auto& [type, clipped] : {std::pair{ItemType::TYPE_ROLE_PIECE, true}, {ItemType::TYPE_EQUIPMENT, false}}) {
    const auto cell = New<ITEM_WINDOW::clsItemGrid>({.itemType = type});
    EXPECT_EQ(cell->Child("btn_grid.icon").GetShader() != nullptr, clipped);
  }
}

TEST_F(CellsTest, ARowShowsATipWhileACellIsHeld) {
  const auto row = Put(ROWS::Create(), {20, 100});
  row->AddItems({{1005, 3}, {1006, 50}});

  input.TouchBegan({60, 150});
  // The number is not the 3 that the row was given for this cell.
  EXPECT_EQ(TextOf("ui_items_tips:tips_panel.number"), "(10/999)");
  EXPECT_EQ(SCENE::GetRunningScene()->GetCProto().FindChildByTag(ROWS::TAG_FLOAT_DESC)->GetPosition(), (Vec2{0, 196}));
  input.TouchMoved({90, 150});
  // Coming back to the starting point within the same touch must not leave the tip on the screen;
  // a new touch is needed.
  input.TouchMoved({60, 150});
  EXPECT_FALSE(IsShown("ui_items_tips:"));
  input.TouchEnded({60, 150});

  input.TouchBegan({170, 150});
  EXPECT_TRUE(IsShown("ui_items_tips:"));
  EXPECT_FALSE(IsShown("ui_items_tips:tips_panel.number"));
  // The finger is still down here, so no touch end arrives to hide the tip. Releasing the row has
  // to take it away.
  row->Release();
  EXPECT_FALSE(IsShown("ui_items_tips:"));
}

TEST_F(CellsTest, AnAmountThatGrowsPulses) {
  const auto cell = Put(New<ROWS::clsItemGrid>({.ItemType = 1005, .Amount = 3}), {100, 100});
  cell->ScaleAmount(4);
  // The label shows the sum 3 + 4 at once, while the pulse needs frames: the scale is near 1.3
  // after 12 of them and exactly 1 again after 32.
  EXPECT_EQ(cell->GetLabelText("number"), "7");
  Frames(12);
  EXPECT_NEAR(cell->Child("number").GetScale().x, 1.3, 0.03);
  Frames(20);
  EXPECT_EQ(cell->Child("number").GetScale().x, 1);
}

TEST_F(CellsTest, SplitsItemsIntoRowsThatAreNeverEmpty) {
  EXPECT_EQ(ROWS::ItemMapToItem2DimList({{1, 5}, {2, 6}, {3, 7}}, 2),
            (std::vector<ItemPairList>{{{1, 5}, {2, 6}}, {{3, 7}}}));
  // An exact multiple is the edge case: two items at two per row make one row, with no empty
  // second one.
  EXPECT_EQ(ROWS::ItemMapToItem2DimList({{1, 5}, {2, 6}}, 2).size(), 1u);
  EXPECT_TRUE(ROWS::ItemMapToItem2DimList({}).empty());
}

TEST_F(CellsTest, AHeadFollowsItsHeroAndItsEffectsEnd) {
  const auto head = Put(ROLE_HEAD::Create({.TypeId = 1101, .ShowType = ROLE_HEAD::HEAD_LEVEL}), {100, 100});
  head->SetEventListener();
  EXPECT_FALSE(IsShown("soldier_info_panel:btn_hero.star_panel"));
  // A reference to the live child list, so each size() below sees the effects that have been added
  // or have ended since.
  const auto& parts = head->Child("btn_hero").GetChildren();
  const size_t atRest = parts.size();

  player.FindRole(1101)->SetLevel(1);
  EXPECT_EQ(parts.size(), atRest);
  // The level and the experience change each leave one effect playing, hence two more children.
  // Setting level 1 just before added none.
  player.FindRole(1101)->SetLevel(2);
  player.FindRole(1101)->SetExp(5);
  EXPECT_EQ(parts.size(), atRest + 2);
  EXPECT_EQ(TextOf("soldier_info_panel:btn_hero.grade"), "Lv.2");
  Frames(90);
  EXPECT_EQ(parts.size(), atRest);

  player.FindRole(1101)->SetExp(6);
  // The effect of SetExp(6) is the last child and still playing. Its inner object is noted before
  // the head goes, because removal itself must release it, with no further frames run.
  const auto cutShort = PROTO::GetObjByCProto(parts.back()->GetChildren().at(0).get());
  head->RemoveFromParent();
  EXPECT_TRUE(cutShort->IsReleased());
}

TEST_F(CellsTest, AFlickOverAHeadIsNoTap) {
  std::vector<int> tapped;
  Put(ROLE_HEAD::CreateRoleHeadTable({player.FindRole(1101), player.FindRole(2101)},
                                     [&](int typeId) { tapped.push_back(typeId); }),
      {0, 0});
  // The limit lies between the two steps: a finger that moves 11 has flicked, one that moves 10
  // still taps. Both touches start on the second head, so 2101 is reported once.
  for (const double step : {11, 10}) {
    input.TouchBegan({150, 50});
    input.TouchMoved({150 + step, 50});
    input.TouchEnded({150 + step, 50});
  }
  EXPECT_EQ(tapped, std::vector{2101});
}

TEST_F(CellsTest, AGridShowsItsOwnFloorAndMirrorsTheAttackers) {
  const BattleRoleRef role = MakeBattleRole(GetTables(), 1101, 5);
  const std::tuple<Floor, Camp, std::string> cases[] = {{Floor::FLOOR_GROUND, Camp::CAMP_DEFEND, "gridTable.grid_1_1"},
                                                        {Floor::FLOOR_GROUND, Camp::CAMP_ATTACK, "gridTable.grid_1_3"},
                                                        {Floor::FLOOR_AIR, Camp::CAMP_DEFEND, "gridTable.grid_0_1"}};
  for (const auto& [floor, camp, path] : cases) {
    const auto grid = ROLE_GRID_TABLE::Create(floor, camp);
    // One role stands on each floor: 7 on the ground and 31 in the air, where the cell is labelled
    // 31 - 25 = 6. For the attackers cell 7 keeps its label but moves from grid_1_1 to grid_1_3.
    grid->LoadDataByRoleMap({{7, role}, {31, role}});
    const auto& nodes = grid->Child("gridTable").GetChildren();
    // 25 cells and one role, so the role of the other floor got no node. The role is the last
    // child, which is why back() is compared with the centre of its cell.
    ASSERT_EQ(nodes.size(), 26u);
    EXPECT_EQ(nodes.back()->GetPosition(), grid->Child(path).GetBounds().Center());
    EXPECT_EQ(grid->GetLabelText(path + ".text"), floor == Floor::FLOOR_AIR ? "6" : "7");
  }
}

TEST_F(CellsTest, RichTextKeepsWhatIsNoTag) {
  // Of the marks, #c with three numbers colours, #n breaks the line and #i places an item that
  // adds no plain text. "#1" and "#c(x)" fit none of these forms and stay as written.
  const RICH_TEXT::RichText text = RICH_TEXT::Create("获得#c(255,0,0)第#1名#n#i(1005,2)奖励#c(x)");
  EXPECT_EQ(text.plainText, "获得第#1名\n奖励#c(x)");
  // The box holds one child per line. In the first line, piece 0 is the text before the colour
  // mark and piece 1 the red text after it.
  EXPECT_EQ(text.box->GetChildren().at(0)->GetChildren().at(1)->GetColor(), (engine::Color{255, 0, 0}));
  EXPECT_EQ(text.box->GetChildren().at(1)->GetSize().height, 96);
}

TEST_F(CellsTest, AllDrawAndLeaveNothingBehind) {
  const auto show = [this] {
    const auto row = Put(ROWS::Create(), {20, 600});
    row->AddItems({{1005, 3}, {1006, 50}, {1007, 1280000}, {51001, 12}});
    row->PlayAct();
    const auto sweep = Put(ROWS::Create2(), {520, 620});
    sweep->AddItems({{1001, 3}, {1002, 1}, {1008, 120}});
    const auto ours = Put(ROLE_GRID_TABLE::Create(Floor::FLOOR_GROUND, Camp::CAMP_ATTACK), {20, 20});
    ours->LoadDataByRoleIdMap({{2, 1101}, {8, 2101}, {14, 4105}});
    ours->HighlightIndex(8, true);
    const auto theirs = Put(ROLE_GRID_TABLE::Create(Floor::FLOOR_GROUND, Camp::CAMP_DEFEND), {340, 20});
    theirs->LoadDataByRoleMap({{2, MakeBattleRole(GetTables(), 3101, 12)}, {9, MakeBattleRole(GetTables(), 3105, 9)}});
    theirs->HighlightIndex(9, true);
    const auto round =
        Put(USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(9999, USER_CHANGEHEAD_WINDOW::PHOTO_CIRCLE), {820, 220});
    Put(ROLE_HEAD::Create({.TypeId = 1101, .Level = 88, .Star = 5, .Quality = 9}), {700, 220});
    Put(ROLE_HEAD::Create({.TypeId = 2101}), {940, 220})->SetEventListener();
    RESOURCE_ADD_INFO::MoveShow(mRESOURCE_TYPE_GAS, 12000, 2);
    // The head of 2101 is already listening, so raising the level sets off its effect. Adding one
    // to the current level makes it a change in the second round too.
    player.FindRole(2101)->SetLevel(player.FindRole(2101)->GetLevel() + 1);
    Frames(26);
    input.TouchBegan({60, 650});
    Shot("cells.png");
    // Ends the held touch before the widgets it may point at are released.
    input.TouchCancelled();
    // The heads are not in this list; they go with the children of the canvas.
    for (PROTO::clsProto* widget :
         std::initializer_list<PROTO::clsProto*>{row.get(), sweep.get(), ours.get(), theirs.get(), round.get()}) {
      widget->Release();
    }
    canvas.RemoveAllChildren();
    Frames(180);
  };
  show();
  // Counted after a first full round, so that things created once and then kept do not matter. The
  // second round must end on the same numbers.
  const size_t objects = CountObjects();
  const long nodes = GetDirector().CountNodes();
  show();
  EXPECT_EQ(CountObjects(), objects);
  EXPECT_EQ(GetDirector().CountNodes(), nodes);
}

}  // namespace
}  // namespace tormelix
