/*
 * Plays the weekly climb through the twelve constellations, from the disk that shows them to the
 * star map of one, its battles' results, its shop and the reset. LogInAt writes a climb into the
 * local server's save, Enter opens the disk, and touches lead on from there. The tests compare
 * what is drawn with the progress, buffs and coins behind it. The disk and the star map are single
 * instances, so a test fetches the star map after its window has appeared and expects null once it
 * is closed.
 */
#include "screens/zodiac/zodiac.h"

#include "base/codec.h"
#include "content/rules/zodiac.h"
#include "content/tables/zodiac_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "screens/zodiac/constellation.h"
#include "server/zodiac/climb.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using server::ZodiacClimb;

class ZodiacTest : public LoggedInTest {
 protected:
  // A player of the zodiac's level whose climb of this week stands as given.
  void LogInAt(
      ZodiacClimb climb, const std::function<void(UserSaveData&)>& prepare = [](UserSaveData&) {}) {
    // The save is prepared as part of the login, the climb afterwards, because the start of its
    // week comes from the server's own clock. Week and ReadWeek are both set to the current week,
    // so the climb counts as this week's.
    LogIn([&](UserSaveData& save) {
      save.Level = 40;
      prepare(save);
    });
    GetServer().EditPlayer("captain", [&](server::Context& context) {
      climb.Week = climb.ReadWeek = ZODIAC_RULES::WeekBegin(context.clock, context.now);
      context.save.Task[std::string(server::kZodiacTaskKey)].UserData = Encode(climb);
    });
  }

  ZODIAC::clsZodiac& Enter() {
    EnterMode(ZODIAC::LoadUI);
    return *ZODIAC::GetInstance();
  }

  // The constellation to fight is marked by an action running on its button, so any action there
  // counts as the pulse.
  static bool Pulses(const ZODIAC::clsZodiac& panel, int constellation) {
    return panel.Child(fmt::format("map.map_star_disk.btn_{}", constellation)).HasActions();
  }
  // A defeated constellation has one fire under its effect node and the others none, so the count
  // also shows a fire drawn twice.
  static size_t Fires(const ZODIAC::clsZodiac& panel, int constellation) {
    return panel.Child(fmt::format("map.map_star_disk.effect_{}", constellation)).GetChildren().size();
  }
  static engine::Node& Pointer(const ZODIAC::clsZodiac& panel) {
    return panel.Child<engine::Node>("map.map_star_disk.pointer");
  }

  static int StarNumber(int constellation) { return GetTables().Get<ZodiacTable>().StarNumberOf(constellation); }
};

TEST_F(ZodiacTest, TheDiskPointsAtTheConstellationToFightAndOnlyItOpens) {
  LogInAt({.Constellation = 4, .StarProgress = 2});
  ZODIAC::clsZodiac& panel = Enter();
  EXPECT_TRUE(IsShown("ui_zodiac_main_panel:map.map_star_disk.pointer"));
  // The pointer turns 30 degrees for each constellation and stands at 0 for the second: (4 - 2) *
  // 30 = 60. The sixth, in a later test, gives 120.
  EXPECT_DOUBLE_EQ(Pointer(panel).GetRotation(), 60);
  EXPECT_TRUE(Pulses(panel, 4));
  EXPECT_FALSE(Pulses(panel, 5));
  EXPECT_EQ(Fires(panel, 3), 1u) << "defeated";
  EXPECT_EQ(Fires(panel, 4), 0u);
  Expect("ui_zodiac_main_panel:panel.btn_restart.text_times", "(1)");

  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_5");
  Expect(kTip, "您还不能挑战这个星座！");
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Expect(kTip, "您已击败这个星座！");
  Tap("ui_zodiac_main_panel:panel.btn_restart");
  Frames(2);
  EXPECT_FALSE(IsShown("ui_zodiac_restart_msg:")) << "below the VIP level of resets";

  Tap("ui_zodiac_main_panel:btn_close");
  EXPECT_EQ(ZODIAC::GetInstance(), nullptr);
}

