// The guide's dialogue, and which engine its close moves on.
#include "screens/guide/guide_test.h"

namespace tormelix {
namespace {

// Any dialogue's close fires every engine's hook; each moves only when the dialogue was its own step.
TEST_F(GuideTest, ADialogueMovesOnlyTheEngineThatShowedIt) {
  LogIn();
  LEVEL_GUIDE::eventProgressDisplay(GUIDE_STEP::StartTianTi);
  OPTIONAL_GUIDE::eventProgressDisplay(GUIDE_STEP::HeroUpGrade);  // Its dialogue opens over the other.
  Tap("640,300");
  Settle();
  EXPECT_EQ(OPTIONAL_GUIDE::GetCurrentStep(), "HeroUpGrade_1");
  EXPECT_EQ(LEVEL_GUIDE::GetCurrentStep(), "StartTianTi");
  EXPECT_TRUE(IsShown("ui_newbie_talk:talk_panel"));
}

// A dialogue's guider stands on the side that its step's number gives: 1 the left, 2 the right, and no side for
// another.
TEST_F(GuideTest, ADialogueStandsOnTheSideThatItsStepNumbers) {
  LogIn();
  const std::pair<int, std::optional<std::string_view>> cases[] = {{1, "left"}, {2, "right"}, {0, std::nullopt}};
  for (const auto& [npcLR, side] : cases) {
    const auto window = NEWBIE_TALK_WINDOW::Open("指挥官，舰队还没有自己的名字呢。",
                                                 NEWBIE_TALK_WINDOW::SideOfNpcLR(npcLR), 2, std::nullopt);
    Settle();
    for (const std::string_view each : {"left", "right"}) {
      for (const std::string_view part : {"model", "text"}) {
        EXPECT_EQ(IsShown(fmt::format("ui_newbie_talk:talk_panel.info_bg.{}_{}", part, each)), side == each)
            << npcLR << " " << part << "_" << each;
      }
    }
    window->Close();
    Settle();
  }
}

// The ladder's line waits for the turn to the player's rank, and then closes as any other; it waits no longer on a turn
// that will not come: the ladder left before it ends, or a turn that never starts.
TEST_F(GuideTest, TheLaddersLineTakesTapsOnceItsTurnHasEndedOrCannotEnd) {
  enum class Ladder { Turns, LeftMidTurn, NeverTurns };
  LogIn([](UserSaveData& save) { save.Level = 10; });
  for (const Ladder ladder : {Ladder::Turns, Ladder::LeftMidTurn, Ladder::NeverTurns}) {
    const auto scene = New<SCENE::clsScene>();
    SCENE::ReplaceScene(*scene);
    const auto window = TIAN_TI_WINDOW::Create(*scene);
    window->LoadData();
    Frames(TIAN_TI_WINDOW::PLANET_COUNT / TIAN_TI_WINDOW::kPlanetsAFrame + 2);
    NEWBIE_TALK_WINDOW::Open("每次挑战排名比你高的对手", NEWBIE_TALK_WINDOW::DIRECTION_LEFT, 2,
                             GUIDE_STEPS::FindStep(GUIDE_STEP::StartTianTi_3));
    if (ladder != Ladder::NeverTurns) window->PlayEnterAnimate(0.2, 0.5);
    Frames(10);
    Tap("640,300");
    Settle();
    EXPECT_TRUE(IsShown("ui_newbie_talk:talk_panel")) << static_cast<int>(ladder);
    if (ladder == Ladder::LeftMidTurn) window->Release();
    Frames(ladder == Ladder::NeverTurns ? 200 : 60);
    Tap("640,300");
    Settle();
    EXPECT_FALSE(IsShown("ui_newbie_talk:talk_panel")) << static_cast<int>(ladder);
  }
}

}  // namespace
}  // namespace tormelix
