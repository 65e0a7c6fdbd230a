// The lessons' steps on the screens of a logged-in player.
#include "screens/guide/guide_test.h"
#include "server/player/rewards.h"

namespace tormelix {
namespace {

// The piece window's button reads what it does with the piece, and the lines that light it name it by those words: 装备
// for a piece that the hero can put on, as the first piece and the pass over the empty slots show, 确定 for one that he
// wears, as the evolve lesson's look at a worn piece shows.
TEST_F(GuideTest, TheLinesThatLightThePieceWindowsButtonNameItByItsWords) {
  LogIn([](UserSaveData& save) { save.Item[421003] = {.UserId = save.Id, .TypeId = 421003, .Amount = 1}; });
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"装备", {"UseEquip_5", "UseEquip3_1", "UseEquip4_1", "UseEquip5_1", "UseEquip6_1", "UseEquip7_1"}},
      {"确定", {"UseEquip2_1"}}};
  std::set<std::string> named;
  for (const auto& [words, steps] : cases) {
    Tap("ui_hero_role_equip:panel.btn_equip_1");
    Wait("ui_hero_equip_info:info_panel.btn_ok");
    Expect("ui_hero_equip_info:info_panel.btn_ok", std::string(words));
    for (const std::string& step : steps) {
      EXPECT_EQ(NamedByLine(GImport<NewbieGuideTable>().EventSpecific.At(step).Desc.value_or("")), words) << step;
      named.insert(step);
    }
    Tap("ui_hero_equip_info:info_panel.btn_ok");  // Puts the piece on, or closes the window.
    WaitGone("ui_hero_equip_info:");
  }
  for (const auto& [name, step] : GImport<NewbieGuideTable>().EventSpecific) {
    if (step.JsonFilePath == "ui_hero_equip_info" && step.ButtonPath == "info_panel.btn_ok") {
      EXPECT_TRUE(named.contains(name)) << name;
    }
  }
}

// The evolve lesson's pass over the equipment slots goes on from a slot to the next one that is empty, and after the
// last to the evolve button.
TEST_F(GuideTest, TheSlotPassGoesOnToTheNextEmptySlotAndThenToEvolve) {
  LogIn();
  const std::shared_ptr<ROLE::clsRole> hero = USER::GetPlayer().FindRole(1101);
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, hero, FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.btn_close");
  const std::pair<std::vector<int>, std::string_view> cases[] = {
      {{}, "UseEquip3"}, {{3, 4}, "UseEquip5"}, {{3, 5}, "UseEquip4"}, {{3, 4, 5, 6, 7}, "HeroEvolve_5"}};
  for (const auto& [worn, next] : cases) {
    for (int slot = 1; slot <= 7; ++slot) hero->TakeOff(slot);
    for (const int slot : worn) hero->Wear({.RoleId = 1101, .TypeId = 421003, .EquipPos = slot});
    OPTIONAL_GUIDE::eventProgressSwitch(GUIDE_STEPS::FindStep(GUIDE_STEP::UseEquip2_1));
    EXPECT_EQ(OPTIONAL_GUIDE::GetCurrentStep(), next) << worn.size() << " worn";
    MASK_WIDGET::RemovePieces();
  }
}

void giveExpItems(UserSaveData& save, const std::vector<int>& typeIds) {
  for (const int typeId : typeIds) save.Item[typeId] = {save.Id, typeId, 10};
}

class ExpItemsLessonTest : public GuideTest {
 protected:
  // The captain's exp items, with the lesson's step on them. Answers their window.
  std::shared_ptr<UI_BASE::clsUIBase> ShowExpItemsStep() {
    FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
    Tap("ui_hero_role:hero_panel.exp_panel.btn_upgrade");
    Wait("ui_hero_addexp:panel.item_4");
    const std::shared_ptr<UI_BASE::clsUIBase> window = WINDOW_BASE::GetActivedWindow();
    OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::HeroUpGrade_6);
    Frames(30);
    return window;
  }
};

