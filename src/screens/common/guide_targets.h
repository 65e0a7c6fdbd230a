// What the guide asks of the screens that it points into: the names of their layouts, by which the guide's table knows
// them and they open their files, and what lies beyond them. Each screen implements the part that concerns it; the
// guide finds the screen through GUIDE_ANCHORS, and the star map through Service<>().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "content/tables/guide_step_name.h"
#include "content/tables/newbie_guide_table.h"
#include "core/event_type.h"
#include "engine/geometry.h"

namespace tormelix {
class clsObject;
}
namespace tormelix::engine {
class Node;
class Widget;
}  // namespace tormelix::engine
namespace tormelix::UI_BASE {
class clsUIBase;
}

namespace tormelix::GUIDE_TARGETS {

// The file of the layout of that name, such as "publish/ui_mail.json" for "ui_mail": a screen that the guide's table
// names opens its layout by the name under which the guide knows it, its `kLayout` below.
inline std::string LayoutPath(std::string_view layout) { return fmt::format("publish/{}.json", layout); }

// What a guided screen keeps in sight beside the control that a step lights, which the step's bubble and arrow leave in
// view wherever they find room: what the step's line speaks of, and of it what the player reads before the other
// controls, which the bubble leaves in sight first. A screen declares it in a row of SightDeclarations, or, for what
// only the screen's object knows, through the interface ObjectSight, which the screen implements. A piece of a layout
// counts while it shows. The guide adds the controls beside the lit one after the declared pieces and before those
// that the screen's object gives.
struct KeptPiece {
  // The piece's path on the screen, or what it is where it has none.
  std::string name;
  engine::Rect box;
};

class Sight {
 public:
  Sight(const UI_BASE::clsUIBase& screen, const GuideStep& step, const engine::Rect& hole, const engine::Node* lit)
      : screen_(screen), step_(step), hole_(hole), lit_(lit) {}

  const UI_BASE::clsUIBase& GetScreen() const { return screen_; }
  std::string_view GetLayout() const;
  const GuideStep& GetStep() const { return step_; }
  std::string_view GetPath() const { return step_.ButtonPath ? std::string_view(*step_.ButtonPath) : ""; }
  const engine::Rect& GetHole() const { return hole_; }
  // The lit control, when the step lights one of the layout's.
  const engine::Node* GetLit() const { return lit_; }
  bool HoldsLitPoint(const engine::Rect& box) const { return box.Contains(hole_.Center()); }

  // The piece at the path of the screen, while it shows.
  void Keep(std::string_view path);
  void Keep(std::string name, const engine::Rect& box) {
    if (!closing_) spoken_.push_back({std::move(name), box});
  }
  // Unless it holds the lit point, as the lit control's own piece does.
  void KeepBeside(std::string name, const engine::Rect& box) {
    if (!HoldsLitPoint(box)) Keep(std::move(name), box);
  }
  void KeepRead(std::string_view path);
  void KeepRead(std::string name, const engine::Rect& box) {
    if (!closing_) read_.push_back({std::move(name), box});
  }
  // A step that only closes the screen leaves nothing on it that the player reads to choose: nothing more is kept.
  void KeepNothing() { closing_ = true; }
  bool KeepsNothing() const { return closing_; }

  const std::vector<KeptPiece>& GetRead() const { return read_; }
  const std::vector<KeptPiece>& GetSpoken() const { return spoken_; }

