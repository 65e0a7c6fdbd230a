/*
 * Plays the screen on which a team is laid out before a battle: units go from a list to a grid of
 * ground and air cells, star skills are picked in a second panel, and the plan is confirmed,
 * stored or given up. The fixture opens it on a levelled save, turns list places and cells into
 * points to touch, and catches the confirmed plan through an event. Gestures are then compared
 * with the plan read back from the panel. Later tests add the editor of shared plans and the
 * newbie guide, which points at the same list and cells.
 */
#include "screens/battle/setup/team_panel.h"

#include <gmock/gmock.h>

#include "account/account.h"
#include "base/disk.h"
#include "base/package.h"
#include "base/text.h"
#include "base/utf8.h"
#include "battle/fight/troop.h"
#include "core/global.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/step_hook.h"
#include "drive/draw_log.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/widgets/label.h"
#include "player/role.h"
#include "screens/battle/setup/drag_widgets.h"
#include "screens/battle/setup/first_unlock.h"
#include "screens/battle/setup/grid_view.h"
#include "screens/battle/setup/star_skill_panel.h"
#include "screens/battle/setup/team_panel_editor.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/newbie.h"
#include "support/logged_in_test.h"

namespace tormelix::TEAM_PANEL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHero = 1101, kAirHero = 1102, kSoldier = 2101, kMedic = 2110, kBug = 3101;

std::string on(std::string_view path) { return fmt::format("fight_ui_arrange:set_bg.{}", path); }
// The node names count columns from the opposite end, hence 4 minus the column.
std::string cell(int index) {
  return on(fmt::format("grid_panel.gridTable.grid_{}_{}", Cell::At(index).row, 4 - Cell::At(index).column));
}
// Numbers the picker's list from 1. With the fixture's grades, 1 is 51001, 2 is 51002 and 4 is
// 51005.
std::string entry(int number) { return fmt::format("wnd_star_skill@{}:btn_set", number); }

constexpr std::string_view kPickerOk = "star_skill:set_bg.select_skills.selected_bg.btn_ok";

class TeamPanelTest : public LoggedInTest {
 protected:
  // Level 18 opens the three front columns of the ground and one more cell, and the middle of two columns in the air.
  explicit TeamPanelTest(Settings settings = {}) : LoggedInTest(std::move(settings)) {
    LogIn([](UserSaveData& save) {
      save.Level = 18;
      for (const int typeId : {1102, 1103, 1201, 1301, 1302, 2102, 2104, 2107, 2110, 2109, 3101}) {
        save.Role[typeId] = {.SId = fmt::format("test{}", typeId), .TypeId = typeId};
      }
      // Quality and star follow from the type id, which varies them from unit to unit but keeps
      // each run the same: 1101 gets quality 3 and star 2.
      for (auto& [typeId, role] : save.Role) {
        role.Level = 18;
        role.Quality = typeId % 7 + 1;
        role.Star = typeId % 5 + 1;
      }
      save.StarSkillGrades = {{51001, 3}, {51002, 1}, {51007, 2}, {51004, 1}, {51005, 5}};
      SetTracks(save, {.Normal = {.Progress = 10301}});
    });
  }

  // Creates the panel, lets prepare change it while it is not yet shown, then shows it and gives
  // it 40 frames. A plan or a ban set in prepare is thus in place before the first drawing.
  void open(
      std::string_view tag, const std::function<void()>& prepare = [] {}) {
    panel = Create(tag);
    EVENT::AddEventListener(nullptr, *panel, EVENT_EXIT_CONFIRM, [this](const TeamConfirmData& team) {
      // By the time the event arrives the screen is already gone. The troop made from the plan is
      // the listener's to release, and only the plan is kept for the test.
      EXPECT_EQ(GetInstance(), nullptr);
      EXPECT_EQ(team.Troop->GetCurrentTeam().GetRoles().size(), team.BattleArray.RoleIdMap.size());
      team.Troop->Release();
      confirmed = team.BattleArray;
    });
    prepare();
    panel->Show();
    Frames(40);
  }

  void openWith(BattleArray plan) {
    open("test", [&] { panel->UpdateBattleArray(plan); });
  }

  // The middle of the list's n-th button.
  engine::Vec2 listPoint(int number) {
    const engine::Rect list = panel->Child("set_bg.fighter_slider.slider_bg").GetWorldBounds();
    // Buttons are 100 high and y grows upwards: the first has its middle 50 below the list's top,
    // the second 150.
    return {list.x + 50, list.Top() + 50 - 100 * number};
  }
  std::string listed(int number) { return fmt::format("{},{}", listPoint(number).x, listPoint(number).y); }
  engine::Vec2 cellPoint(int index) {
    return panel->Child(cell(index).substr(cell(index).find(':') + 1)).GetWorldBounds().Center();
  }
  // Where a unit of two columns is held over the block of that base.
  std::string between(int index) { return fmt::format("{},{}", cellPoint(index).x - 50, cellPoint(index).y); }
  // A point instead of a path, so the touch goes to whatever lies on top there, such as the unit
  // placed on the cell.
  std::string at(int index) { return fmt::format("{},{}", cellPoint(index).x, cellPoint(index).y); }