// Each name stands off the ring, clear of its own constellation's disk and of its neighbours'.
TEST_F(ZodiacTest, EveryConstellationsNameStandsClearOfTheDisks) {
  // Constellation 13 is one past the last, so the climb is finished and all twelve names are
  // measured on that disk.
  LogInAt({.Constellation = 13});
  ZODIAC::clsZodiac& panel = Enter();
  for (int named = 1; named <= 12; ++named) {
    const engine::Rect name = panel.Child(fmt::format("map.map_star_disk.btn_{}.name", named)).GetWorldBounds();
    for (int sign = 1; sign <= 12; ++sign) {
      const engine::Rect icon = panel.Child(fmt::format("map.map_star_disk.btn_{}", sign)).GetWorldBounds();
      // The disk drawn in the icon is a little smaller than its picture.
      const double radius = icon.width * 0.45;
      const engine::Vec2 centre = icon.Center();
      // Clamping the disk's centre to the name's rectangle gives the point of the name closest to
      // it. If the centre lies inside the rectangle, that point is the centre itself, the distance
      // is 0 and the check fails.
      const engine::Vec2 nearest{std::clamp(centre.x, name.x, name.Right()), std::clamp(centre.y, name.y, name.Top())};
      EXPECT_GT((nearest - centre).Length(), radius) << "the name of " << named << " over the disk of " << sign;
    }
  }
}

TEST_F(ZodiacTest, AClearedConstellationIsTheNextOnesStartOnlyOnTheFirstLook) {
  // All stars of the fifth are cleared. On entering, this reads as the first star of the sixth, so
  // the progress is {6, 1}.
  LogInAt({.Constellation = 5, .StarProgress = StarNumber(5)});
  ZODIAC::clsZodiac& panel = Enter();
  EXPECT_EQ(panel.GetProgress(), (ZODIAC_RULES::Progress{6, 1}));
  EXPECT_TRUE(Pulses(panel, 6));
  EXPECT_DOUBLE_EQ(Pointer(panel).GetRotation(), 120);

  // The same standing given by a resync stays at the finished fifth: it burns, the sixth does not
  // pulse yet and the pointer is hidden. The 7 is the score shown on the panel.
  panel.Resync({.constellationID = 5, .starProgress = StarNumber(5)}, 7);
  EXPECT_FALSE(Pulses(panel, 6));
  EXPECT_EQ(Fires(panel, 5), 1u);
  EXPECT_EQ(Fires(panel, 6), 0u);
  EXPECT_FALSE(Pointer(panel).IsVisible());
  Expect("ui_zodiac_main_panel:panel.text_integral_number", "7");
}

TEST_F(ZodiacTest, AMasteredStarIsSkippedAndTheClimbMovesOnUnderItsBuffs) {
  // Star 101 has the full 9 and can be skipped, while 102 with its 8 cannot, so one climb shows
  // both answers of the skip button.
  LogInAt({.Constellation = 1, .Buffs = {70001, 70003}}, [](UserSaveData& save) {
    save.PlanetArray.zodiac[1][101] = 9;
    save.PlanetArray.zodiac[1][102] = 8;
  });
  Enter();
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_fight");
  const auto screen = ZODIAC::GetConstellationInstance();
  ASSERT_TRUE(screen);
  Expect("ui_zodiac_star:panel.title", "白羊座第1星");
  // The enemy's formation reads as in every other enemy window: ground on the left, air on the right.
  EXPECT_LT(screen->Child("panel.battle_array.lu").GetWorldBounds().Center().x,
            screen->Child("panel.battle_array.kong").GetWorldBounds().Center().x);
  Expect("ui_zodiac_star:panel.battle_array.lu_name", "陆地");
  EXPECT_FALSE(screen->Child("panel.btn_pass").IsDimmed());
  EXPECT_EQ(screen->GetBuffs().GetSkillExtMap().size(), 2u);

  // Held, the buff button shows the sum of the kind, once the scene has faded in.
  Frames(40);
  const engine::Vec2 buff = screen->Child("panel.btn_buff").GetWorldBounds().Center();
  GetDirector().GetInput().TouchBegan(buff);
  Frames(2);
  Expect("ui_buff_info_tips:bg.buff_info", "全体攻击提升20%");
  Shot("zodiac_buff_tip.png");
  GetDirector().GetInput().TouchEnded(buff);
  Frames(2);
  EXPECT_FALSE(IsShown("ui_buff_info_tips:"));

  Tap("ui_zodiac_star:panel.btn_pass");
  Wait("ui_fight_results_win:win_panel.reward_panel.btn_close");
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_close");
  WaitGone("ui_fight_results_win:");
  // The screen's progress is the star to fight next, so passing star 1 makes it 2.
  EXPECT_EQ(screen->GetStarProgress(), 2);
  Expect("ui_zodiac_star:panel.title", "白羊座第2星");
  EXPECT_TRUE(screen->Child("panel.btn_pass").IsDimmed()) << "an 8 is no mastery";
  Tap("ui_zodiac_star:panel.btn_pass");
  Expect(kTip, "尚未达到9星评分，您还不能跳过本关卡！");

  Tap("ui_zodiac_star:btn_close");
  Wait("ui_zodiac_main_panel:btn_close");
  EXPECT_EQ(ZODIAC::GetConstellationInstance(), nullptr);
}