 private:
  const UI_BASE::clsUIBase& screen_;
  const GuideStep& step_;
  engine::Rect hole_;
  const engine::Node* lit_;
  std::vector<KeptPiece> read_, spoken_;
  bool closing_ = false;
};

// One screen's declaration of what it keeps in sight. On a screen of its layout the guide keeps the pieces at its
// paths, those read first before those spoken of; then, on any screen, what its finder finds as the screen stands.
struct SightDeclaration {
  // The layout that its paths name; none where its finder alone looks at the screen as it stands.
  std::string_view layout;
  // The pieces that the player reads there first, and those that its steps' lines speak of.
  std::vector<std::string_view> readFirst, spoken;
  // The controls that close the screen: a step that lights one of them keeps nothing of the screen in sight.
  std::vector<std::string_view> closing;
  // What it finds only as the screen stands: it looks at the sight's screen and step itself, and adds nothing to
  // another screen's.
  void (*find)(Sight& sight) = nullptr;
  // The paths of its layout whose pieces the finder looks at, so that they are checked with the declared ones.
  std::vector<std::string> (*sought)() = nullptr;
};
// Every screen's declaration, once, in the order in which the guide keeps what they declare.
const std::vector<SightDeclaration>& SightDeclarations();
// The paths of its layout that a declaration names, those read first, spoken of, closing it and sought by its finder.
std::vector<std::string> DeclaredPaths(const SightDeclaration& declaration);
// Whether a step that lights the control at the path only closes the screen of the layout.
bool ClosesScreen(std::string_view layout, std::string_view path);
// What the declarations, at the end, have the sight's screen keep in sight.
void KeepDeclared(Sight& sight);

// A screen whose object gives what it keeps in sight, less the lit control: a purchase what is bought and for how much,
// a rival his fleet and his record.
struct ObjectSight {
  virtual ~ObjectSight() = default;
  virtual void AddToSight(Sight& sight) const = 0;
};

// The main panel. The guide's table spells its layout so; the file is kFile. It stands over the star map, whose name
// plates in view the player reads beneath it.
struct MainPanel {
  static constexpr std::string_view kLayout = "ui_mian";
  static constexpr std::string_view kFile = "ui_main";
  static void FindInSight(Sight& sight);
};

// The screens that the guide's table names and that give it nothing beyond their layout.
// A planet's window of the campaign.
struct CampaignEnemyInfo {
  static constexpr std::string_view kLayout = "ui_fight_info_pve";
};
// The windows that show a team, each with an information panel kInfoPanel under "panel": they keep in sight the
// team's floors and, on the information panel, its card and the heading of its formations.
struct TeamWindow {
  static constexpr std::string_view kFloors = "panel.floors";
  static std::string InfoPath(std::string_view infoPanel, std::string_view child) {
    return fmt::format("panel.{}.{}", infoPanel, child);
  }
  static std::vector<std::string> PiecePaths(std::string_view infoPanel) {
    return {std::string(kFloors), InfoPath(infoPanel, "card"), InfoPath(infoPanel, "zhenlie_heading")};
  }
};
// The rival's window of the ladder: it keeps in sight what a team's window keeps, his fleet and his record, and each
// formation that his fleet makes, row by row of kFormations in view.
struct LadderEnemyInfo {
  static constexpr std::string_view kLayout = "ui_fight_info_jjc";
  static constexpr std::string_view kInfoPanel = "info_jjc_panel";
  static std::string FormationsPath() { return TeamWindow::InfoPath(kInfoPanel, "zhenlie_list"); }
  static std::vector<std::string> SoughtPaths();
  static void FindInSight(Sight& sight);
};
// The garrison's window of a colony planet: what a team's window keeps in sight.
struct ColonyEnemyInfo {
  static constexpr std::string_view kLayout = "ui_fight_info_colony";
  static constexpr std::string_view kInfoPanel = "info_colony_panel";
  static std::vector<std::string> SoughtPaths() { return TeamWindow::PiecePaths(kInfoPanel); }
  static void FindInSight(Sight& sight);
};
// A battle's results: the loot that its step's line asks the player to take, each row of it as wide as what it holds.
struct BattleWin {
  static constexpr std::string_view kLayout = "ui_fight_results_win";
  static constexpr std::string_view kLoot = "win_panel.reward_panel.reward_item";
  static std::vector<std::string> SoughtPaths() { return {std::string(kLoot)}; }
  static void FindInSight(Sight& sight);
};
struct HeroExp {
  static constexpr std::string_view kLayout = "ui_hero_addexp";
};
struct EquipInfo {
  static constexpr std::string_view kLayout = "ui_hero_equip_info";
};
struct NewHero {
  static constexpr std::string_view kLayout = "ui_hero_new_hero";
};
struct StarUp {
  static constexpr std::string_view kLayout = "ui_hero_star_change";
};
struct Enchantment {
  static constexpr std::string_view kLayout = "ui_enchantment_panel";
};
// The lottery. Its chosen draw, kChosenDraw, is read whole beside every control but the first draw, kFirstDraw: there
// a short screen leaves no room clear of that card and every price, and the bubble may stand over the showcase's
// pictures rather than over a price.
struct Lottery {
  static constexpr std::string_view kLayout = "ui_lottery_panel";
  static constexpr std::string_view kFirstDraw = "panel.btn_gold_1";
  static constexpr std::string_view kChosenDraw = "panel.btn_npc";
  static std::vector<std::string> SoughtPaths() { return {std::string(kFirstDraw), std::string(kChosenDraw)}; }
  static void FindInSight(Sight& sight);
};
struct LotteryResult {
  static constexpr std::string_view kLayout = "ui_lottery_result";
};
// The shop: it keeps in sight the goods in view, by their names and prices.
struct Shop : ObjectSight {
  static constexpr std::string_view kLayout = "ui_sell_shop";
};
// The trial's difficulties, under its layout kLayout: it keeps in sight the words of its title, which say what to do,
// as far as they are drawn.
struct TrialDifficulty {
  static constexpr std::string_view kLayout = "ui_shilian_difficulty";
  static constexpr std::string_view kTitle = "panel.title";
  static std::vector<std::string> SoughtPaths() { return {std::string(kTitle)}; }
  static void FindInSight(Sight& sight);
};
struct Dipper {
  static constexpr std::string_view kLayout = "ui_beidou_panel";
};
// The enemies of a floor of the dipper: it keeps in sight, through its object, the enemy units of the troop shown.
struct DipperFightInfo : ObjectSight {
  static constexpr std::string_view kLayout = "ui_beidou_fight_info";
};
// The zodiac: it keeps in sight the constellations' names, each kSignName on the constellation's button, where the
// zodiac's table puts that for the panel.
struct Zodiac {
  static constexpr std::string_view kLayout = "ui_zodiac_main_panel";
  static constexpr std::string_view kSignName = "name";
  static std::vector<std::string> SoughtPaths();
  static void FindInSight(Sight& sight);
};
// A constellation of the zodiac.
struct ZodiacStars {
  static constexpr std::string_view kLayout = "ui_zodiac_star";
};
// A colony planet's reward.
struct ColonyReward {
  static constexpr std::string_view kLayout = "ui_colonize_reward";
};
struct CommonReward {
  static constexpr std::string_view kLayout = "ui_common_reward_msg";
};

}  // namespace tormelix::GUIDE_TARGETS