// The exp items' lesson leaves the four items in sight, and its arrow points at the first from beside the window, not
// from the hero's head above it.
TEST_F(ExpItemsLessonTest, LeavesEveryItemInSight) {
  LogIn([](UserSaveData& save) { giveExpItems(save, {1001, 1002, 1003}); });
  const std::shared_ptr<UI_BASE::clsUIBase> window = ShowExpItemsStep();
  const engine::Node* bubble = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::NEWBIE_PROMPT_TAG);
  const engine::Node* arrow = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_ARROW_TAG);
  ASSERT_TRUE(bubble && arrow);
  const engine::Rect figure = arrow->GetTransformToWorld().Bounds(
      arrow->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
  // The arrow stands at the edge of the lit item's square, on its card's frame: it leaves every other item clear.
  for (const char* path : {"panel.item_1", "panel.item_2", "panel.item_3", "panel.item_4", "panel.head"}) {
    const engine::Rect shown = window->GetChildByPath(path)->GetWorldBounds();
    EXPECT_FALSE(bubble->GetWorldBounds().Overlaps(shown)) << path;
    if (path != std::string_view("panel.item_1")) {
      EXPECT_FALSE(figure.Overlaps(shown)) << path;
    }
  }
  const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
  const engine::Vec2 lit =
      press->GetTransformToWorld()
          .Bounds(press->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox())
          .Center();
  // The lit square is 90 wide about that middle: the arrow points at it from its left, and reaches into it by no more
  // than the third of its length that the arrow's rule allows where its first place rests on something.
  EXPECT_LT(figure.Right(), lit.x - 45 + figure.width / 3) << lit.x;
  EXPECT_LT(figure.Center().x, lit.x - 45);
}

// The lesson lights the first item that the player holds: a card of which he has none takes no touch, and lit it would
// leave him no way on. With no item at all it lights nothing, and the window stays free.
TEST_F(ExpItemsLessonTest, LightsTheFirstItemHeld) {
  const std::pair<std::vector<int>, std::optional<std::string_view>> cases[] = {
      {{1001, 1002}, "panel.item_1"}, {{1002, 1003}, "panel.item_2"}, {{1003}, "panel.item_3"}, {{}, std::nullopt}};
  LogIn();
  for (const auto& [held, lit] : cases) {
    GetServer().EditPlayer("captain", [&](server::Context& player) {
      for (const int typeId : {1001, 1002, 1003, 1004}) player.save.Item.erase(typeId);
      giveExpItems(player.save, held);
    });
    SignIn();
    const std::shared_ptr<UI_BASE::clsUIBase> window = ShowExpItemsStep();
    const engine::Node* press = MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::ARMATURE_PRESS_TAG);
    const auto closeAll = [this] {
      for (int k = 0; k < 5 && WINDOW_BASE::GetActivedWindow(); ++k) {
        WINDOW_BASE::GetActivedWindow()->Close();
        Frames(2);
      }
    };
    if (!lit) {
      EXPECT_EQ(press, nullptr) << "no item";
      EXPECT_EQ(MASK_WIDGET::GuideCanvas().FindChildByTag(MASK_WIDGET::MASK_LAYER_TAG), nullptr) << "no item";
      continue;
    }
    ASSERT_NE(press, nullptr) << *lit;
    const engine::Rect ring = press->GetTransformToWorld().Bounds(
        press->FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
    EXPECT_TRUE(window->GetChildByPath(std::string(*lit))->GetWorldBounds().Contains(ring.Center())) << *lit;
    MASK_WIDGET::RemovePieces();
    closeAll();
  }
}