  void tab(std::string_view path) {
    Tap(on(path));
    Frames(2);
  }
  const RoleIdMap& units() const { return panel->GetRoleIdMap(); }
  engine::Input& input() { return GetDirector().GetInput(); }

  // The panel goes before the login is taken down, since it is part of that running client.
  void TearDown() override {
    panel.reset();
    LoggedInTest::TearDown();
  }

  std::shared_ptr<clsTeamConfigPanel> panel;
  std::optional<BattleArray> confirmed;
};

TEST_F(TeamPanelTest, ATeamIsArrangedOnBothFloorsConfirmedAndFoundAgainAfterARestart) {
  open(kCampaignTag);
  // An empty team cannot be confirmed, so no plan arrives.
  Tap(on("btn_enter"));
  EXPECT_FALSE(confirmed);

  Drag(listed(1), between(8));
  // While the finger is down the tip explains why a second ground hero is refused. Letting go must
  // follow, or the touch would run on into the next step.
  input().TouchBegan(listPoint(2));
  Expect(kTip, "只能放置一个陆地英雄");
  input().TouchEnded(listPoint(2));
  tab("fighter_slider.btn_ren");
  // A tap lets the panel choose the cell, and a soldier stays in the list after being placed:
  // three taps on the same button fill cells 2, 3 and 4.
  for (int soldier = 0; soldier < 3; ++soldier) Tap(listed(1));
  tab("grid_panel.btn_kong");
  Drag(listed(2), between(28));
  Expect(on("infobg.hero1_number"), "1/1");
  Expect(on("infobg.hero2_number"), "0/1");
  Wait(on("btn_add.zhenlie_sl"));

  Tap(on("skill_bg.sj_skill1"));
  Tap(entry(1));
  Tap(kPickerOk);
  WaitGone("star_skill:");
  const BattleArray plan{{{2, kSoldier}, {3, kSoldier}, {4, kSoldier}, {8, kHero}, {28, kMedic}}, {{1, {51001, 3}}}};
  // 300 is the star skill's share, 100 for each of its 3 grades. The units are added by cell, so
  // the soldier counts three times.
  int64_t combat = 300;
  for (const auto& [index, typeId] : plan.RoleIdMap) combat += USER::GetPlayer().FindRole(typeId)->GetCombat();
  Expect(on("combat_panel.combat"), std::to_string(combat));

  Tap(on("btn_enter"));
  Expect("ui_msg_box_modal:", "你的星球技能还没有配置完整，是否继续？");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  EXPECT_EQ(confirmed, plan);

  panel.reset();
  Relaunch(Opening::EmptyScene);
  LogIn();
  EXPECT_EQ(Create(kCampaignTag)->GetBattleArray(), plan);
  EXPECT_EQ(Create("zodiac")->GetBattleArray(), plan) << "the campaign's plan stands in";
}

