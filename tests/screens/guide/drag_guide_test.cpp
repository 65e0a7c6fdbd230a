// The formation's drag steps: where the hand sets off, and which drops end the step.
#include "screens/guide/guide_test.h"

namespace tormelix {
namespace {

// The strip that a drag starts on follows the unit that the step's row names, whatever the step is called.
TEST(DragGuide, TheSnipersDragStartsAStripLower) {
  using GUIDE_TARGETS::Formation;
  const engine::Rect button{100, 200, 90, 120};
  const struct {
    std::string_view path;
    double y;
  } cases[] = {{Formation::kSniperButton, 320 - 220}, {"set_bg.fighter_slider.slider_bg.btn_2101", 320 - 110}};
  for (const auto& c : cases) {
    EXPECT_EQ(Formation::DragStrip(button, c.path), (engine::Rect{100, c.y, 90, 110})) << c.path;
  }
}

// A drag step is done only once its unit stands on the lit cells. Every drag of the table, and one of a unit two cells
// high, is tried through real touches on each lit cell, each time after drops beside them: a drop beside the lit cells
// places nothing and leaves the step as it was, hand and all; a drop on any lit cell places the unit on the lit cells
// and moves the guide on.
TEST_F(GuideTest, ADragStepIsDoneOnlyOnceItsUnitStandsOnTheLitCells) {
  LogIn([](UserSaveData& save) {
    save.Level = 18;
    for (const int typeId : {1101, 2101, 2104, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId};
    }
  });
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  const std::string tall =
      R"("StartFB_90": {"OperationType": 5, "Desc": "拖动榴炮手到前排", "JsonFilePath": "fight_ui_arrange",)"
      R"( "ButtonPath": "set_bg.fighter_slider.slider_bg.btn_2104",)"
      R"( "TargetButtonPath": "set_bg.grid_panel.gridTable.grid_2_4", "TargetSize": [1, 2], "Next": "StartFB_7"},)";
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + tall + "\n"));
  std::vector<std::string> steps;
  for (const auto& [name, row] : GImport<NewbieGuideTable>().EventSpecific) {
    if (row.OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE) steps.push_back(name);
  }
  ASSERT_EQ(steps.size(), 4u);

  std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel> panel;
  const auto open = [&](const GuideStep& row) { ReopenFormationFor(*this, panel, row); };
  const auto drop = [&](engine::Vec2 at) { DragFromPress(at, [this](int count) { Frames(count); }); };

  const auto pieces = [] {
    int count = 0;
    for (int tag = NEWBIE_DRAG_WIDGET::CLIPPING_START_NODE_TAG; tag <= NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG; ++tag) {
      count += MASK_WIDGET::GuideCanvas().FindChildByTag(tag) != nullptr;
    }
    return count;
  };
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    const int unit = std::stoi(row.ButtonPath->substr(row.ButtonPath->rfind('_') + 1));
    open(row);
    const engine::Rect target = panel->Child(*row.TargetButtonPath).GetWorldBounds();
    const engine::Rect lit{target.x, target.y, target.width * (*row.TargetSize)[0],
                           target.height * (*row.TargetSize)[1]};
    std::set<int> litCells;
    std::vector<engine::Vec2> litPoints;
    for (int index = 1; index <= GRID::kFloorCells; ++index) {
      const GRID::Cell cell = GRID::Cell::At(index);
      const engine::Vec2 middle =
          panel->Child(fmt::format("set_bg.grid_panel.gridTable.grid_{}_{}", cell.row, 4 - cell.column))
              .GetWorldBounds()
              .Center();
      if (lit.Contains(middle)) litCells.insert(index), litPoints.push_back(middle);
    }
    ASSERT_FALSE(litPoints.empty());
    for (const engine::Vec2 point : litPoints) {
      open(row);
      NEWBIE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
      Frames(2);
      ASSERT_EQ(pieces(), 8);
      // Beside the lit cells, a cell's width further back, and back onto the list.
      for (const engine::Vec2 miss : {engine::Vec2{lit.x - target.width / 2, lit.Center().y},
                                      engine::Vec2{lit.x - target.width / 2, lit.y - target.height / 2},
                                      panel->Child(*row.ButtonPath).GetWorldBounds().Center()}) {
        drop(miss);
        EXPECT_THAT(panel->GetRoleIdMap(), testing::IsEmpty()) << miss.x << "," << miss.y;
        EXPECT_EQ(NEWBIE::GetCurrentStep(), step);
        EXPECT_EQ(pieces(), 8);
      }
      // A release on any of the lit cells stands the unit on them all.
      drop(point);
      const auto placed = panel->GetRoleIdMap();
      ASSERT_EQ(placed.size(), 1u) << point.x << "," << point.y;
      EXPECT_EQ(placed.begin()->second, unit);
      const std::vector<int> covered =
          GRID::CoveredCells(GRID::Cell::At(placed.begin()->first), ROLE::GetRoleData(unit)->InitCapacity);
      EXPECT_EQ(std::set<int>(covered.begin(), covered.end()), litCells) << point.x << "," << point.y;
      EXPECT_EQ(NEWBIE::GetCurrentStep(), *row.Next);
      EXPECT_EQ(MASK_WIDGET::GuideCanvas().FindChildByTag(NEWBIE_DRAG_WIDGET::MASK_LAYER_TAG), nullptr);
    }
    NEWBIE_DRAG_WIDGET::RemovePieces();
  }
  panel->Cancel();
  Settle();
}

}  // namespace
}  // namespace tormelix