namespace tormelix::SUMMON_CAMP_WINDOW {

// On the camp, 0.1 s after it has opened. The guide waits for it before it points at the star-skill tab.
inline constexpr EventType<> SUMMON_CAMP_WINDOW_VISIBLE{"SUMMON_CAMP_WINDOW_VISIBLE"};

}  // namespace tormelix::SUMMON_CAMP_WINDOW

namespace tormelix::GUIDE_TARGETS {

// On a planet of the star map, at every tap, before it opens its mode.
inline constexpr EventType<> EVENT_TYPE_TOUCH_PLANET{"EVENT_TYPE_TOUCH_PLANET"};

// The star map of the main scene.
struct StarMap {
  virtual ~StarMap() = default;
  // In the carousel's order; the one in front is at GetCurNebularIdx, counted from 1.
  virtual std::vector<int> GetNebularIds() const = 0;
  virtual int GetCurNebularIdx() const = 0;
  // Where a swipe must begin to turn the carousel: beyond the upper-left line it brings the previous nebula, beyond
  // the lower-right line the next.
  virtual bool IsAboveLTLine(engine::Vec2 world) const = 0;
  virtual bool IsBelowRBLine(engine::Vec2 world) const = 0;
  // Null when there is none: any nebula, and the planets of the nebula in front.
  virtual engine::Node* FindNebularNode(int nebularId) const = 0;
  virtual engine::Node* FindPlanetNode(int planetId) const = 0;
  // What dispatches EVENT_TYPE_TOUCH_PLANET.
  virtual clsObject* FindPlanet(int planetId) const = 0;
  // Of the planet's button.
  virtual engine::Size GetPlanetSize(int planetId) const = 0;
  // Spins the nebula in front until the planet stands before it, then calls back.
  virtual void MoveToPlanet(int planetId, std::function<void()> callback) = 0;
  // The star and the planets of the nebula in front.
  virtual void SetNebularTouchEnabled(bool enabled) = 0;
  virtual void SetPlanetTouchEnabled(int planetId, bool enabled) = 0;
  // The drag that spins every nebula.
  virtual void SetMoveEnabled(bool enabled) = 0;
  // Where the name plates of the nebula in front, its planets' and its star's, are drawn now; hidden ones left out.
  virtual std::vector<engine::Rect> GetPlateBounds() const = 0;
  // Where they pass over a whole turn of its planets, in about a hundred boxes: the planets are turned through it and
  // the plates arranged at each step, then both are put back as they were, within the call.
  virtual std::vector<engine::Rect> GetSweptPlateBounds() const = 0;
};

// A screen with a list that a guide step names whole, by the list's path: the screen gives the hole over the entry that
// the step means, named after the list's path as one of its entries, or else the list's first. None when the path names
// no list of the screen, or the entry is not there.
struct GuideList {
  virtual ~GuideList() = default;
  virtual std::optional<engine::Rect> FindListEntry(std::string_view path) const = 0;
};

// The formation screen, under its layout kLayout. On its list of units an entry is a unit's button, "btn_" and the
// unit's type id; its hole is the 90 square of the unit's card at the button's top. It keeps in sight the cells that a
// tap on the lit unit would fill, and the units that stand on the grid.
struct Formation : GuideList, ObjectSight {
  static constexpr std::string_view kLayout = "fight_ui_arrange";
  // The list of units to place, and the button that starts the battle.
  static constexpr std::string_view kUnitList = "set_bg.fighter_slider.slider_bg";
  static constexpr std::string_view kBattleButton = "set_bg.btn_enter";
  // The table of the grid's cells, "grid_" followed by the row and the column, the columns counted from the back.
  static constexpr std::string_view kGridTable = "set_bg.grid_panel.gridTable";
  // A guide's drag of a unit from the list starts on a strip of this height along the top of the unit's button, the
  // one that its step names. A drag of the sniper starts it a strip lower again.
  static constexpr double kDragStripHeight = 110;
  static constexpr std::string_view kSniperButton = "set_bg.fighter_slider.slider_bg.btn_2102";
  static engine::Rect DragStrip(const engine::Rect& unitButton, std::string_view buttonPath) {
    const double lowered = buttonPath == kSniperButton ? kDragStripHeight : 0;
    return {unitButton.x, unitButton.Top() - kDragStripHeight - lowered, unitButton.width, kDragStripHeight};
  }
  // A cell that a guide's drag onto a target holds for taken, or for free, for the placing rules once the unit is
  // picked up; none for the other targets.
  struct HeldCell {
    int index;
    bool taken;
  };
  static std::optional<HeldCell> HeldCellOf(std::string_view target) {
    constexpr std::pair<std::string_view, HeldCell> kHeld[] = {
        {"grid_1_4", {4, true}}, {"grid_1_3", {9, true}}, {"grid_3_4", {4, false}}, {"grid_3_3", {9, false}}};
    for (const auto& [cell, held] : kHeld) {
      for (auto at = target.find(kGridTable); at != std::string_view::npos; at = target.find(kGridTable, at + 1)) {
        const std::string_view rest = target.substr(at + kGridTable.size());
        if (rest.starts_with('.') && rest.substr(1).starts_with(cell)) return held;
      }
    }
    return std::nullopt;
  }

