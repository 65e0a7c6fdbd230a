/*
 * Serves guide messages to a player and checks which event or lesson the save names next. Three
 * kinds are covered: the forced guide of a new player, the optional lessons tied to planets, and
 * the guides that open at a level. Their state lies in the save, as the name of what is running
 * plus flags or maps of what has ended, so the order in which starts and finishes are served
 * decides each result.
 */
#include "content/messages/chart_task.h"
#include "content/messages/level_guide.h"
#include "content/messages/newbie.h"
#include "content/messages/optional_guide.h"
#include "content/rules/campaign.h"

#include "handler_test.h"

namespace tormelix::server {
namespace {

using msg::level_guide::FinishedLevelGuide;
using msg::level_guide::StartLevelGuide;
using msg::newbie::FinishedSpecificEvent;
using msg::optional_guide::FinishedOptionalGuide;
using msg::optional_guide::StartOptionalGuide;

class GuideTest : public HandlerTest {
 protected:
  GuideTest() {
    // The save is replaced as a whole before StartNewPlayer fills it, so nothing of an earlier
    // start can show up in the checks.
    player.save = {.Id = 7, .OpenId = "guided"};
    player.ledgers = {};  // Those of the finished start that every handler test makes.

    StartNewPlayer(player, FirstGuide::Forced);
  }

  // Moves the normal track without a battle, and writes the other tracks back as they were. No win
  // is served, so a test that needs a planet's flag open sets it to false by hand.
  void standAt(int progress) {
    ChartTracks tracks = player.save.Chart();
    tracks.Normal.Progress = progress;
    player.save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);
  }
};

TEST_F(GuideTest, ABrandNewPlayerStartsTheForcedGuideWithItsFirstBattle) {
  const UserSaveData& save = player.save;
  EXPECT_EQ(save.CurrentNewbieEvent, "FirstBattle");
  EXPECT_EQ(save.OptionalGuideEventName, "");
  EXPECT_EQ(save.LevelGuideEventName, "");
  // The three IsFinished fields are optional ints, which count as true here once they hold any
  // value, even 0. The check therefore wants them unset, not merely zero.
  EXPECT_FALSE(save.ChangeNameTimes || save.LevelOneToLevelTwoGuideIsFinished || save.AllThreeStarIsFinished ||
               save.RoleEvolveIsFinished);
  EXPECT_EQ(save.Chart().Normal.Progress, 10101);
  EXPECT_TRUE(save.Role.contains(1101));  // Whose manual skill 11012 the later battles prompt.
  EXPECT_FALSE(save.Role.contains(2102));
  EXPECT_FALSE(save.StarSkillGrades.contains(51012));

  // A second context shows the contrast: without FirstGuide::Forced the guide counts as done, with
  // an empty event name and the evolve flag at 1.
  Context finished{.tables = tables, .clock = clock, .random = random};
  StartNewPlayer(finished);
  EXPECT_EQ(finished.save.CurrentNewbieEvent, "");
  EXPECT_EQ(finished.save.RoleEvolveIsFinished, 1);
}

TEST_F(GuideTest, TheForcedGuideMovesOnlyPastItsCurrentEventOrALaterOne) {
  const auto report = [&](const char* event) { return Serve(FinishedSpecificEvent{event}).ok; };
  EXPECT_TRUE(report("FirstBattle"));
  EXPECT_EQ(player.save.CurrentNewbieEvent, "Rename");
  EXPECT_FALSE(report("FirstBattle"));  // Done already.
  // This name belongs to an optional lesson, and the forced guide does not move for it.
  EXPECT_FALSE(report("HeroUpGrade"));
  EXPECT_EQ(player.save.CurrentNewbieEvent, "Rename");
  EXPECT_TRUE(report("LotteryGold"));  // A later one passes those before it.
  EXPECT_EQ(player.save.CurrentNewbieEvent, "LotteryMoney");
  // Rename was never reported itself; the report of LotteryGold marked it on the way past.
  EXPECT_TRUE(player.save.NewbieEventList.at("Rename"));
  EXPECT_FALSE(report("Rename"));  // A rename from the profile must not restart the lottery lesson.
  EXPECT_EQ(player.save.CurrentNewbieEvent, "LotteryMoney");
  EXPECT_TRUE(report("ThirdBattle"));
  // An empty name means that the guide has ended, unlike the unset one below, which means that its
  // state is unknown.
  EXPECT_EQ(player.save.CurrentNewbieEvent, "");
  EXPECT_FALSE(report("ThirdBattle"));

  player.save.CurrentNewbieEvent.reset();  // Unknown, as for an old save: nothing moves.
  EXPECT_FALSE(report("FirstBattle"));
  EXPECT_FALSE(player.save.CurrentNewbieEvent);
}

TEST_F(GuideTest, ALessonStartsUntilItIsFinishedAndAPlanetsLessonsEndOnlyOnceItIsWon) {
  EXPECT_FALSE(Serve(StartOptionalGuide{"StartTianTi"}).ok);  // A level guide, not a lesson.
  EXPECT_TRUE(Serve(StartOptionalGuide{"ArrangeFuwen"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "ArrangeFuwen");

  standAt(30104);  // The formation of another planet reports the lesson too.
  EXPECT_FALSE(Serve(FinishedOptionalGuide{"ArrangeFuwen"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "ArrangeFuwen");
  EXPECT_TRUE(Serve(StartOptionalGuide{"ArrangeFuwen"}).ok);

  // The lesson's flag is 30407. At 30104 that planet still lay ahead, so the end was refused;
  // 30408 is past it, and the same report now counts.
  standAt(30408);
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"ArrangeFuwen"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "");
  EXPECT_TRUE(player.save.OptionalGuideFinishedArray.at(30407));
  EXPECT_FALSE(Serve(StartOptionalGuide{"ArrangeFuwen"}).ok);

  // The first of a planet's two lessons leaves its flag open; the last closes it.
  standAt(10104);
  // Opened by hand, as standAt plays no battle that would do it.
  player.save.OptionalGuideFinishedArray[10103] = false;
  EXPECT_TRUE(Serve(StartOptionalGuide{"NewJujishou"}).ok);
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"NewJujishou"}).ok);
  EXPECT_FALSE(player.save.OptionalGuideFinishedArray.at(10103));
  // Refused although the planet's flag is still false, so the flag alone does not decide whether a
  // lesson may start.
  EXPECT_FALSE(Serve(StartOptionalGuide{"NewJujishou"}).ok);
  EXPECT_TRUE(Serve(StartOptionalGuide{"ArrangeJujishou"}).ok);
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"ArrangeJujishou"}).ok);
  EXPECT_TRUE(player.save.OptionalGuideFinishedArray.at(10103));
}

