// The guide's step table against the screens as built: every chain can be walked to its end by what the screens do.
#include "content/tables/newbie_guide_table.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <set>

#include "base/disk.h"
#include "base/package.h"
#include "base/text.h"
#include "content/tables/role_table.h"
#include "core/runtime.h"
#include "engine/director.h"
#include "engine/widgets/widget.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/guide_lines.h"
#include "screens/guide/universe_guide.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using Steps = std::set<std::string, std::less<>>;

bool has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

Steps namesOf(std::span<const GuideStepName> steps) {
  Steps names;
  for (const GuideStepName step : steps) names.emplace(step.Name());
  return names;
}

Steps firedSteps() {
  Steps fired = namesOf(GUIDE_STEP::kFiredByScreens);
  // The sniper's lesson, once room has been made on a full grid.
  fired.insert("ArrangeJujishou_5");
  return fired;
}

// What the star map fires when a swipe has brought the nebula, or the tap has reached the planet.
const Steps kAfterNebula = namesOf(UNIVERSE_GUIDE::kAfterNebula);
const Steps kAfterPlanet = namesOf(UNIVERSE_GUIDE::kAfterPlanet);
// What one drop on the formation fires.
const Steps kAfterDrop = {"StartFB_7", "StartFB_9", "StartFB_11", "ArrangeJujishou_9", "ArrangeJujishou_11"};

// Steps that the engines show by themselves: the first battle's moments, and the lessons that a win, the hero
// window or a turn of the engine begins in the middle.
const Steps kShownByEngines = {"FirstBattle_4",         "FirstBattle_6",  "FirstBattle_7",     "FirstBattle_9",
                               "FirstBattle_11",        "FirstBattle_12", "ArrangeJujishou_3", "FifthBattle_4",
                               "ArrangeNewYiLiaoJi_10", "StartHeroic_1",  "ArrangeFuwen_3",    "HeroEvolve_4"};

// Where a step goes when it is left, besides its `Next`: the engines' own turns.
std::vector<std::string> turnsOf(std::string_view name) {
  std::vector<std::string> turns;
  if (name.starts_with("UseEquip") && name.ends_with("_1") && name.size() == std::string_view("UseEquip2_1").size()) {
    for (int slot = name[8] - '0' + 1; slot <= 7; ++slot) turns.push_back(fmt::format("UseEquip{}", slot));
    turns.emplace_back("HeroEvolve_5");
  }
  if (name == "UseEquip_7") turns.emplace_back("ThirdBattle");
  if (name == "NewJujishou_8") turns.emplace_back("ArrangeJujishou_1");
  if (name == "NewStarSkill_8") turns.emplace_back("SetStarSkill_10");
  if (name == "ArrangeFuwen_6") turns.emplace_back("ArrangeFuwen_7");
  if (name == "ArrangeFuwen_7") turns.emplace_back("ArrangeFuwen_8");
  if (name == "ArrangeJujishou_10") {
    turns.emplace_back("ArrangeJujishou_9");
    turns.emplace_back("ArrangeJujishou_13");
  }
  return turns;
}

// Whether what leaving the step takes can fire its next: a dialogue's close moves on by itself, and in the first
// battle a tap in a spotlight does too; a swipe to a nebula fires only the star map's list, a tap on a planet opens a
// screen that may fire more.
bool canFireNext(const std::string& name, const GuideStep& step, const Steps& fired) {
  if (step.OperationType == GuideOperation::OPERATION_TYPE_NPC_CONVERSATION) return true;
  if (GuideMainName(name) == "FirstBattle") return step.OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT;
  if (step.OperationType == GuideOperation::OPERATION_TYPE_MAIN_PANEL_SLIDE) {
    if (!step.PlanetID) return kAfterNebula.contains(*step.Next);
    if (kAfterPlanet.contains(*step.Next)) return true;
  }
  return fired.contains(*step.Next);
}