  virtual ~Formation() = default;
  // Off: a unit of the list is placed only by dragging it.
  virtual void SetInfoButtonClickable(bool clickable) = 0;
  // Counts a cell of the grid, by its index, as taken or free for the placing rules.
  virtual void SetIndexTaken(int index, bool taken) = 0;
  // Whether a unit of that many columns and rows still has room.
  virtual bool HasRoomFor(int columns, int rows) const = 0;
  // While cells are lit, in a world rectangle, a unit of their shape held with the finger anywhere on them stands, and
  // is let go, on them all. None: units land where their pictures lie.
  virtual void SetLitCells(std::optional<engine::Rect> cells) = 0;
  // Whether the unit that the finger holds up would be placed, were it let go now, on the cells whose middles lie in
  // the world rectangle and on no others.
  virtual bool LandsOn(const engine::Rect& cells) const = 0;
  // Where the units that stand on the grid are, each by the cells that it takes, in world coordinates.
  virtual std::vector<engine::Rect> StandingUnits() const = 0;
  // The cells that a tap on the unit's button of the list, by its path, would place it on; none where a tap places
  // nothing.
  virtual std::optional<engine::Rect> TapLanding(std::string_view unitButton) const = 0;

  void AddToSight(Sight& sight) const final {
    if (const std::optional<engine::Rect> cells = TapLanding(sight.GetPath())) sight.Keep("the cells of a tap", *cells);
    for (const engine::Rect& unit : StandingUnits()) sight.Keep("a unit on the grid", unit);
  }
};

// The battle screen's buttons of manual skills, in the order in which their lists hold them and a guide step numbers
// them (GuideButton::Kind::BattleSkill, from 1).
enum class SkillButton { FirstHero, FirstStar, SecondStar, SecondHero };

struct BattleHud {
  static constexpr std::string_view kLayout = kGuideBattleLayout;

