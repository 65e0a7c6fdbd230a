// How the drag guide looks and takes a drop on the first formation, at each shape of screen: its frame rims the lit
// cells, its bubble leaves them, and the units that its line may name, in sight, its hand sweeps from the card to the
// lit cells, and a release anywhere on them puts the unit on them all.
#include <gmock/gmock.h>

#include "core/const.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "player/role.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/drag_touches.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/newbie.h"
#include "support/logged_in_test.h"
#include "ui/armature.h"

namespace tormelix {
namespace {

std::string show(const engine::Rect& r) { return fmt::format("{},{} {}x{}", r.x, r.y, r.width, r.height); }

class DragLookTest : public LoggedInTest, public testing::WithParamInterface<const char*> {
 protected:
  DragLookTest() : LoggedInTest(Sized(GetParam())) {}

  static engine::Node* piece(int tag) { return MASK_WIDGET::GuideCanvas().FindChildByTag(tag); }

  // The world box of the target's frame, if it is up.
  static std::optional<engine::Rect> frame() {
    const engine::Node* glow = piece(NEWBIE_DRAG_WIDGET::ARMATURE_TARGET_TAG);
    if (!glow) return std::nullopt;
    return glow->GetTransformToWorld().Bounds(
        glow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
  }

  // The world rectangle of a grid cell, by its index.
  engine::Rect cell(int index) const {
    const GRID::Cell at = GRID::Cell::At(index);
    return panel->Child(fmt::format("set_bg.grid_panel.gridTable.grid_{}_{}", at.row, 4 - at.column)).GetWorldBounds();
  }

  // The cells that each unit on the grid takes, as one rectangle a unit.
  std::vector<engine::Rect> standing() const {
    std::vector<engine::Rect> units;
    for (const auto& [base, typeId] : panel->GetRoleIdMap()) {
      engine::Rect box = cell(base);
      for (const int index : GRID::CoveredCells(GRID::Cell::At(base), ROLE::GetRoleData(typeId)->InitCapacity)) {
        const engine::Rect c = cell(index);
        const double right = std::max(box.Right(), c.Right()), top = std::max(box.Top(), c.Top());
        box = {std::min(box.x, c.x), std::min(box.y, c.y), right - std::min(box.x, c.x), top - std::min(box.y, c.y)};
      }
      units.push_back(box);
    }
    return units;
  }

  // Where the tip of the sliding hand is at the first and at the last frame of its sweep, in world coordinates.
  static std::pair<engine::Vec2, engine::Vec2> sweep() {
    const engine::Node* hand = piece(NEWBIE_DRAG_WIDGET::ARMATURE_DRAG_TAG);
    if (!hand) throw std::logic_error("the drag guide shows no hand");
    engine::Skeleton& figure = hand->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton();
    const int last = figure.GetData()->FindAnimation("play2")->duration - 1;
    const auto tipAt = [&figure](int frame) {
      figure.GoToFrame(frame);
      return figure.ToWorld(figure.GetBonePosition("hand").value());
    };
    const engine::Vec2 from = tipAt(0);
    return {from, tipAt(last)};
  }

  void drop(engine::Vec2 at) {
    DragFromPress(at, [this](int count) { Frames(count); });
  }

  std::shared_ptr<TEAM_PANEL::clsTeamConfigPanel> panel;
};

// The three drags of the first formation, in turn, each unit placed as the guide asks before the next step shows. Its
// frame rims the lit cells, its bubble covers none of them nor a unit, and its arrow and hand none of the card's words.
TEST_P(DragLookTest, TheFrameRimsTheLitCellsAndTheBubbleCoversNoCellOrUnitOfTheStep) {
  LogIn([](UserSaveData& save) {
    save.Level = 1;
    for (const int typeId : {1101, 2101, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId};
    }
  });
  panel = TEAM_PANEL::Create("test");
  panel->Show();
  Frames(40);
  const engine::Rect screen{0, 0, CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()};
  for (const char* step : {"StartFB_6", "StartFB_8", "StartFB_13"}) {
    SCOPED_TRACE(step);
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    if (!panel->GetChildByPath(*row.ButtonPath)) Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
    Frames(10);
    NEWBIE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
    Frames(3);
    const engine::Rect target = panel->Child(*row.TargetButtonPath).GetWorldBounds();
    const engine::Rect lit{target.x, target.y, target.width * (*row.TargetSize)[0],
                           target.height * (*row.TargetSize)[1]};

    const std::optional<engine::Rect> rim = frame();
    ASSERT_TRUE(rim);
    constexpr double kSlack = 3;
    EXPECT_NEAR(rim->x, lit.x, kSlack) << show(*rim) << " for " << show(lit);
    EXPECT_NEAR(rim->y, lit.y, kSlack) << show(*rim) << " for " << show(lit);
    EXPECT_NEAR(rim->Right(), lit.Right(), kSlack) << show(*rim) << " for " << show(lit);
    EXPECT_NEAR(rim->Top(), lit.Top(), kSlack) << show(*rim) << " for " << show(lit);

    const engine::Node* bubble = piece(NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG);
    ASSERT_NE(bubble, nullptr);
    const engine::Rect box = bubble->GetWorldBounds();
    EXPECT_TRUE(box.x >= screen.x && box.y >= screen.y && box.Right() <= screen.Right() && box.Top() <= screen.Top())
        << "off screen at " << show(box);
    EXPECT_FALSE(box.Overlaps(lit)) << show(box) << " on the lit " << show(lit);
    for (const engine::Rect& unit : standing()) {
      EXPECT_FALSE(box.Overlaps(unit)) << show(box) << " on the unit at " << show(unit);
    }
    // The arrow and the hand at rest leave the card's words, its level among them, readable.
    const engine::Node& card = panel->Child(*row.ButtonPath);
    for (const engine::Rect& word : MASK_WIDGET::WordsOver(card, card.GetWorldBounds())) {
      for (const int tag : {NEWBIE_DRAG_WIDGET::ARMATURE_ARROW_TAG, NEWBIE_DRAG_WIDGET::ARMATURE_DRAG_TAG}) {
        const engine::Rect figure = MASK_WIDGET::EffectFigure(*piece(tag));
        EXPECT_FALSE(figure.Overlaps(word)) << show(figure) << " on the card's word at " << show(word);
      }
    }

    // The unit goes where the step wants it, and the guide stays where it is, so that the next step shows on the
    // same screen.
    HOOK::DelStepHook(*row.NextRow, HOOK::WaitKey(GuideEngine::Forced, *row.Next));
    const size_t before = panel->GetRoleIdMap().size();
    for (int index = 1; index <= GRID::kFloorCells && panel->GetRoleIdMap().size() == before; ++index) {
      if (lit.Contains(cell(index).Center())) drop(cell(index).Center());
    }
    ASSERT_EQ(panel->GetRoleIdMap().size(), before + 1);
    NEWBIE_DRAG_WIDGET::RemovePieces();
    MASK_WIDGET::RemovePieces();
  }
  panel->Cancel();
  Settle();
}

// Each drag of the first formation, let go anywhere on any of its lit cells, puts its unit on all of them and takes the
// overlay down; before that its hand sweeps from the card that it asks for to the lit cells.
TEST_P(DragLookTest, EachDragTakesAReleaseAnywhereOnItsLitCellsAndItsHandRunsFromTheCard) {
  LogIn([](UserSaveData& save) {
    save.Level = 1;
    for (const int typeId : {1101, 2101, 2106}) {
      save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId};
    }
  });
  for (const char* step : {"StartFB_6", "StartFB_8", "StartFB_13"}) {
    SCOPED_TRACE(step);
    const GuideStep& row = GImport<NewbieGuideTable>().EventSpecific.At(step);
    const int unit = std::stoi(row.ButtonPath->substr(row.ButtonPath->rfind('_') + 1));
    const auto open = [&] {
      ReopenFormationFor(*this, panel, row);
      Frames(8);
      HOOK::DelStepHook(*row.NextRow, HOOK::WaitKey(GuideEngine::Forced, *row.Next));
      NEWBIE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(step));
      Frames(3);
    };
    open();
    const engine::Rect card =
        GUIDE_TARGETS::Formation::DragStrip(panel->Child(*row.ButtonPath).GetWorldBounds(), *row.ButtonPath);
    const engine::Rect target = panel->Child(*row.TargetButtonPath).GetWorldBounds();
    const engine::Rect lit{target.x, target.y, target.width * (*row.TargetSize)[0],
                           target.height * (*row.TargetSize)[1]};
    const auto [from, to] = sweep();
    EXPECT_TRUE(card.Contains(from)) << from.x << "," << from.y << " off the card at " << show(card);
    EXPECT_TRUE(lit.Contains(to)) << to.x << "," << to.y << " off the lit " << show(lit);