// The faults of the table, each naming its step.
std::vector<std::string> chainFaults(const NewbieGuideTable& table) {
  std::vector<std::string> faults;
  const Steps fired = firedSteps();
  for (const auto& [name, step] : table.EventSpecific) {
    if (!step.Next) continue;
    if (!table.EventSpecific.contains(*step.Next)) faults.push_back(name + " leads to a missing step");
    if (!canFireNext(name, step, fired)) faults.push_back(name + " waits for a step that nothing fires");
    // The second of two steps fired together would be passed over as soon as it is shown.
    for (const Steps* together : {&kAfterNebula, &kAfterPlanet, &kAfterDrop}) {
      if (together->contains(name) && together->contains(*step.Next)) {
        faults.push_back(name + " leads to a step fired with it");
      }
    }
  }
  Steps reached;
  std::deque<std::string> road(kShownByEngines.begin(), kShownByEngines.end());
  for (const auto& [key, event] : table.EventTotal) road.push_back(event.EventName);
  while (!road.empty()) {
    const std::string name = road.front();
    road.pop_front();
    const GuideStep* step = table.EventSpecific.Find(name);
    if (!step || !reached.insert(name).second) continue;
    if (step->Next) road.push_back(*step->Next);
    for (std::string& turn : turnsOf(name)) road.push_back(std::move(turn));
  }
  for (const auto& [name, step] : table.EventSpecific) {
    // The rune maiden's lesson keeps a copy of its entry.
    if (!reached.contains(name) && name != "ArrangeFuwen_1") {
      faults.push_back(name + " cannot be reached");
    }
  }
  return faults;
}

// Targets that the screens find by their own means, not by a path in a layout.
bool isFoundByItsScreen(const GuideStep& step) {
  const std::string& layout = *step.JsonFilePath;
  const std::string& path = step.ButtonPath.value_or("");
  if (step.PlanetID || step.GalaxyID) return true;
  if (step.Button.kind != GuideButton::Kind::Control) return true;  // A card, a skill or a slot.
  if (layout == kGuideHeroLayout && has(path, "btn_evolve")) return true;
  if (path.starts_with("right_panel.wnd_skill_")) return true;
  return layout == "ui_tian_ti_panel" || layout == "ui_paotu_panel" || layout == "ui_shilian_panel" ||
         layout == "ui_sell_shop" || layout == "ui_colonize_panel";
}

// What the formation screen fills in when it is built.
bool isBuiltByItsScreen(const std::string& path) {
  return path.starts_with("set_bg.grid_panel.gridTable.grid_") || path.starts_with("set_bg.fighter_slider.slider_bg.");
}

// The file of a layout that the table names.
std::string fileOf(std::string_view layout) {
  return std::string(layout == GUIDE_TARGETS::MainPanel::kLayout ? GUIDE_TARGETS::MainPanel::kFile : layout);
}
bool isBuilt(std::string_view file) {
  return std::filesystem::exists(PackageDir() + "/res/" + GUIDE_TARGETS::LayoutPath(file));
}

// The modes whose screens are still being built.
const std::set<std::string, std::less<>> kModesToCome = {"ui_colonize_panel", "ui_colonize_reward"};

class NewbieGuideTableTest : public ScreenTest {
 protected:
  std::vector<std::string> targetFaults(const NewbieGuideTable& table) {
    std::vector<std::string> faults;
    for (const auto& [name, step] : table.EventSpecific) {
      const bool isLight = step.OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT;
      const bool isDrag = step.OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
      if (!isLight && !isDrag) continue;
      if (!step.JsonFilePath) {
        if (!step.PlanetID && !step.GalaxyID) faults.push_back(name + " names no screen");
        continue;
      }
      if (isFoundByItsScreen(step)) continue;
      const std::string file = fileOf(*step.JsonFilePath);
      if (!isBuilt(file)) {
        if (!kModesToCome.contains(file)) faults.push_back(name + " names a screen that is not built: " + file);
        continue;
      }
      std::vector<std::string> paths = {step.ButtonPath.value_or("")};
      if (isDrag) paths.push_back(step.TargetButtonPath.value_or(""));
      for (const std::string& path : paths) {
        if (isBuiltByItsScreen(path)) continue;
        if (path.empty() || !layout(file).Find(path))
          faults.push_back(fmt::format("{} points at {}:{}", name, file, path));
      }
    }
    return faults;
  }