TEST_F(GuideTest, TheEndOfALessonThatLeadsOnRecordsThePlayerInTheNextOne) {
  struct Chain {
    int progress;
    const char* first;
    const char* next;
  };
  // Each row gives the progress to stand at, the lesson to finish, and the one whose name the save
  // must then hold.
  for (const auto& [progress, first, next] :
       {Chain{10103, "HeroUpGrade", "HeroSkillUp"}, Chain{10104, "NewJujishou", "ArrangeJujishou"},
        Chain{10106, "NewStarSkill", "SetStarSkill"}}) {
    standAt(progress);
    // Opens the flag of the planet behind the player: 10103 at progress 10104, and 10105 at 10106.
    // HeroUpGrade takes the second branch too, but its own end is kept in a separate field.
    player.save.OptionalGuideFinishedArray[progress == 10104 ? 10103 : 10105] = false;
    ASSERT_TRUE(Serve(StartOptionalGuide{first}).ok) << first;
    EXPECT_TRUE(Serve(FinishedOptionalGuide{first}).ok) << first;
    EXPECT_EQ(player.save.OptionalGuideEventName, next) << first;
    EXPECT_FALSE(Serve(StartOptionalGuide{first}).ok) << first;  // What a login after a relaunch asks for is the next.
    EXPECT_TRUE(Serve(StartOptionalGuide{next}).ok) << first;
    EXPECT_TRUE(Serve(FinishedOptionalGuide{next}).ok) << first;
    EXPECT_EQ(player.save.OptionalGuideEventName, "") << first;
  }
  // Reported again, or while another lesson runs, the end records nothing; nor does it lead into a finished lesson.
  EXPECT_TRUE(Serve(StartOptionalGuide{"HeroUPStar"}).ok);
  // The report is accepted, yet it must not replace HeroUPStar with ArrangeJujishou.
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"NewJujishou"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "HeroUPStar");
  // Set directly because a start of HeroUpGrade is refused by now. HeroSkillUp has been through
  // its round in the loop, so this end leaves the name empty instead of leading there again.
  player.save.OptionalGuideEventName = "HeroUpGrade";
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"HeroUpGrade"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "");
}