// A spotlight on the summon window's first star-skill card leaves the card's own upgrade button untouchable.
TEST_F(GuideTest, ASpotlightOnTheStarSkillCardSwitchesItsUpgradeOff) {
  LogIn([](UserSaveData& save) {
    save.StarSkillGrades[51012] = 1;
    save.Level = 5;
    save.TechPoint = 1000;
  });
  ROLE_SUMMON_WINDOW::Open(5);
  const std::string card = "ui_summon_camp_starskill:bg.HeroInfoView.gd_1.img.btn_x1012";
  WaitUntil([&] { return IsShown(card); }, "the star-skill card");
  engine::Widget* upgrade = nullptr;
  const std::function<void(engine::Node&)> seek = [&](engine::Node& node) {
    if (node.GetName() == "btn_upgrade") upgrade = dynamic_cast<engine::Widget*>(&node);
    for (const auto& child : node.GetChildren()) seek(*child);
  };
  seek(*ROLE_SUMMON_WINDOW::GetInstance()->getRolePanel(5)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_x1012"));
  ASSERT_NE(upgrade, nullptr);
  ASSERT_TRUE(upgrade->IsTouchable());
  const auto mask = MASK_WIDGET::Create({.ParentSize = {1280, 720}, .Hole = upgrade->GetWorldBounds()});
  mask->SetButtonPath("bg.HeroInfoView.gd_1.img.btn_x1012");
  mask->DoClipping();
  EXPECT_FALSE(upgrade->IsTouchable());
}

// A lesson's step into a tab keeps every tap from its window until the tab has come in, however long that takes, and
// lights its control only then: the camp's star-skill tab once the camp is in, the hero's skill once its tab has
// entered.
TEST_F(GuideTest, ALessonsStepIntoATabWaitsBehindALayerForTheTab) {
  LogIn();
  const auto camp = SUMMON_CAMP_WINDOW::Open();
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::StarskillUpGrade_2);
  EXPECT_TRUE(isWaiting(*camp));
  EXPECT_FALSE(hasOverlay());
  Frames(30);
  EXPECT_FALSE(isWaiting(*camp));
  EXPECT_TRUE(litAt(camp->GetChildByPath("panel.set_info.check_btn_panel.check_btn_starskill")->GetWorldBounds()));
  Tap("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  camp->Close();
  WaitGone("ui_summon_camp:");

  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, USER::GetPlayer().FindRole(1101), FEATURES::BackCb{});
  Wait("ui_hero_role:hero_panel.btn_close");
  Frames(30);
  const auto hero = std::dynamic_pointer_cast<HERO_ROLE_WINDOW::clsWindow>(ROLE_DETAIL_WINDOW::GetInstance());
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::HeroSkillUp_5);
  Frames(240);
  EXPECT_TRUE(isWaiting(*hero));
  EXPECT_FALSE(hasOverlay());
  const engine::Vec2 nature = hero->GetChildByPath("hero_panel.checkbtn_nature")->GetWorldBounds().Center();
  Tap(fmt::format("{},{}", nature.x, nature.y));
  EXPECT_EQ(hero->GetFocusedTab(), "equip");
  hero->SelectTab("skill");
  Frames(2);
  EXPECT_FALSE(isWaiting(*hero));
  EXPECT_TRUE(litAt(*hero->FindSkill(11012)));
}

// A step into a tab of the summon window lights a unit by its card's size, its top edge kept; a lesson leaves out the
// lowest 30 of a unit of the race tab.
// A window in front of the camp, as the new star skill's that the camp has just unlocked, is no screen for a step into
// the camp: it keeps taking taps, and the step lights the camp's tab once it has gone.
TEST_F(GuideTest, AStepIntoTheCampWaitsForTheWindowInFrontOfIt) {
  LogIn();
  const auto camp = SUMMON_CAMP_WINDOW::Open();
  Wait("ui_summon_camp:panel.set_info.check_btn_panel.check_btn_starskill");
  const auto skill = WINDOW_BASE::Open<NEW_SKILL_WINDOW::clsNewSkillWindow>({.SkillTypeId = 51012});
  Wait("ui_hero_new_skill:panel.hint");
  Frames(10);
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::StarskillUpGrade_2);
  Frames(30);
  EXPECT_FALSE(isWaiting(*skill));
  EXPECT_FALSE(isWaiting(*camp));
  Tap("20,20");
  WaitGone("ui_hero_new_skill:");
  Frames(30);
  EXPECT_FALSE(isWaiting(*camp));
  EXPECT_TRUE(litAt(camp->GetChildByPath("panel.set_info.check_btn_panel.check_btn_starskill")->GetWorldBounds()));
}