  // A spotlight's line that asks for a tap names the control by the words that the player reads on it, where it has
  // any: the words after "点击", up to the first mark that ends a phrase, are the control's own. A unit's card in the
  // camp reads the unit's name.
  std::vector<std::string> wordingFaults(const NewbieGuideTable& table) {
    static const Tables tables;
    std::vector<std::string> faults;
    for (const auto& [name, step] : table.EventSpecific) {
      if (step.OperationType != GuideOperation::OPERATION_TYPE_BUTTON_LIGHT || !step.JsonFilePath || !step.Desc ||
          !step.Desc->starts_with("点击") || isBuiltByItsScreen(*step.ButtonPath)) {
        continue;
      }
      std::string words;
      // The piece window writes on its button what it does with the piece: its words are read on the live window.
      if (*step.JsonFilePath == "ui_hero_equip_info" && *step.ButtonPath == "info_panel.btn_ok") continue;
      if (step.Button.kind == GuideButton::Kind::RoleCard) {
        if (const RoleRow* unit = tables.Get<RoleTable>().Role.Find(step.Button.id)) words = unit->Name;
      } else if (!isFoundByItsScreen(step)) {
        const std::string file = fileOf(*step.JsonFilePath);
        if (!isBuilt(file)) continue;
        const engine::Node* control = layout(file).Find(*step.ButtonPath);
        words = control ? textOf(*control) : "";
      }
      if (!words.empty() && NamedByLine(*step.Desc) != words)
        faults.push_back(fmt::format("{} names not {}", name, words));
    }
    return faults;
  }

  // The first text in the control, its spaces left out.
  static std::string textOf(const engine::Node& node) {
    if (const auto* widget = dynamic_cast<const engine::Widget*>(&node)) {
      std::string text = widget->GetText();
      std::erase(text, ' ');
      if (!text.empty()) return text;
    }
    for (const auto& child : node.GetChildren()) {
      if (std::string text = textOf(*child); !text.empty()) return text;
    }
    return {};
  }

  engine::Node& layout(const std::string& file) {
    auto& node = layouts_[file];
    if (!node) node = GetDirector().LoadLayout(GUIDE_TARGETS::LayoutPath(file));
    return *node;
  }

  std::map<std::string, engine::NodePtr> layouts_;
};

const NewbieGuideTable& shipped() {
  static const Tables tables;
  return tables.Get<NewbieGuideTable>();
}

TEST_F(NewbieGuideTableTest, EveryChainCanBeWalkedToItsEndOnTheScreensAsBuilt) {
  EXPECT_THAT(chainFaults(shipped()), testing::IsEmpty());
  EXPECT_THAT(targetFaults(shipped()), testing::IsEmpty());
  EXPECT_THAT(wordingFaults(shipped()), testing::IsEmpty());
}

TEST_F(NewbieGuideTableTest, ABrokenChainOrTargetIsFound) {
  NewbieGuideTable broken = shipped();
  broken.EventSpecific["LotteryGold_5"].Next = "LotteryGold_6";  // No screen fires it.
  broken.EventSpecific["ThirdBattle_5"].Next.reset();
  broken.EventSpecific["StartFB_7"].Next = "StartFB_9";  // The drop that shows one fires the other.
  broken.EventSpecific["StartFB_7"].OperationType = GuideOperation::OPERATION_TYPE_EFFECT_ONLY;
  broken.EventSpecific["StartFB_11"].ButtonPath = "set_bg.btn_gone";
  broken.EventSpecific["StartFB_4"].Desc = "点击开始战斗";         // The button reads 出击.
  broken.EventSpecific["SecondBattle_4"].Desc = "点击确定，出击";  // It names 确定, and only speaks of 出击.
  broken.EventSpecific["NewJujishou_4"].Desc = "点击招募";         // The card reads the unit's name.
  EXPECT_THAT(chainFaults(broken),
              testing::UnorderedElementsAre(
                  "LotteryGold_5 leads to a missing step", "LotteryGold_5 waits for a step that nothing fires",
                  "StartFB_7 leads to a step fired with it", "LotteryGold_7 cannot be reached",
                  "LotteryGold_8 cannot be reached", "LotteryGold_9 cannot be reached", "StartFB_12 cannot be reached",
                  "StartFB_8 cannot be reached", "ThirdBattle_6 cannot be reached"));
  EXPECT_THAT(targetFaults(broken), testing::ElementsAre("StartFB_11 points at fight_ui_arrange:set_bg.btn_gone"));
  EXPECT_THAT(wordingFaults(broken),
              testing::UnorderedElementsAre("StartFB_4 names not 出击", "SecondBattle_4 names not 出击",
                                            "NewJujishou_4 names not 狙击手"));
}