// The rings round the current and the cleared stars spread over the score badges under them, so they are drawn
// beneath every badge: each score stays readable.
TEST_F(ZodiacTest, TheStarsRingsLieUnderTheScores) {
  // One scored star is enough here: the map then has a cleared star and a current one, each with
  // its ring.
  LogInAt({.Constellation = 1}, [](UserSaveData& save) { save.PlanetArray.zodiac[1][101] = 6; });
  Enter();
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_fight");
  const engine::Node& map = ZODIAC::GetConstellationInstance()->Child("panel.map");
  std::vector<int> rings, badges;
  for (const engine::NodePtr& child : map.GetChildren()) {
    // A ring is a skeleton placed on the map itself or one level down inside another node, so both
    // places are searched.
    const auto ring = [](const engine::NodePtr& node) { return dynamic_cast<const engine::Skeleton*>(node.get()); };
    if (ring(child) || std::ranges::any_of(child->GetChildren(), ring)) rings.push_back(child->GetZOrder());
    if (child->FindChild("bg_panel")) badges.push_back(child->GetZOrder());
  }
  // Neither list may be empty, since the largest or smallest of an empty range is undefined. The
  // number of badges must also match the stars, or a missing badge would go unnoticed.
  ASSERT_FALSE(rings.empty());
  ASSERT_EQ(badges.size(), static_cast<size_t>(StarNumber(1)));
  // The highest ring is compared with the lowest badge, which settles the order for each pair of
  // them at once.
  EXPECT_LT(std::ranges::max(rings), std::ranges::min(badges));
}

TEST_F(ZodiacTest, AConstellationsLastStarOpensTheShopWhoseGoodsAreBuffs) {
  // StarProgress in the climb counts the cleared stars, so one less than the number of stars
  // leaves just the last to pass. Its saved 9 lets the test skip it without a battle.
  LogInAt({.Constellation = 1, .StarProgress = StarNumber(1) - 1}, [](UserSaveData& save) {
    save.PlanetArray.zodiac[1][ZodiacStarUid(1, StarNumber(1))] = 9;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_XINGSHI] = 500;
  });
  Enter();
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_fight");
  const auto screen = ZODIAC::GetConstellationInstance();
  EXPECT_FALSE(IsShown("ui_zodiac_star:panel.btn_buff")) << "nothing bought yet";
  Tap("ui_zodiac_star:panel.btn_pass");
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_close");
  Wait("ui_sell_shop:panel.text_score");
  // By the time the shop shows, the star map behind it has already moved to the next
  // constellation's first star.
  EXPECT_EQ(screen->GetConstellationId(), 2);
  EXPECT_EQ(screen->GetStarProgress(), 1);
  Expect("ui_zodiac_star:panel.title", "金牛座第1星");
  EXPECT_FALSE(IsShown("ui_sell_shop:panel.btn_refresh"));
  // The coins are read from the player after the star is passed, not assumed to be the 500 of the
  // save, so the check holds whatever the star paid out.
  const int64_t coins = USER::GetPlayer().GetResourceByType(ResourceType::mRESOURCE_TYPE_XINGSHI);
  Expect("ui_sell_shop:panel.text_score", std::to_string(coins));
  Frames(20);
  Shot("zodiac_shop.png");

  Tap("ui_sell_items_buy@1:btn_buy");
  Wait("ui_zodiac_buff_info:bg_panel.btn_check");
  Shot("zodiac_buff_info.png");
  Tap("ui_zodiac_buff_info:bg_panel.btn_check");
  WaitGone("ui_zodiac_buff_info:");
  EXPECT_EQ(screen->GetBuffs().GetSkillExtMap().size(), 1u) << "bought once the server has sold it";
  // The shown count went down by the price, as the player's coins did.
  Expect("ui_sell_shop:panel.text_score",
         std::to_string(USER::GetPlayer().GetResourceByType(ResourceType::mRESOURCE_TYPE_XINGSHI)));
  // The buff button was hidden at first and must appear on the star map now that a buff has been
  // bought.
  Tap("ui_sell_shop:btn_close");
  WaitGone("ui_sell_shop:");
  EXPECT_TRUE(IsShown("ui_zodiac_star:panel.btn_buff"));
}