  virtual ~BattleHud() = default;
  // Null when the battle has no such skill.
  virtual engine::Node* FindSkillButton(SkillButton which) const = 0;
};

// The star-skill picker over the formation: on its list of star skills the hole is the first skill's card.
struct StarSkillPicker {
  static constexpr std::string_view kLayout = "star_skill";
  static constexpr std::string_view kList = "set_bg.select_skills.skill_ScrollView";
};

// The achievements' window, under its layout kLayout: on its list the hole is the first row, whose reward is claimed
// first.
struct Achievements {
  static constexpr std::string_view kLayout = "ui_task_achievement";
  static constexpr std::string_view kList = "panel.info_panel.scrollview";
};

// The summon camp, under its layout kLayout. It keeps in sight its tabs and its race tabs, and either the cards of its
// list in view beside the lit one or, on a star skill's card, the technology points that its upgrade spends, read
// first.
struct SummonCamp {
  static constexpr std::string_view kLayout = kGuideCampLayout;
  // The button of the star-skill tab, which the guide lights once the camp has come in.
  static constexpr std::string_view kStarSkillTabButton = "panel.set_info.check_btn_panel.check_btn_starskill";
  // The race tabs that filter the units' list, above it on the right.
  static constexpr std::string_view kRacePanel = "panel.set_info.race_panel";
  // The technology points that a star skill's upgrade spends, above the star skills' list.
  static constexpr std::string_view kTechPoints = "panel.set_info.techpoint_panel";
  // The list of cards.
  static constexpr std::string_view kCards = "panel.set_info.scrollview";
  // Its close button, at its top left, and the side of it where its arrow stands: on the camp's title bar.
  static constexpr std::string_view kClose = "btn_close";
  static constexpr int kCloseArrow = 2;
  static std::vector<std::string> SoughtPaths() {
    return {std::string(kStarSkillTabButton), std::string(kRacePanel), std::string(kTechPoints), std::string(kCards)};
  }
  static void FindInSight(Sight& sight);