// Each moment of the scripted battle pauses it once, and its chain must resume it once, or end the battle.
TEST(NewbieGuideTable, EveryMomentOfTheFirstBattleResumesIt) {
  for (const std::string_view moment : {"FirstBattle", "FirstBattle_4", "FirstBattle_6", "FirstBattle_7",
                                        "FirstBattle_9", "FirstBattle_11", "FirstBattle_12"}) {
    std::string name(moment);
    for (int length = 0; length < 20; ++length) {
      const GuideStep& step = shipped().EventSpecific.At(name);
      EXPECT_EQ(step.CanSkip, 0) << name;
      if (!step.Next || has(name, "BattleStart")) break;
      name = *step.Next;
    }
    EXPECT_EQ(GuideMainName(name), "FirstBattle") << moment;
    if (moment == "FirstBattle_11") {
      EXPECT_FALSE(shipped().EventSpecific.At(name).Next) << moment;
      EXPECT_FALSE(has(name, "BattleStart")) << moment;
    } else {
      EXPECT_TRUE(has(name, "BattleStart")) << moment << " ends at " << name;
    }
  }
}

// The server moves the forced guide on only when told, and a login restarts the event that it holds. Of the events that
// no screen reports, each chain must report its own before it crosses into the next event, or a relaunch sends the
// player back through steps already done (equipping a piece that is worn).
TEST(NewbieGuideTable, AForcedEventThatNoScreenReportsIsReportedByItsChain) {
  for (const std::string_view event : {"UseEquip", "ThirdBattle"}) {
    std::string name(event);
    for (int length = 0; length < 20; ++length) {
      const GuideStep& step = shipped().EventSpecific.At(name);
      if (step.CanSkip == 1 || !step.Next) break;
      name = *step.Next;
      ASSERT_EQ(GuideMainName(name), event) << "the chain crosses unreported into " << name;
    }
  }
}

// A chain leads from row to row as the table has found them when it loaded, in a copy as well; a table with a step that
// leads to no row is refused, and the old one stays.
TEST(NewbieGuideTable, LinksEachStepToTheRowOfItsNextAndRefusesANextWithoutOne) {
  Tables tables;
  const NewbieGuideTable& table = tables.Get<NewbieGuideTable>();
  const std::optional<GuideStepRow> step = table.FindStep(GUIDE_STEP::UseEquip_7);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(&step->Row().NextRow->Row(), &table.EventSpecific.At("ThirdBattle_4"));
  EXPECT_EQ(table.FindStep(UNWAITED_STEP::HeroSkillUp_8), std::nullopt);
  const NewbieGuideTable copy = table;
  EXPECT_EQ(&copy.EventSpecific.At("UseEquip_7").NextRow->Row(), &copy.EventSpecific.At("ThirdBattle_4"));

  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string text = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  const std::string broken =
      ReplaceAll(text, opening, opening + R"("StartFB_90": {"OperationType": 4, "Next": "StartFB_91"},)");
  try {
    tables.Reload(NewbieGuideTable::kPath, broken);
    ADD_FAILURE() << "a step that leads to no row was taken";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("step StartFB_90 leads to StartFB_91, which has no row"));
  }
  EXPECT_EQ(tables.Get<NewbieGuideTable>().FindStep("StartFB_90"), std::nullopt);
}