    std::vector<int> litCells;
    for (int index = 1; index <= GRID::kFloorCells; ++index) {
      if (lit.Contains(cell(index).Center())) litCells.push_back(index);
    }
    ASSERT_EQ(litCells.size(), static_cast<size_t>((*row.TargetSize)[0] * (*row.TargetSize)[1]));
    for (const int index : litCells) {
      // The middle of the cell, and near two of its corners.
      for (const engine::Vec2 at : {engine::Vec2{0.5, 0.5}, engine::Vec2{0.1, 0.1}, engine::Vec2{0.9, 0.9}}) {
        const engine::Rect c = cell(index);
        const engine::Vec2 point{c.x + at.x * c.width, c.y + at.y * c.height};
        SCOPED_TRACE(fmt::format("let go on cell {} at {},{}", index, point.x, point.y));
        open();
        drop(point);
        const auto& placed = panel->GetRoleIdMap();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed.begin()->second, unit);
        EXPECT_EQ(GRID::CoveredCells(GRID::Cell::At(placed.begin()->first), ROLE::GetRoleData(unit)->InitCapacity),
                  litCells);
        EXPECT_EQ(piece(NEWBIE_DRAG_WIDGET::MASK_LAYER_TAG), nullptr);
        NEWBIE_DRAG_WIDGET::RemovePieces();
      }
    }
  }
  panel->Cancel();
  Settle();
}

