/*
 * Checks how an index of the debug role table maps to a place on the grid, and that a built table
 * agrees with it. The first test works on the bare arithmetic; the second builds one table for
 * each camp and reads captions, pictures, clicks and corners through the child paths. IndexToGrid
 * gives the column first, while child names and click reports put the row first.
 */
#include "screens/debug/debug_role_grid_table.h"

#include "engine/widgets/widget.h"
#include "support/ui_test.h"

namespace tormelix::DEBUG_ROLE_GRID_TABLE {
namespace {

TEST(RoleGridTableIndexTest, IndexesAreColumnsOfFiveFromTheDefendersFront) {
  struct Case {
    int index;
    Camp camp;
    std::pair<int, int> grid;
  };
  // Index 7 is 6 counted from 0: 6 / 5 gives column 1 and 6 % 5 gives row 1, and the attackers
  // mirror the column to 4 - 1 = 3. Past 25 the pattern starts again, so 32 lands where 7 does.
  for (const Case& c : {Case{7, CONST::CAMP_DEFEND, {1, 1}}, Case{7, CONST::CAMP_ATTACK, {3, 1}},
                        Case{32, CONST::CAMP_DEFEND, {1, 1}}, Case{1, CONST::CAMP_DEFEND, {0, 0}},
                        Case{25, CONST::CAMP_DEFEND, {4, 4}}, Case{50, CONST::CAMP_ATTACK, {0, 4}}}) {
    EXPECT_EQ(IndexToGrid(c.index, c.camp), c.grid) << c.index;
  }
}

class RoleGridTableTest : public UiTest {
 protected:
  std::string TextAt(clsRoleGridTable& table, int row, int column) {
    return table.Child(fmt::format("gridTable.grid_{}_{}.text", row, column)).GetText();
  }
};

TEST_F(RoleGridTableTest, CellsShowAndCarryTheirIndexAndReportClicks) {
  const auto defend = Create({.Type = Floor::FLOOR_GROUND, .Camp = CONST::CAMP_DEFEND});
  const auto attack =
      Create({.RoleTypeIdMap = {{3, 2101}, {30, 2101}}, .Type = Floor::FLOOR_GROUND, .Camp = CONST::CAMP_ATTACK});
  EXPECT_EQ(TextAt(*defend, 0, 0), "1");
  EXPECT_EQ(TextAt(*defend, 4, 4), "25");
  EXPECT_EQ(TextAt(*attack, 0, 4), "1");
  EXPECT_EQ(TextAt(*attack, 4, 0), "25");
  EXPECT_EQ(clsRoleGridTable::IndexOfCell(defend->Child("gridTable.grid_1_1")), 7);
  // Only the entry on its own floor shows a picture, besides the 25 cells.
  EXPECT_EQ(attack->Child<engine::Node>("gridTable").GetChildren().size(), 26U);

  defend->AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI));
  std::vector<std::pair<int, int>> clicked;
  defend->SetGridClickable(true, [&](engine::Widget&, int row, int column) { clicked.emplace_back(row, column); });
  Tap(defend->Child<engine::Node>("gridTable.grid_2_3"));
  EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{2, 3}}));
  // A callback is handed over here too, so a count that stays at 1 shows that the flag silences
  // both the old one and the new one.
  defend->SetGridClickable(false, [&](engine::Widget&, int row, int column) { clicked.emplace_back(row, column); });
  Tap(defend->Child<engine::Node>("gridTable.grid_2_3"));
  EXPECT_EQ(clicked.size(), 1U);

  // The corner at which the editor puts an NPC is the top left of the cell of that index.
  const auto [column, row] = IndexToGrid(7, CONST::CAMP_DEFEND);
  const engine::Rect cell = defend->Child("gridTable.grid_1_1").GetBounds();
  // This call counts rows and columns from 1, IndexToGrid from 0. Since y grows upwards, the top
  // edge is y + height.
  EXPECT_EQ(defend->GetLeftTopPosByRowCol(row + 1, column + 1), (engine::Vec2{cell.x, cell.y + cell.height}));
}

}  // namespace
}  // namespace tormelix::DEBUG_ROLE_GRID_TABLE