// A unit held by any part of its picture, from the grid or from the list, keeps that part under the finger, and lands
// on the cells that the picture lies on, which are the cells lit while it is held.
TEST_F(TeamPanelTest, AUnitLandsWhereItsPictureLiesUnderTheFinger) {
  openWith({{{2, kHero}}, {}});
  const engine::Rect front = panel->GetGridView().GetGridByIndex(2).GetWorldBounds();
  const double width = front.width;
  // Reads the green tint that marks a possible landing, sorted so that it can be compared cell for
  // cell.
  const auto lit = [this] {
    std::vector<int> cells;
    panel->GetGridView().ForEachGrid([&cells](engine::Widget& cell, int index) {
      if (cell.GetImageTint() == engine::Color{0, 255, 0}) cells.push_back(index);
    });
    std::ranges::sort(cells);
    return cells;
  };
  // Finds the dragged picture by its z-order of 2 among the panel's shown children, and throws if
  // there is none, since no rectangle could stand for a drag that never began.
  const auto picture = [this]() -> engine::Rect {
    for (const engine::NodePtr& child : panel->GetCProto().GetChildren()) {
      if (child->GetZOrder() == 2 && child->IsShown()) return child->GetWorldBounds();
    }
    throw std::logic_error("no picture follows the finger");
  };
  // Works out the landing from geometry alone, as the cells whose middles the picture covers, to
  // hold against what the panel lights.
  const auto under = [this](const engine::Rect& box) {
    std::vector<int> cells;
    panel->GetGridView().ForEachGrid([&](engine::Widget& cell, int index) {
      if (box.Contains(cell.GetWorldBounds().Center())) cells.push_back(index);
    });
    std::ranges::sort(cells);
    return cells;
  };
  struct Case {
    std::string what;
    engine::Vec2 grab;
    // Of the picture's width and height: the point of it that the finger holds.
    engine::Vec2 held;
    engine::Vec2 letGo;
    std::vector<int> lands;
  };
  const engine::Rect listed =
      panel->GetChildByPath("set_bg.fighter_slider.slider_bg.btn_1101.btn_hero")->GetWorldBounds();
  // In cell widths from the left of cell 2, with the picture two wide and the front on the right:
  // the first grab, at 0.75, is 1.75 of 2 along the picture, 0.875, and goes back by 1 to -0.25.
  // The second lets go at -1 + 0.7 = -0.3, which puts the picture's left at -0.3 - 1.7 = -2. Both
  // pictures end up spanning -2 to 0, over cells 7 and 12.
  const Case cases[] = {
      // Held by its front half, a quarter of a cell from its front edge, and moved a cell back.
      {"by the front of the unit on the grid",
       {front.x + 0.75 * width, front.Center().y},
       {0.875, 0.5},
       {front.x - 0.25 * width, front.Center().y},
       {7, 12}},
      // Held by the right of its button, and let go so that the picture's middle lies between the second and third
      // columns of the second row.
      {"by the right of its button",
       {listed.x + 0.85 * listed.width, listed.Center().y},
       {0.85, 0.5},
       {front.x - width + 0.35 * 2 * width, front.Center().y + 0.3 * front.height},
       {7, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case leaves the hero on the grid; it is dragged off so that the second can take it
    // from the list again.
    if (c.what.ends_with("button")) Drag(at(7), on("combat_panel"));
    ASSERT_THAT(lit(), IsEmpty());
    input().TouchBegan(c.grab);
    Frames(2);
    input().TouchMoved((c.grab + c.letGo) * 0.5);
    Frames(1);
    input().TouchMoved(c.letGo);
    Frames(1);
    const engine::Rect held = picture();
    EXPECT_NEAR((c.letGo.x - held.x) / held.width, c.held.x, 0.02);
    EXPECT_NEAR((c.letGo.y - held.y) / held.height, c.held.y, 0.02);
    EXPECT_EQ(lit(), under(held));
    EXPECT_EQ(lit(), c.lands);
    input().TouchEnded(c.letGo);
    Frames(2);
    // A unit is stored under the lowest cell of its block.
    EXPECT_EQ(units(), (RoleIdMap{{c.lands.front(), kHero}}));
  }
}

TEST_F(TeamPanelTest, AFleetOverTheCostLimitIsRefusedUntilAUnitLeaves) {
  const USER::clsUser& player = USER::GetPlayer();
  const int soldierCost = static_cast<int>(player.FindRole(kSoldier)->GetAttr(Attribute::Cost).value());
  const auto column = [](int limit) { return fmt::format("\"Cost\": {},", limit); };
  // Replaces the limit in the table's text, so each row that had the player's limit gets the new
  // one, which is exactly two soldiers' cost.
  GReimport(UserTable::kPath, ReplaceAll(ReadFile(GGetScriptFullPath("autocode/user.json")).value(),
                                         column(player.GetAttr(&LevelRow::Cost)), column(2 * soldierCost)));
  open("test");
  tab("fighter_slider.btn_ren");
  // The third soldier may still be placed: the limit is enforced on confirming, which shows three
  // costs against two.
  for (int soldier = 0; soldier < 3; ++soldier) Tap(listed(1));
  const engine::Vec2 confirm = panel->GetConfirmButton().GetWorldBounds().Center();
  input().TouchBegan(confirm);
  Expect(kTip, fmt::format("舰队cost超过上限（{}/{}）", 3 * soldierCost, 2 * soldierCost));
  input().TouchEnded(confirm);
  Frames(30);
  EXPECT_FALSE(IsShown("ui_msg_box_modal:"));

  // Dropping a unit on the list takes it off the grid, and two soldiers just meet the limit.
  Drag(at(3), listed(1));
  Tap(on("btn_enter"));
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->RoleIdMap.size(), 2);
}

TEST_F(TeamPanelTest, APlacedUnitMovesGoesBackOrLeaves) {
  openWith({{{2, kSoldier}, {3, kBug}}, {}});
  Drag(at(2), cell(12));
  const RoleIdMap moved{{3, kBug}, {12, kSoldier}};
  EXPECT_EQ(units(), moved);

  Tap(at(12));
  // Cell 3 holds the bug and 25 is locked. The hero of two columns fails as well, because its
  // block would include cell 3.
  Drag(at(12), cell(3));
  Drag(at(12), cell(25));
  Drag(listed(1), between(3));
  EXPECT_EQ(units(), moved) << "a tap, a taken cell and a locked cell change nothing";

  // A touch cancelled in mid-drag counts as if it had not happened: the unit stays at 12 and the
  // dragged picture is gone, which the object count shows.
  const size_t objects = CountObjects();
  input().TouchBegan(cellPoint(12));
  Frames(2);
  input().TouchMoved(cellPoint(7));
  input().TouchCancelled();
  EXPECT_EQ(units(), moved);
  EXPECT_EQ(CountObjects(), objects);

  Drag(at(12), on("combat_panel"));
  EXPECT_EQ(units(), (RoleIdMap{{3, kBug}}));

  input().TouchBegan(cellPoint(25));
  Expect(kTip, "55级解锁");
  input().TouchEnded(cellPoint(25));
  EXPECT_FALSE(IsShown(kTip));
}

TEST_F(TeamPanelTest, AUnitLetGoWhereItDoesNotFitShowsForAMomentWhereItCould) {
  openWith({{{2, kSoldier}, {3, kBug}}, {}});
  const auto lit = [this] {
    std::set<int> cells;
    panel->GetGridView().ForEachGrid([&cells](engine::Widget& cell, int index) {
      if (cell.GetImageTint() == engine::Color{0, 255, 0}) cells.insert(index);
    });
    return cells;
  };
  // Works out the open cells from the plan: a dimmed cell is locked, and a unit takes its whole
  // block, not just the cell it is stored under.
  const auto free = [this] {
    std::set<int> cells;
    panel->GetGridView().ForEachGrid([this, &cells](engine::Widget& cell, int index) {
      const bool taken = std::ranges::any_of(units(), [index](const auto& unit) {
        const std::vector<int> block = CoveredCells(Cell::At(unit.first), ROLE::GetRoleData(unit.second)->InitCapacity);
        return std::ranges::find(block, index) != block.end();
      });
      if (!cell.IsDimmed() && !taken) cells.insert(index);
    });
    return cells;
  };

  // A placed soldier let go over the bug goes home, and every free cell lights up.
  Drag(at(2), cell(3));
  EXPECT_EQ(units(), (RoleIdMap{{2, kSoldier}, {3, kBug}}));
  EXPECT_EQ(lit(), free());
  EXPECT_FALSE(lit().empty());
  Frames(100);
  EXPECT_THAT(lit(), IsEmpty());

  // A hero of two columns held over the bug lights only the cells of blocks that can take it.
  Drag(listed(1), between(3));
  Shot("team_panel_room.png");
  const std::set<int> room = lit(), open = free();
  EXPECT_FALSE(room.empty());
  const Footprint hero = ROLE::GetRoleData(kHero)->InitCapacity;
  for (const int index : room) {
    bool fits = false;
    // A lit cell is justified if some base gives a block that contains it and is free throughout.
    // As the hero needs two columns, a free cell whose neighbours before and behind are both taken
    // must stay dark.
    for (int base = 1; base <= GRID::kFloorCells; ++base) {
      const std::vector<int> block = CoveredCells(Cell::At(base), hero);
      fits |= std::ranges::find(block, index) != block.end() &&
              std::ranges::all_of(block, [&open](int covered) { return open.contains(covered); });
    }
    EXPECT_TRUE(fits) << index;
  }
  // The earlier light has to be out first, or it would be taken for an answer to this drag.
  Frames(100);
  Drag(listed(1), on("combat_panel"));
  EXPECT_THAT(lit(), IsEmpty()) << "a drag off the grid is no refusal";
}

TEST_F(TeamPanelTest, CancellingStoresNoPlanAndLeavesNothingBehind) {
  const auto visit = [this] {
    open("test");
    Tap(listed(1));
    Tap(on("skill_bg.sj_skill2"));
    Tap(kPickerOk);
    Tap(on("btn_add"));
    Tap("ui_fight_info_zhenlie:panel.btn_close");
    Tap("fight_ui_arrange:btn_exit");
    panel.reset();
    // The layout cache lets go of what is no longer used.
    Frames(150);
    return std::pair(CountObjects(), GetDirector().CountNodes());
  };
  EXPECT_TRUE(isFirstUnlock(28));
  // The first visit may leave layouts cached and cells marked as seen, so the second is compared
  // with the state after the first, not with the state before it.
  const auto before = visit();
  EXPECT_EQ(visit(), before);
  EXPECT_THAT(ACCOUNT::GetBattleArrayMap("test")[1].RoleIdMap, IsEmpty());
  EXPECT_FALSE(isFirstUnlock(28));
  EXPECT_TRUE(isFirstUnlock(50));
}

TEST_F(TeamPanelTest, ABannedRaceCannotBeListedOrSentIntoBattle) {
  // The bug is placed before the ban, so the plan holds a unit that the ban forbids. It is not
  // removed; confirming is what refuses it.
  open("trial", [this] {
    panel->UpdateBattleArray({{{3, kBug}}, {}});
    panel->SetRaceDisabled({Race::CHAR_RACE_VIRA, Race::CHAR_RACE_RORAVED}, "人族");
  });
  EXPECT_FALSE(panel->Child("set_bg.fighter_slider.btn_chong").IsTouchable());
  input().TouchBegan(listPoint(3));
  Expect(kTip, "该种族不能使用");
  input().TouchEnded(listPoint(3));
  input().TouchBegan(panel->GetConfirmButton().GetWorldBounds().Center());
  Expect(kTip, "只能选择人族兵种上阵");
  input().TouchEnded(panel->GetConfirmButton().GetWorldBounds().Center());
  EXPECT_FALSE(IsShown("ui_msg_box_modal:"));

  Drag(at(3), on("combat_panel"));
  Tap(listed(1));
  Tap(on("btn_enter"));
  Expect("ui_msg_box_modal:", "你的星球技能和空中士兵还没有配置完整，是否继续？");
}

// The lines of a text as they are drawn.
class LineReader : public DrawLog {
 public:
  void DrawText(std::span<const engine::PlacedGlyph> glyphs, const engine::Transform&,
                const engine::TextPaint&) override {
    // y grows upwards, so a glyph lower than the one before it begins a new line, and one at the
    // same height continues it. Lines pile up across calls, so a reader serves one text.
    for (size_t i = 0; i < glyphs.size(); ++i) {
      if (i == 0 || glyphs[i].y < glyphs[i - 1].y) lines.emplace_back();
      lines.back() += glyphs[i].character;
    }
  }

  std::vector<std::u32string> lines;
};

// The question that the set-up asks before a team that lacks star skills or an air force goes out never leaves its last
// word or two alone on a line, on a 4:3 screen, a 16:9 one and a wide one.
class ConfirmBoxTest : public TeamPanelTest, public testing::WithParamInterface<const char*> {
 protected:
  ConfirmBoxTest() : TeamPanelTest(Sized(GetParam())) {}
};

TEST_P(ConfirmBoxTest, TheQuestionKeepsItsLastWordsTogether) {
  // Two skill boxes are open at this level. One skill leaves the star skills incomplete, two leave
  // only the air empty, and a plan with neither skills nor an air unit is asked about both.
  const std::pair<BattleArray, std::string_view> cases[] = {
      {{{{3, kSoldier}, {28, kMedic}}, {{1, {51001, 3}}}}, "你的星球技能还没有配置完整，是否继续？"},
      {{{{3, kSoldier}}, {{1, {51001, 3}}, {2, {51002, 1}}}}, "你的空中士兵还没有配置，是否继续？"},
      {{{{3, kSoldier}}, {}}, "你的星球技能和空中士兵还没有配置完整，是否继续？"},
  };
  for (const auto& [plan, question] : cases) {
    openWith(plan);
    Tap(on("btn_enter"));
    Expect("ui_msg_box_modal:", question);
    Frames(20);
    // The byte lengths of the three questions, 57, 51 and 72, keep the pictures' names apart.
    Shot(fmt::format("confirm_box_{}_{}.png", GetParam(), question.size()));
    LineReader reader;
    const auto& text = *drive::Target("ui_msg_box_modal:bg.scrollview.text").Find(GetDirector());
    text.DrawTree(reader, {engine::Transform{}, engine::kWhite, engine::kWhite});
    ASSERT_FALSE(reader.lines.empty());
    EXPECT_GT(reader.lines.back().size(), 2u) << question << " ends on " << EncodeUtf8(reader.lines.back());
    Tap("ui_msg_box_modal:bg.btn2_bg.btn_cancel");
    WaitGone("ui_msg_box_modal:");
    // Cancelling the question leaves the panel open, so it is released here before the next case
    // creates its own.
    panel->Release();
    panel.reset();
    Frames(30);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConfirmBoxTest, testing::Values("1024x768", "1280x720", "1440x720"));

TEST_F(TeamPanelTest, ThePickerFillsTheFirstEmptyBoxAndKeepsTheOthersInPlace) {
  openWith({{{3, kSoldier}}, {{2, {51002, 1}}}});
  Tap(on("skill_bg.sj_skill1"));
  // Box 2 already holds 51002, so this skill goes into box 1.
  Tap(entry(3));
  // Both boxes are full now: the tap shows what 51005 is but does not pick it.
  Tap(entry(4));
  Expect("star_skill:set_bg.skill_info.skill_name", SKILL::GetInfoByType(51005)->Name);
  // A tap on a picked skill takes it out, which empties box 2 for 51001 in the next step. Box 1
  // keeps its skill until the box itself is tapped.
  Tap(entry(2));
  Tap(entry(1));
  Tap("star_skill:set_bg.select_skills.selected_bg.btn_skill1");
  Tap(kPickerOk);
  WaitGone("star_skill:");
  EXPECT_EQ(panel->GetStarSkillMap(), (StarSkillMap{{2, {51001, 3}}}));
  EXPECT_EQ(STARSKILL_PANEL::GetInstance(), nullptr);
}

// The information slides in beside the list, which stays where it stood: a second tap where a skill stood before the
// first picks that skill. With the information in, the two stand in the middle of the screen.
TEST_F(TeamPanelTest, ThePickersSkillsStayUnderTheFingerAsItsInformationSlidesIn) {
  openWith({{{3, kSoldier}}, {}});
  Tap(on("skill_bg.sj_skill1"));
  Wait("star_skill:set_bg.select_skills");
  const auto bounds = [&](std::string_view path) {
    return STARSKILL_PANEL::GetInstance()->Child(path).GetWorldBounds();
  };
  const engine::Rect home = bounds("set_bg.select_skills");
  // Kept from before the information appears, as this is where the player's finger would be.
  const engine::Vec2 second = BoundsOf(entry(2)).Center();
  Tap(entry(1));
  bool stayed = true;
  // Looks at each frame of the slide, since a list that moved and came back would pass a single
  // check at the end.
  for (int frame = 0; frame < 40; ++frame) {
    Frames(1);
    stayed = stayed && bounds("set_bg.select_skills") == home;
  }
  EXPECT_TRUE(stayed);
  // Taps the remembered point and not the entry, whose path would be followed wherever it had
  // moved to.
  Play(fmt::format("tap {},{}", second.x, second.y));
  Tap(kPickerOk);
  WaitGone("star_skill:");
  EXPECT_EQ(panel->GetStarSkillMap(), (StarSkillMap{{1, {51001, 3}}, {2, {51002, 1}}}));

  Tap(on("skill_bg.sj_skill1"));
  Tap(entry(3));
  Frames(40);
  Shot("picker_with_information.png");
  const engine::Rect info = bounds("set_bg.skill_info"), list = bounds("set_bg.select_skills");
  // The information's right edge meets the list's left edge, and the middle of the two together is
  // the middle of the screen.
  EXPECT_NEAR(info.x + info.width, list.x, 1);
  EXPECT_NEAR((info.x + list.x + list.width) / 2, GetDirector().GetVisibleSize().width / 2, 1);
}

// The picker shows the layout that it was first given, as the cache keeps it for a second after it closes: opened again
// at once, or with its information slid in and out between, it stands where it stood the first time.
TEST_F(TeamPanelTest, ThePickerOpenedAgainStandsWhereItFirstStood) {
  openWith({{{3, kSoldier}}, {}});
  const auto openAndClose = [&](bool slideInformation) {
    Tap(on("skill_bg.sj_skill1"));
    Wait(kPickerOk);
    const engine::Rect ok = BoundsOf(kPickerOk);
    if (slideInformation) Tap(entry(1));
    Tap(kPickerOk);
    WaitGone("star_skill:");
    return ok;
  };
  const engine::Rect first = openAndClose(false);
  EXPECT_LT(first.x + first.width, GetDirector().GetVisibleSize().width);
  // An opening that follows a true is the telling one: a layout left shifted by the slide would
  // show there.
  for (const bool slide : {false, false, true, false, true}) EXPECT_EQ(openAndClose(slide), first);
  Frames(30);
  EXPECT_EQ(openAndClose(false), first);
  Frames(90);
  EXPECT_EQ(openAndClose(false), first);
}

TEST_F(TeamPanelTest, TheEditorSavesSharedPlansAndStaysOpen) {
  // The editor is opened under another tag but saves into the zodiac's plans. Plan 1 is put there
  // to show that saving plan 4 leaves it alone.
  ACCOUNT::SetBattleArrayMap({{1, {{{2, kBug}}, {}}}}, "zodiac");
  panel = TEAM_PANEL_EDITOR::Create("main_ui_array");
  panel->Show();
  tab("grid_panel.btn_page4");
  EXPECT_FALSE(IsShown(on("grid_panel.btn_page1")));
  Tap(listed(1));
  Tap(on("btn_guard"));
  Expect(kTip, "阵容配置已保存");
  EXPECT_FALSE(panel->IsReleased());
  Frames(20);
  Shot("team_editor.png");

  BattleArrayMap stored = ACCOUNT::GetBattleArrayMap("zodiac");
  EXPECT_EQ(stored[4].RoleIdMap, (RoleIdMap{{3, kHero}}));
  EXPECT_EQ(stored[1].RoleIdMap, (RoleIdMap{{2, kBug}}));
}

TEST_F(TeamPanelTest, TheGuideHearsEachStepAndCanForceADrag) {
  std::vector<std::string> steps;
  // The hooks are laid before the panel opens, so that steps reached while it opens are heard too.
  for (const GuideStepName step : {GUIDE_STEP::StartFB_5, GUIDE_STEP::StartFB_7, GUIDE_STEP::ArrangeNewYiLiaoJi_7,
                                   GUIDE_STEP::SetStarSkill_6, GUIDE_STEP::SetStarSkill_8}) {
    HOOK::AddOnceStepHook(step, "test", [&steps, step] { steps.emplace_back(step.Name()); });
  }
  // Each step may point at what the screen has just drawn, so that must stand in its place.
  HOOK::AddOnceStepHook(GUIDE_STEP::StartFB_8, "test", [&] {
    steps.emplace_back("StartFB_8");
    std::vector<Race> races;
    panel->ForEachInfoButton([&races](clsSoldierInfoButton& button) { races.push_back(button.GetRow().CharRace); });
    EXPECT_THAT(races, testing::Each(Race::CHAR_RACE_RURADU));
    EXPECT_THAT(races, testing::Not(IsEmpty()));
  });
  HOOK::AddOnceStepHook(GUIDE_STEP::SetStarSkill_7, "test", [&] {
    steps.emplace_back("SetStarSkill_7");
    const auto picker = STARSKILL_PANEL::GetInstance();
    const engine::Widget& info = picker->Child("set_bg.skill_info");
    EXPECT_EQ(info.GetPosition().x, picker->Child("set_bg.select_skills").GetPosition().x - info.GetSize().width);
  });
  // This hook fails the test if it runs: with the ground full there is no cell for the step to
  // point at.
  HOOK::AddOnceStepHook(GUIDE_STEP::ArrangeJujishou_6, "uniqArrangeJujishou_6Key",
                        [] { ADD_FAILURE() << "there is no room"; });
  open("test");
  // With clicking off, a tap on the list places nothing but a drag still does.
  panel->SetInfoButtonClickable(false);
  Tap(listed(1));
  EXPECT_THAT(units(), IsEmpty());
  Drag(listed(1), between(2));
  for (int index = 1; index <= 25; ++index) panel->SetIndexTaken(index, true);
  tab("fighter_slider.btn_ren");
  Settle();
  EXPECT_FALSE(HOOK::IsStepAwaited(GUIDE_STEP::ArrangeJujishou_6));
  tab("grid_panel.btn_kong");
  Tap(on("skill_bg.sj_skill1"));
  Tap(entry(1));
  Frames(35);
  Tap(kPickerOk);
  EXPECT_THAT(steps, ElementsAre("StartFB_5", "StartFB_7", "StartFB_8", "ArrangeNewYiLiaoJi_7", "SetStarSkill_6",
                                 "SetStarSkill_7", "SetStarSkill_8"));
}

// A guide's step names a unit of the list by its button; the list lights the 90 square of that unit's card at the top
// of its button, or of the first unit's for the whole list.
TEST_F(TeamPanelTest, TheListGivesTheGuideTheCardOfTheUnitThatAStepNames) {
  open("test");
  std::vector<std::string> names;
  panel->ForEachInfoButton([&names](clsSoldierInfoButton& button) { names.push_back(button.GetCProto().GetName()); });
  ASSERT_GE(names.size(), 2U);
  const std::string list(GUIDE_TARGETS::Formation::kUnitList);
  // The card fills the button's width but for its margin, and stands at its top.
  const auto onCardOf = [](const std::optional<engine::Rect>& card, const engine::Rect& button) {
    // A card is 90 by 90, centred on the button and at most 10 below its top.
    return card && card->width == 90 && card->height == 90 && card->Center().x == button.Center().x &&
           card->Top() <= button.Top() && card->Top() >= button.Top() - 10;
  };
  const auto button = [&](const std::string& name) {
    return panel->GetChildByPath(list + "." + name)->GetWorldBounds();
  };
  EXPECT_TRUE(onCardOf(panel->FindListEntry(list), button(names[0])));
  EXPECT_TRUE(onCardOf(panel->FindListEntry(list + "." + names[1]), button(names[1])));
  EXPECT_EQ(panel->FindListEntry(list + ".btn_9999"), std::nullopt);
  EXPECT_EQ(panel->FindListEntry("set_bg.btn_enter"), std::nullopt);
}

TEST_F(TeamPanelTest, RandomGesturesNeverPutTwoUnitsOnOneCell) {
  panel = TEAM_PANEL_EDITOR::Create("main_ui_array");
  // Without the exit button a random tap on it cannot end the run early.
  panel->SetVisible("btn_exit", false);
  panel->Show();
  Monkey(250, 9);
  // Starts at 2 because the editor shows no first page.
  for (int plan = 2; plan <= BATTLE_ARRAY_CNT; ++plan) {
    std::set<int> taken;
    for (const auto& [base, typeId] : panel->GetRoleIdMap(plan)) {
      // Checks the whole block of each unit, as two units stored under different cells can still
      // overlap: a hero at 2 also covers 7.
      for (const int index : CoveredCells(Cell::At(base), ROLE::GetRoleData(typeId)->InitCapacity)) {
        EXPECT_TRUE(taken.insert(index).second) << "plan " << plan << ", cell " << index;
      }
    }
  }
}

TEST_F(TeamPanelTest, TheTipTheDragAndThePickerAreDrawn) {
  openWith({{{1, kSoldier}, {2, 2107}, {4, 2104}, {9, kHero}, {11, 2102}, {13, kSoldier}, {27, kAirHero}, {28, kMedic}},
            {{1, {51001, 3}}}});
  tab("fighter_slider.btn_ren");
  input().TouchBegan(listPoint(2));
  Expect("ui_fight_hero_tips:tips_panel.volume", "1×1");
  Shot("team_role_tip.png");
  input().TouchMoved(cellPoint(12) + engine::Vec2{-30, -20});
  Shot("team_drag.png");
  input().TouchCancelled();
  tab("grid_panel.btn_kong");
  Shot("team_air.png");
  Tap(on("skill_bg.sj_skill2"));
  Tap(entry(3));
  Frames(35);
  Shot("team_star_skills.png");
}

// A guide's drag starts on the strip along the top of the unit's button that its row names, a strip lower again for the
// sniper whatever the step is called, and holds the cells that its target names for taken or free while the unit is
// dragged there.
TEST_F(TeamPanelTest, TheGuidesDragStartsOnTheUnitsStripAndHoldsItsCells) {
  constexpr std::string_view kUnit = "set_bg.fighter_slider.slider_bg.btn_1101";
  constexpr std::string_view kSniper = GUIDE_TARGETS::Formation::kSniperButton;
  struct Case {
    std::string_view step;
    std::string_view unit;
    std::string_view cell;
    double lowered;
    // The sets speak of cells 4 and 9 alone, as the loop below marks the rest as taken. In
    // StartFB_91 both start taken and the step frees 4; in StartFB_90 both start free and only 9
    // is left.
    std::set<int> takenBefore;
    std::set<int> freeAfter;
  };
  const Case cases[] = {
      {"StartFB_90", kUnit, "grid_1_4", 0, {}, {9}},     {"ArrangeJujishou_90", kUnit, "grid_1_3", 0, {}, {4}},
      {"StartFB_91", kUnit, "grid_3_4", 0, {4, 9}, {4}}, {"StartFB_92", kUnit, "grid_3_3", 0, {4, 9}, {9}},
      {"StartFB_93", kUnit, "grid_2_3", 0, {}, {4, 9}},  {"StartFB_94", kSniper, "grid_1_3", 110, {}, {4}},
  };
  // New rows go in right after this text. If the table did not contain it, nothing would be
  // inserted and the steps below would be missing from the table.
  const std::string opening = "\n\"EventSpecific\": {\n";
  std::string rows;
  for (const Case& row : cases) {
    // Each row ends in a comma, which is valid only because the table's own rows follow.
    rows += fmt::format(R"("{}": {{"OperationType": 5, "JsonFilePath": "fight_ui_arrange", "ButtonPath": "{}",)"
                        R"( "TargetButtonPath": "set_bg.grid_panel.gridTable.{}", "TargetSize": [2, 1]}},)",
                        row.step, row.unit, row.cell);
  }
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + rows + "\n"));
  open("test");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.step);
    // The sniper, last, stands on the humans' page.
    if (row.unit == kSniper) Tap("fight_ui_arrange:set_bg.fighter_slider.btn_ren");
    const engine::Rect unit = panel->Child(row.unit).GetWorldBounds();
    for (int index = 1; index <= GRID::kFloorCells; ++index) {
      panel->SetIndexTaken(index, (index != 4 && index != 9) || row.takenBefore.contains(index));
    }
    NEWBIE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed(row.step));
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(NEWBIE_DRAG_WIDGET::ARMATURE_PRESS_TAG);
    ASSERT_NE(press, nullptr);
    // The tap ring stands on the strip, where the unit's words leave it room.
    const engine::Rect strip{unit.x, unit.Top() - 110 - row.lowered, unit.width, 110};
    EXPECT_TRUE(strip.Contains(press->GetPosition()))
        << press->GetPosition().x << "," << press->GetPosition().y << " off the strip at " << strip.x << "," << strip.y;
    const engine::Vec2 start = strip.Center();
    input().TouchBegan(start);
    input().TouchEnded(start);
    std::set<int> free;
    // Asks for room for one cell again and again, taking each answer, until none is left. Unless
    // the answer were marked as taken, the search could return the same cell forever.
    while (const std::optional<int> index = panel->findFesibleGrid({.columns = 1, .rows = 1})) {
      free.insert(*index);
      panel->SetIndexTaken(*index, true);
    }
    EXPECT_EQ(free, row.freeAfter);
    // Clears the ring, so that the next case finds its own and not this one's.
    NEWBIE_DRAG_WIDGET::RemovePieces();
  }
}

}  // namespace
}  // namespace tormelix::TEAM_PANEL