// Whichever way the lit cells lie from the card, the hand sweeps from the one to the other.
TEST_P(DragLookTest, TheHandSweepsFromTheCardToTheCellsInEveryDirection) {
  LogIn();
  const engine::Rect card{600, 300, 90, 110};
  for (const engine::Vec2 way :
       {engine::Vec2{-1, 0}, engine::Vec2{1, 0}, engine::Vec2{0, 1}, engine::Vec2{0, -1}, engine::Vec2{-1, 1},
        engine::Vec2{1, 1}, engine::Vec2{-1, -1}, engine::Vec2{1, -0.4}}) {
    const engine::Rect cells{card.Center().x + 260 * way.x - 96, card.Center().y + 220 * way.y - 48, 192, 96};
    SCOPED_TRACE(show(cells));
    const auto drag = NEWBIE_DRAG_WIDGET::Create(
        {.ParentSize = {CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()}, .Start = card, .End = cells});
    drag->DoDragMask();
    Frames(2);
    const auto [from, to] = sweep();
    EXPECT_TRUE(card.Contains(from)) << from.x << "," << from.y;
    EXPECT_TRUE(cells.Contains(to)) << to.x << "," << to.y;
    NEWBIE_DRAG_WIDGET::RemovePieces();
    drag->Release();
  }
}

// Targets of one cell, two side by side and two one above the other, as the table may name them.
TEST_P(DragLookTest, TheFrameRimsATargetOfAnyShape) {
  LogIn();
  for (const engine::Rect target :
       {engine::Rect{600, 300, 96, 96}, engine::Rect{600, 300, 192, 96}, engine::Rect{600, 200, 96, 192}}) {
    const auto drag = NEWBIE_DRAG_WIDGET::Create({.ParentSize = {CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()},
                                                  .Start = {1000, 400, 90, 110},
                                                  .End = target});
    drag->DoDragMask();
    Frames(2);
    const std::optional<engine::Rect> rim = frame();
    ASSERT_TRUE(rim);
    EXPECT_NEAR(rim->x, target.x, 1) << show(*rim) << " for " << show(target);
    EXPECT_NEAR(rim->y, target.y, 1) << show(*rim) << " for " << show(target);
    EXPECT_NEAR(rim->width, target.width, 1) << show(*rim) << " for " << show(target);
    EXPECT_NEAR(rim->height, target.height, 1) << show(*rim) << " for " << show(target);
    NEWBIE_DRAG_WIDGET::RemovePieces();
    drag->Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, DragLookTest, testing::Values("1280x720", "1024x768", "1440x720"));

}  // namespace
}  // namespace tormelix