  virtual ~SummonCamp() = default;
  // The world rectangle of a card on the tab that shows, once that is built; none before.
  virtual std::optional<engine::Rect> FindRoleCard(int roleId) const = 0;
  virtual std::optional<engine::Rect> FindStarSkillCard(int starSkillId) const = 0;
  // Whether the card lies outside the visible part of its list.
  virtual bool IsOutOfView(const engine::Rect& card) const = 0;
};

// The tabbed summon window: the upgrade button of the first star-skill card can be switched off, so that a spotlight on
// the card is answered by the card itself.
struct SummonWindow {
  enum Tab { kHeroTab = 1, kRaceTab = 2, kStarSkillTab = 5 };
  // The layouts of those tabs' pages.
  static constexpr std::string_view kHeroPage = "ui_summon_camp_hero";
  static constexpr std::string_view kRacePage = "ui_summon_camp_ren";
  static constexpr std::string_view kStarSkillPage = "ui_summon_camp_starskill";
  // The tab whose page a step's layout names, instead of the window itself.
  static std::optional<Tab> TabOfLayout(std::string_view layout) {
    if (layout == kHeroPage) return kHeroTab;
    if (layout == kRacePage) return kRaceTab;
    if (layout == kStarSkillPage) return kStarSkillTab;
    return std::nullopt;
  }
  // The lowest strip of a unit button of the race tab, where the unit's name stands.
  static constexpr double kRaceButtonNameHeight = 30;

  virtual ~SummonWindow() = default;
  virtual void setAddSkillEnable(int tabId = kStarSkillTab, bool enable = false) = 0;
  // The page of a tab (1 heroes, 2 the race of men, 5 star skills) once it has been shown, or null.
  virtual UI_BASE::clsUIBase* GetTabPage(int tabId) const = 0;
  // The size of a unit button: on the race tab of that slot of that row, or of its first unit's without one; on the
  // hero tab of its first hero's frame. None while the tab has not been shown.
  virtual std::optional<engine::Size> GetRoleButtonSizeRen(
      std::optional<std::pair<std::string_view, std::string_view>> rowAndSlot = {}) const = 0;
  virtual std::optional<engine::Size> GetRoleButtonSizeHero() const = 0;
  // The size by which a lesson lights the unit button of the race tab at that path, once the tab has been shown.
  virtual std::optional<engine::Size> GetLessonButtonSizeRen(std::string_view path) const = 0;
};

// The ladder screen: the player's rank, where a rank stands on its list, and a planet's star button there.
struct Ladder {
  static constexpr std::string_view kLayout = "ui_tian_ti_panel";

  virtual ~Ladder() = default;
  virtual std::optional<int> GetSelfRank() const = 0;
  virtual std::optional<int> GetIndexByRank(int rank) const = 0;
  virtual engine::Widget* GetPlanetWidgetByIndexNew(int index) const = 0;
};

// The game-mode directory: brings the tile of a row of the mode table into view, and gives its button; null when the
// directory has no such tile.
struct Directory {
  static constexpr std::string_view kLayout = "ui_main_directory";

  virtual ~Directory() = default;
  virtual engine::Widget* ShowTile(int gameplayId) = 0;
};

// The confirmation of a purchase, under its layout kLayout: it keeps in sight the description of what is bought, a line
// of kDescription, kept while it says something, and rows of kDescriptionList, each kept while it stands in view.
struct Purchase {
  static constexpr std::string_view kLayout = "ui_sell_buy_tips";
  static constexpr std::string_view kDescription = "bg_panel.desc_panel.desc";
  static constexpr std::string_view kDescriptionList = "bg_panel.desc_panel.scrollview";
  static std::vector<std::string> SoughtPaths() { return {std::string(kDescription), std::string(kDescriptionList)}; }
  static void FindInSight(Sight& sight);
};

// The trial's zone map, under its layout kLayout: its open gates, "btn_" and the zone's letter, in zone order, each a
// child of kMap.
struct TrialMap {
  static constexpr std::string_view kLayout = "ui_shilian_panel";
  static constexpr std::string_view kMap = "map";