TEST_F(GuideTest, AStepIntoASummonTabLightsTheUnitsCard) {
  LogIn();
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string rows = R"("HeroUpGrade_90": {"OperationType": 2, "JsonFilePath": "ui_summon_camp_hero",)"
                           R"( "ButtonPath": "bg.HeroInfoView.gd_1.img.btn_1101", "ArrowDirection": 1},)"
                           R"("HeroUpGrade_91": {"OperationType": 2, "JsonFilePath": "ui_summon_camp_ren",)"
                           R"( "ButtonPath": "bg.HeroInfoView.gd_2.img.btn_2110", "ArrowDirection": 1},)";
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + rows + "\n"));
  const auto window = ROLE_SUMMON_WINDOW::Open(1);
  Wait("ui_summon_camp_hero:bg.HeroInfoView.gd_1.img.btn_1101");
  Frames(30);
  const engine::Rect hero =
      window->getRolePanel(1)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_1101")->GetWorldBounds();
  const engine::Size frame = *window->GetRoleButtonSizeHero();
  ASSERT_NE(frame, (engine::Size{hero.width, hero.height}));
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed("HeroUpGrade_90"));
  EXPECT_TRUE(litAt({hero.x, hero.Top() - frame.height, frame.width, frame.height}));
  Tap(fmt::format("{},{}", hero.x + frame.width / 2, hero.Top() - frame.height / 2));
  EXPECT_FALSE(hasOverlay());
  Tap("ui_hero_role:hero_panel.btn_close");
  WaitGone("ui_hero_role:");

  Tap("ui_summon_camp_new:check_btn_panel.check_btn_ren");
  Wait("ui_summon_camp_ren:bg.HeroInfoView.gd_2.img.btn_2110");
  Frames(30);
  const engine::Rect unit =
      window->getRolePanel(2)->GetChildByPath("bg.HeroInfoView.gd_2.img.btn_2110")->GetWorldBounds();
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed("HeroUpGrade_91"));
  EXPECT_TRUE(litAt({unit.x, unit.y + 30, unit.width, unit.height - 30}));
}

// Of the race tab's units a lesson lights the medic by his own button, and every other guide lights every unit by the
// tab's first unit.
TEST_F(GuideTest, AStepIntoTheRaceTabTakesTheSizeOfTheButtonThatItsGuideMeans) {
  LogIn();
  constexpr std::string_view kMedic = "bg.HeroInfoView.gd_2.img.btn_2110";
  const std::string opening = "\n\"EventSpecific\": {\n";
  const std::string rows =
      fmt::format(R"("HeroUpGrade_92": {{"OperationType": 2, "JsonFilePath": "ui_summon_camp_ren",)"
                  R"( "ButtonPath": "{}", "ArrowDirection": 1}},)",
                  kMedic);
  const std::string table = *ReadFile(fmt::format("{}/{}.json", PackageDir(), NewbieGuideTable::kPath));
  GReimport(NewbieGuideTable::kPath, ReplaceAll(table, opening, opening + rows + "\n"));
  const auto window = ROLE_SUMMON_WINDOW::Open(2);
  Wait(fmt::format("ui_summon_camp_ren:{}", kMedic));
  Frames(30);
  engine::Node& first = *window->getRolePanel(2)->GetChildByPath("bg.HeroInfoView.gd_1.img.btn_2102");
  first.SetSize({first.GetSize().width + 20, first.GetSize().height + 40});
  const engine::Size own = window->getRolePanel(2)->GetChildByPath(kMedic)->GetSize();
  const engine::Rect medic = window->getRolePanel(2)->GetChildByPath(kMedic)->GetWorldBounds();
  ASSERT_NE(first.GetSize(), own);
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed("HeroUpGrade_92"));
  EXPECT_TRUE(litAt({medic.x, medic.Top() - own.height + 30, own.width, own.height - 30}));
  MASK_WIDGET::RemovePieces();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEPS::FindStepNamed("HeroUpGrade_92"));
  const engine::Size size = first.GetSize();
  EXPECT_TRUE(litAt({medic.x, medic.Top() - size.height, size.width, size.height}));
}

// The skill-point lesson ends with its second line, and leads on to the star-skill upgrade once the player has claimed
// the nebula's reward.
TEST_F(GuideTest, TheSkillPointLessonLeadsOnOnceTheRewardIsClaimed) {
  LogIn();
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::GetSkillPoint_1);
  Tap("640,300");
  WaitGone("ui_newbie_talk:");
  Settle();
  EXPECT_EQ(USER::GetPlayer().GetAllThreeStarIsFinished(), 1);
  HOOK::DoStep(GUIDE_STEP::StarskillUpGrade_7);
  Expect("ui_newbie_talk:talk_panel", "科技点数能让星球技能升级，回到基地试试吧。");
}