// A step's button path on the camp, the hero window or the battle is read as a card, a skill, a slot or a skill button
// when the table loads, and a short path there that is no number, or a slot or a button that is not there, is refused
// with its row and column named.
TEST(NewbieGuideTable, ReadsEachButtonPathAtLoadAndRefusesAMisfit) {
  using enum GuideButton::Kind;
  EXPECT_EQ(shipped().EventSpecific.At("NewJujishou_4").Button, (GuideButton{RoleCard, 2102}));
  EXPECT_EQ(shipped().EventSpecific.At("NewStarSkill_4").Button, (GuideButton{StarSkillCard, 51012}));
  EXPECT_EQ(shipped().EventSpecific.At("HeroSkillUp_5").Button, (GuideButton{Skill, 11012}));
  EXPECT_EQ(shipped().EventSpecific.At("UseEquip7").Button, (GuideButton{EquipSlot, 7}));
  EXPECT_EQ(shipped().EventSpecific.At("FirstBattle_5").Button, (GuideButton{BattleSkill, 1}));
  EXPECT_EQ(shipped().EventSpecific.At("FirstBattle_13").Button, (GuideButton{BattleSkill, 4}));
  EXPECT_EQ(shipped().EventSpecific.At("NewStarSkill_3").Button, GuideButton{});
  EXPECT_EQ(GuideButton::Of("ui_lottery_panel", "1101"), GuideButton{});

  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string text = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  const std::pair<std::string_view, std::string_view> kMisfits[] = {{"ui_summon_camp", "2l02"},
                                                                    {"ui_summon_camp", "5101a"},
                                                                    {"ui_hero_role", "skill"},
                                                                    {"ui_hero_role", "info_panel.btn_equip_8"},
                                                                    {"ui_hero_role", "info_panel.btn_equip_x"},
                                                                    {"fight_ui_canvas", "right_panel.wnd_skill_5"},
                                                                    {"fight_ui_canvas", "right_panel.wnd_skill_x"},
                                                                    {"fight_ui_canvas", "wnd_skill_1"}};
  Tables tables;
  tables.Get<NewbieGuideTable>();
  for (const auto& [layout, path] : kMisfits) {
    const std::string row = fmt::format(
        R"("UseEquip_90": {{"OperationType": 2, "JsonFilePath": "{}", "ButtonPath": "{}"}},)", layout, path);
    try {
      tables.Reload(NewbieGuideTable::kPath, ReplaceAll(text, opening, opening + row + "\n"));
      ADD_FAILURE() << path << " was taken on " << layout;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("{}.json:3: EventSpecific.UseEquip_90.ButtonPath: on {}",
                                                               NewbieGuideTable::kPath, layout)));
    }
    EXPECT_EQ(tables.Get<NewbieGuideTable>().FindStep("UseEquip_90"), std::nullopt);
  }
}

TEST(NewbieGuideTable, KeepsTheEventsOfEachEngineAndOneLevelGuideALevel) {
  std::map<int, std::vector<std::string>> byKind;
  for (const auto& [key, event] : shipped().EventTotal) {
    byKind[std::min(event.LevelRequirement, 1)].push_back(event.EventName);
  }
  EXPECT_THAT(byKind[kForcedGuideLevel], testing::ElementsAreArray(kForcedGuideEvents));
  EXPECT_EQ(byKind[kOptionalGuideLevel].size(), 16u);
  EXPECT_EQ(byKind[1].size(), 8u);
  const std::pair<std::string_view, int> kGates[] = {{"StartTianTi", 10}, {"OpenShop", 12},        {"StartShiLian", 15},
                                                     {"OpenPaiMai", 18},  {"StartColony", 20},     {"StartZodiac", 25},
                                                     {"StartBeiDou", 30}, {"StartEnchantment", 35}};
  for (const auto& [name, level] : kGates) EXPECT_EQ(shipped().FindLevelGuide(level)->EventName, name);
  // The lessons and the level guides wait under one key: no chain may lead from the events of one into the other's.
  for (const auto& [name, step] : shipped().EventSpecific) {
    const GuideEventRow* from = shipped().FindEvent(GuideMainName(name));
    const GuideEventRow* to = step.Next ? shipped().FindEvent(GuideMainName(*step.Next)) : nullptr;
    if (from && to && from->LevelRequirement != kForcedGuideLevel && to->LevelRequirement != kForcedGuideLevel) {
      EXPECT_EQ(from->LevelRequirement > 0, to->LevelRequirement > 0) << name << " leads to " << *step.Next;
    }
  }
  for (const char* dialogue : {"Rename_1", "StartTianTi_3", "HeroEvolve_4"}) {
    EXPECT_EQ(shipped().EventSpecific.At(dialogue).OperationType, GuideOperation::OPERATION_TYPE_NPC_CONVERSATION);
  }
  EXPECT_EQ(shipped().EventSpecific.At("UseEquip_7").Next, "ThirdBattle_4");
  EXPECT_EQ(GuideMainName("UseEquip3_1"), "UseEquip3");
  EXPECT_EQ(GuideMainName("StartFB"), "StartFB");
  EXPECT_THAT(shipped().Battle.At("GameOneEnemy").TeamData,
              testing::ElementsAre("newbieteamenemy_1", "newbieteamenemy_2"));
}

}  // namespace
}  // namespace tormelix