  virtual ~TrialMap() = default;
  virtual const std::vector<std::string>& GetOpenTrialGate() const = 0;
};

// The colony's mode panel, under its layout kLayout, for the view of planets beneath it.
struct Colony {
  static constexpr std::string_view kLayout = "ui_colonize_panel";

  virtual ~Colony() = default;
  // The planet's lower-left corner and size on the screen, at the scale at which it is drawn; none without it.
  virtual std::optional<engine::Rect> GetPlanetPosAndCSize(int planetId) const = 0;
  // Whether an enemy holds the planet.
  virtual bool IsPlanetOccupied(int planetId) const = 0;
  // Where the player's own planet stands on the screen, with what is drawn about it; none without it.
  virtual std::optional<engine::Rect> GetHomePlanet() const = 0;
  // Where the planet whose pop-up is up stands on the screen, with its rings and its name; none without one.
  virtual std::optional<engine::Rect> GetChosenPlanet() const = 0;

  // Choosing a planet to take, and attacking it, the player's own stands in sight; attacking it, the planet attacked
  // is read.
  static void FindInSight(Sight& sight);
};

// The campaign's chapter screen, under its layout kLayout, and its title.
struct Chapter {
  static constexpr std::string_view kLayout = "ui_paotu_panel";
  static constexpr std::string_view kTitle = "title_panel.title";
};

// The campaign's screen of a nebula's planets, which stands over the whole star map, with the counter of the stars won
// on the nebula against those that its full-star reward asks for.
struct Constellation {
  static constexpr std::string_view kLayout = "ui_paotu_constellation";
  static constexpr std::string_view kStarsWon = "reward_panel";
};

// The screens that lie over the whole star map while they are open.
inline constexpr std::string_view kOverStarMap[] = {Chapter::kLayout, Constellation::kLayout, Lottery::kLayout};

// The campaign's nebula screens, under their layouts, the first nebula's first; a planet's fight button on them is
// kPlanetButton followed by its number. Their title stands where the chapter's does.
struct Nebula {
  static constexpr std::string_view kTitle = Chapter::kTitle;
  static constexpr std::string_view kLayouts[] = {"ui_paotu_tianyingzuo", "ui_paotu_tianlangzuo", "ui_paotu_xiaomazuo",
                                                  "ui_paotu_nanmianzuo"};
  static constexpr std::string_view kPlanetButton = "galaxy_panel.btn_fight_";
  // Each planet's name, beside its button, followed by the same number.
  static constexpr std::string_view kPlanetName = "name_";

  // On a step at a planet, the planets in sight and their names: the player reads the map by them to find the next.
  // The planets reached take touches, and come in with the other controls. The stars won are read there too.
  static void FindInSight(Sight& sight);
};

// The chapters of the campaign's chart, each under a layout of its own: a chapter keeps in sight its nebulae not
// reached yet, which stand dimmed beside the others and take no touch.
struct ChartChapter : ObjectSight {};

// The hero window, beside what ROLE_DETAIL_WINDOW::Window gives: each is none while its tab is not showing.
struct HeroWindow {
  static constexpr std::string_view kLayout = kGuideHeroLayout;
  // The button of a slot, followed by the slot's number: a guide step names it so (GuideButton).
  static constexpr std::string_view kEquipSlotButton = "btn_equip_";
  // A guide step names the evolve button by a path that holds this.
  static bool IsEvolveButton(std::string_view path) { return path.find("btn_evolve") != std::string_view::npos; }

  virtual ~HeroWindow() = default;
  virtual std::optional<engine::Rect> FindEquipSlot(int slot) const = 0;
  virtual std::optional<engine::Rect> FindSkill(int skillId) const = 0;
  virtual std::optional<engine::Rect> FindEvolveButton() const = 0;

  // The slots beside the lit control, kept in sight at each step on the window but one that closes it.
  static void FindInSight(Sight& sight);
};

}  // namespace tormelix::GUIDE_TARGETS