// A planet's first win begins its first lesson where the player stands once the win is over, or, for a player who owns
// what that lesson brings, the lesson after it, or reports that one done; a win whose lessons are done begins nothing.
// What each win starts is the lesson that its planet's row names.
TEST_F(GuideTest, AWinBeginsTheLessonThatItsPlanetNamesAtTheStepWhereThePlayerStands) {
  const struct {
    int progress, planet;
    std::string_view shown;       // Empty: the win shows nothing.
    int hero = 0, starSkill = 0;  // Owned before the win.
    bool done = false;            // The planet's lessons, before the win.
  } cases[] = {
      {10103, 10102, "HeroUpGrade"},   {10104, 10103, "NewJujishou"},    {10104, 10103, "ArrangeJujishou_3", 2102},
      {10105, 10104, "FifthBattle_4"}, {10106, 10105, "NewStarSkill"},   {10106, 10105, "", 0, 51012},
      {10108, 10107, "HeroUPStar"},    {10201, 10109, "GetReward"},      {10301, 10205, "ArrangeNewYiLiaoJi_10"},
      {20101, 10406, "StartHeroic_1"}, {30408, 30407, "ArrangeFuwen_3"}, {30408, 30407, "", 0, 0, true},
  };
  std::set<int> tried;
  GetServer().CreateAccount("captain", "secret");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.planet);
    tried.insert(c.planet);
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      UserSaveData& save = context.save;
      server::ReopenGuidesFrom(context, "HeroUpGrade");
      SetTracks(save, {.Normal = {.Progress = c.progress}});
      if (context.tables.Get<NewbieGuideTable>().PlanetLessons.At(c.planet).KeepsFlag) {
        save.OptionalGuideFinishedArray[c.planet] = c.done;
      }
      save.Role.erase(2102);
      save.StarSkillGrades.erase(51012);
      if (c.hero) server::GrantRole(context, c.hero);
      if (c.starSkill) save.StarSkillGrades[c.starSkill] = 1;
    });
    Relaunch(Opening::EmptyScene);
    SignIn();
    OPTIONAL_GUIDE::FightWinInOptionalGuideHandleLogicFunc(c.progress, c.planet);
    Settle();
    EXPECT_EQ(OPTIONAL_GUIDE::GetCurrentStep(), c.shown);
    const PlanetLessonsRow& row = GImport<NewbieGuideTable>().PlanetLessons.At(c.planet);
    const bool skipped = c.hero || c.starSkill;
    if (!c.shown.empty()) {
      EXPECT_EQ(GuideMainName(c.shown), row.Lessons.at(skipped ? 1 : 0));
    } else if (skipped) {
      // The lesson reported done in place of the skipped one closes the planet's flag.
      EXPECT_TRUE(USER::GetPlayer().GetOptionalGuideFinishedArray().at(c.planet));
    }
  }
  std::set<int> planets;
  for (const auto& [planet, row] : GImport<NewbieGuideTable>().PlanetLessons) planets.insert(planet);
  EXPECT_EQ(tried, planets);
}

// The server refuses a lesson that is over. Of the steps with which a win begins a lesson, one that a screen fires by
// itself (a nebula's planet, as its page opens) waits no more, or that screen would show the lesson again; the others
// wait on, for whatever fires them.
TEST_F(GuideTest, ARefusedLessonLeavesNoStepThatAScreenWouldShowAgain) {
  GetServer().CreateAccount("captain", "secret");
  GetServer().EditPlayer("captain", [](server::Context& context) {
    context.save.CurrentNewbieEvent = "";
    server::FinishEveryGuide(context);
  });
  SignIn();
  const struct {
    int progress, planet;
    GuideStepName step;
    bool waits;
  } cases[] = {
      {10105, 10104, GUIDE_STEP::FifthBattle_4, false},
      {10301, 10205, GUIDE_STEP::ArrangeNewYiLiaoJi_10, true},
      {20101, 10406, GUIDE_STEP::StartHeroic_1, true},
      {30408, 30407, GUIDE_STEP::ArrangeFuwen_3, false},
  };
  for (const auto& c : cases) {
    USER::GetPlayer().SetOptionalGuideIsFinished(c.planet, false);
    OPTIONAL_GUIDE::FightWinInOptionalGuideHandleLogicFunc(c.progress, c.planet);
    Settle();
    EXPECT_EQ(HOOK::IsStepAwaited(c.step), c.waits) << c.step.Name();
    if (c.waits) continue;
    HOOK::DoStep(c.step);
    Settle();
    EXPECT_NE(OPTIONAL_GUIDE::GetCurrentStep(), c.step.Name());
  }
}

}  // namespace
}  // namespace tormelix