TEST_F(GuideTest, ThreeLessonsKeepTheirEndInFlagsOfTheirOwn) {
  // Pointers to members let one loop check three different fields of the save.
  const std::pair<const char*, std::optional<int> UserSaveData::*> kFlags[] = {
      {"HeroUpGrade", &UserSaveData::LevelOneToLevelTwoGuideIsFinished},
      {"GetSkillPoint", &UserSaveData::AllThreeStarIsFinished},
      {"HeroEvolve", &UserSaveData::RoleEvolveIsFinished}};
  for (const auto& [lesson, flag] : kFlags) {
    EXPECT_TRUE(Serve(StartOptionalGuide{lesson}).ok) << lesson;
    EXPECT_TRUE(Serve(FinishedOptionalGuide{lesson}).ok) << lesson;
    // An unset optional does not equal 1, so this also proves that the end wrote the field.
    EXPECT_EQ(player.save.*flag, 1) << lesson;
    EXPECT_FALSE(Serve(StartOptionalGuide{lesson}).ok) << lesson;
  }
  // Another lesson ends without a flag, and another one's report leaves the one in progress.
  EXPECT_TRUE(Serve(StartOptionalGuide{"HeroSkillUp"}).ok);
  EXPECT_TRUE(Serve(FinishedOptionalGuide{"FourthBattle"}).ok);
  EXPECT_EQ(player.save.OptionalGuideEventName, "HeroSkillUp");
  EXPECT_FALSE(Serve(StartOptionalGuide{"FourthBattle"}).ok);
  // A known lesson that is not running may be reported, as FourthBattle was above; an unknown name
  // is refused.
  EXPECT_FALSE(Serve(FinishedOptionalGuide{"Nothing"}).ok);
}

TEST_F(GuideTest, AFirstWinOfALessonsPlanetMarksItDue) {
  player.save.Level = 10;
  using namespace msg::chart_task;
  // Played in order from 10101, where a new player stands. The second 10103 is a replay, which
  // must still be won but add nothing.
  for (const int planet : {10101, 10102, 10103, 10103}) {
    Serve(SendFightStart{ChartTag::TAG_NORMAL, planet});
    ASSERT_TRUE(Serve(SendFightResult{ChartTag::TAG_NORMAL, planet, true, {1101}}).win) << planet;
  }
  // Comparing the whole map shows that 10101 and 10102 leave no entry. False means due and not yet
  // finished; true means finished.
  EXPECT_EQ(player.save.OptionalGuideFinishedArray, (std::map<int, bool>{{10103, false}}));
  player.save.OptionalGuideFinishedArray[10103] = true;  // A replay does not open the lessons again.
  Serve(SendFightStart{ChartTag::TAG_NORMAL, 10103});
  Serve(SendFightResult{ChartTag::TAG_NORMAL, 10103, true, {1101}});
  EXPECT_TRUE(player.save.OptionalGuideFinishedArray.at(10103));
}

TEST_F(GuideTest, ALevelGuideStartsAtItsLevelUntilFinished) {
  player.save.Level = 9;
  EXPECT_FALSE(Serve(StartLevelGuide{"StartTianTi"}).ok);
  player.save.Level = 12;
  EXPECT_FALSE(Serve(StartLevelGuide{"HeroUpGrade"}).ok);
  EXPECT_FALSE(Serve(StartLevelGuide{"StartShiLian"}).ok);
  EXPECT_TRUE(Serve(StartLevelGuide{"StartTianTi"}).ok);
  EXPECT_EQ(player.save.LevelGuideEventName, "StartTianTi");
  EXPECT_TRUE(Serve(FinishedLevelGuide{"StartTianTi"}).ok);
  EXPECT_EQ(player.save.LevelGuideEventName, "");
  // The guide is recorded under 10, not under the player's level of 12.
  EXPECT_EQ(player.save.LevelGuideArray, (std::map<int, bool>{{10, true}}));
  // Once finished, a guide cannot start again, but a second finish is still accepted, whereas the
  // forced guide refuses a repeated report.
  EXPECT_FALSE(Serve(StartLevelGuide{"StartTianTi"}).ok);
  EXPECT_TRUE(Serve(FinishedLevelGuide{"StartTianTi"}).ok);  // Repeats change nothing.
  EXPECT_EQ(player.save.LevelGuideArray, (std::map<int, bool>{{10, true}}));
}

}  // namespace
}  // namespace tormelix::server