// Counts the node itself and everything below it, so a leaf gives 1 and a parent with two leaves
// gives 3.
size_t NodesUnder(const engine::Node& node) {
  size_t count = 1;
  for (const auto& child : node.GetChildren()) count += NodesUnder(*child);
  return count;
}

// The star map rebuilt for the next constellation holds what the same map holds when it is opened afresh: nothing of
// the last constellation stays on it.
TEST_F(ZodiacTest, TheMapRebuiltForTheNextConstellationIsTheMapOpenedAfresh) {
  LogInAt({.Constellation = 1, .StarProgress = StarNumber(1) - 1}, [](UserSaveData& save) {
    for (int star = 1; star <= StarNumber(1); ++star) save.PlanetArray.zodiac[1][ZodiacStarUid(1, star)] = 9;
  });
  Enter();
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_1");
  Wait("ui_zodiac_star:panel.btn_pass");
  Tap("ui_zodiac_star:panel.btn_pass");
  Tap("ui_fight_results_win:win_panel.reward_panel.btn_close");
  Tap("ui_sell_shop:btn_close");
  WaitGone("ui_sell_shop:");
  Expect("ui_zodiac_star:panel.title", "金牛座第1星");
  // The count is taken as a number before the window closes, because the star map it was taken
  // from does not outlive the close.
  const size_t rebuilt = NodesUnder(ZODIAC::GetConstellationInstance()->GetCProto());

  Tap("ui_zodiac_star:btn_close");
  WaitGone("ui_zodiac_star:");
  Frames(4 * 60);  // The pointer turns to the next constellation.
  Tap("ui_zodiac_main_panel:map.map_star_disk.btn_2");
  Expect("ui_zodiac_star:panel.title", "金牛座第1星");
  EXPECT_EQ(rebuilt, NodesUnder(ZODIAC::GetConstellationInstance()->GetCProto()));
}

// Follows a single reset from offer to limit. At VIP level 4 one is allowed, so the window goes
// from 0/1 to 1/1 while the button on the disk goes down to (0).
TEST_F(ZodiacTest, AResetAtTheStartAsksFirstAndTheLastOneIsRefused) {
  LogInAt({}, [](UserSaveData& save) {
    save.VipLevel = 4;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000;
  });
  Enter();
  Tap("ui_zodiac_main_panel:panel.btn_restart");
  Expect("ui_zodiac_restart_msg:bg_panel.text_times", "0/1");
  Tap("ui_zodiac_restart_msg:bg_panel.btn_ok");
  // With nothing climbed yet, the reset asks once more in a message box, and it goes through when
  // that is confirmed.
  Wait("ui_msg_box_modal:");
  Tap("ui_msg_box_modal:bg.btn2_bg.btn_ok");
  Expect("ui_zodiac_main_panel:panel.btn_restart.text_times", "(0)");

  Tap("ui_zodiac_main_panel:panel.btn_restart");
  Expect("ui_zodiac_restart_msg:bg_panel.text_times", "1/1");
  // The window still opens with no resets left; the refusal comes as a tip when its button is
  // tapped.
  Tap("ui_zodiac_restart_msg:bg_panel.btn_ok");
  Expect(kTip, "已达到刷新次数上限！");
}

}  // namespace
}  // namespace tormelix
