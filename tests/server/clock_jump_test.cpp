// The wall clock may be set wrong and put right again: the player is paid for a span of time once, and a day begins
// only once.
#include <functional>
#include <span>

#include "content/messages/colony.h"
#include "content/messages/lost_ruins.h"
#include "content/messages/shop.h"
#include "content/messages/user.h"
#include "content/messages/user_skillpoint.h"
#include "content/rules/player_stock.h"
#include "content/tables/colony_defender_table.h"
#include "content/tables/user_table.h"
#include "server/handler_test.h"
#include "server/player/post.h"

namespace tormelix::server {
namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kJumps[] = {kHour, kSecondsPerDay};

class ClockJumpTest : public HandlerTest {
 protected:
  // What a request at that instant does first.
  void VisitAt(int64_t at) {
    Context request = contextAt(at);
    CatchUp(request);
    keep(request);
  }

  void LogInAt(int64_t at) {
    Context request = contextAt(at);
    CatchUp(request);
    OnLogin(request);
    keep(request);
  }

  int EnergyPerHour() const {
    const RegenerationRate rate = tables.Get<UserTable>().EnergyRate();
    return static_cast<int>(kHour / rate.seconds * rate.amount);
  }

  // What visits at those instants pay in all; the player is left as it was, and each count draws the same numbers.
  int64_t PaidOver(std::span<const int64_t> visits, const std::function<int64_t(int64_t at)>& visit) {
    const UserSaveData save = player.save;
    const Value ledgers = player.ledgers;
    random = Random{1};
    int64_t paid = 0;
    for (const int64_t at : visits) paid += visit(at);
    player.save = save;
    player.ledgers = ledgers;
    return paid;
  }

  // A quarter to midnight, so that an hour forward is another day.
  const int64_t evening = clock.DayBegin(clock.Seconds()) + kSecondsPerDay - 15 * 60;

  Context contextAt(int64_t at) {
    return {
        .save = player.save, .tables = tables, .clock = clock, .now = at, .random = random, .ledgers = player.ledgers};
  }
  void keep(Context& request) {
    player.save = std::move(request.save);
    player.ledgers = std::move(request.ledgers);
  }
};

// Across midnight and back, again and again: one day of the login run, and the daily tasks start over once.
TEST_F(ClockJumpTest, OnlyALaterCalendarDayIsANewDay) {
  for (const int64_t jump : kJumps) {
    const int64_t base = evening + (jump == kHour ? 0 : 10 * kSecondsPerDay);
    VisitAt(base);
    const size_t run = player.save.ContinueLoginTimeRecord.size();
    player.save.DailyTaskOfType1Num["BlackHoleTimes"] = 2;
    VisitAt(base + jump);
    EXPECT_EQ(player.save.DailyTaskOfType1Num.at("BlackHoleTimes"), 0) << jump;
    player.save.DailyTaskOfType1Num["BlackHoleTimes"] = 1;
    const CalendarDay later = player.save.YearMonthDay;
    for (int back = 0; back < 4; ++back) {
      VisitAt(base);
      VisitAt(base + jump);
    }
    // The clock catches up with the day that the jump showed, and runs on into it.
    VisitAt(base + 30 * 60);
    VisitAt(base + jump + 10 * 60);
    EXPECT_EQ(player.save.ContinueLoginTimeRecord.size(), run + 1) << jump;
    EXPECT_EQ(player.save.DailyTaskOfType1Num.at("BlackHoleTimes"), 1) << jump;
    EXPECT_EQ(player.save.YearMonthDay, later) << jump;

    VisitAt(clock.DayBegin(base + jump) + kSecondsPerDay);
    EXPECT_EQ(player.save.ContinueLoginTimeRecord.size(), run + 2) << "the day after " << jump;
  }
}

// Energy that the clock ran ahead for comes again only once the clock has passed that time.
TEST_F(ClockJumpTest, EnergyIsPaidOnceForASpanThatTheClockRanTwice) {
  VisitAt(evening);
  player.save.Energy = 0;
  VisitAt(evening + kHour);
  VisitAt(evening);
  VisitAt(evening + 2 * kHour);
  EXPECT_EQ(player.save.Energy, 2 * EnergyPerHour()) << "an hour forward, put right, and two hours in all";

  for (const int64_t jump : kJumps) {
    const int64_t base = evening + 10 * kSecondsPerDay;
    player.save.EnergyTime = base;
    VisitAt(base + jump);
    player.save.Energy = 0;  // Spent in the hour or the day that was not.
    VisitAt(base);
    EXPECT_EQ(player.save.Energy, 0) << jump;
    VisitAt(base + jump);
    EXPECT_EQ(player.save.Energy, 0) << jump;
    VisitAt(base + jump + kHour);
    EXPECT_EQ(player.save.Energy, EnergyPerHour()) << jump;
  }
}

TEST_F(ClockJumpTest, SkillPointsArePaidOnceForASpanThatTheClockRanTwice) {
  using msg::user_skillpoint::SkillPointAdd;
  for (const int64_t jump : kJumps) {
    player.save.SkillPoint = 0;
    player.save.SkillPointTime = evening;
    ServeOn(evening + jump, SkillPointAdd{});
    player.save.SkillPoint = 0;
    EXPECT_FALSE(ServeOn(evening, SkillPointAdd{}).changed) << jump;
    EXPECT_FALSE(ServeOn(evening + jump, SkillPointAdd{}).changed) << jump;
    EXPECT_TRUE(ServeOn(evening + jump + 5 * 60, SkillPointAdd{}).changed) << jump;
    EXPECT_EQ(player.save.SkillPoint, 1) << jump;
  }
}

// Online time is counted up to the latest instant that the server has seen, and on from there.
TEST_F(ClockJumpTest, OnlineTimeCountsASpanOnce) {
  for (const int64_t jump : kJumps) {
    const int64_t base = evening + (jump == kHour ? 0 : 10 * kSecondsPerDay);
    LogInAt(base);
    const int64_t before = player.save.SecondsOnline(base);
    VisitAt(base + jump);
    LogInAt(base + 5 * 60);
    EXPECT_EQ(player.save.SecondsOnline(base + jump), before + jump) << jump;
    EXPECT_EQ(player.save.SecondsOnline(base + jump + 60), before + jump + 60) << jump;
  }
}

// A day's purchases go on counting while the clock stands before the day of the last one.
TEST_F(ClockJumpTest, ADaysPurchasesAreCountedOnceAcrossAJumpBack) {
  using msg::user::BuyEnergy;
  player.save.VipLevel = 15;
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 1000000;
  for (const int64_t jump : kJumps) {
    const int64_t noon = clock.DayBegin(evening) + (jump == kHour ? 2 : 10) * kSecondsPerDay + 12 * kHour;
    ServeOn(noon, BuyEnergy{});
    ServeOn(noon + jump, BuyEnergy{});
    const int counted = player.save.EnergyBuyCnt;
    ServeOn(noon, BuyEnergy{});
    ServeOn(noon + jump + 60, BuyEnergy{});
    EXPECT_EQ(player.save.EnergyBuyCnt, counted + 2) << jump;
  }
}

// A clock that jumps an hour or a day ahead, is put back and runs on pays what a clock that never jumped pays for the
// same span: the shop restocks, the lost ruins deal a day's run, and the colony's planets make gas, each once.
TEST_F(ClockJumpTest, ShopsRuinsAndColoniesPayWhatAClockThatNeverJumpedPays) {
  player.save.Level = 40;
  const int planet = tables.Get<ColonyDefenderTable>().Planet.begin()->first;
  const auto changed = [](const auto& before, const auto& after) { return int64_t{before != after}; };
  const struct {
    const char* what;
    std::function<int64_t(int64_t at)> visit;
  } modules[] = {
      {"restocks",
       [&](int64_t at) {
         const std::optional<int64_t> before = player.save.Shop[ShopType::Normal].RefreshTime;
         ServeOn(at, msg::shop::GetShopData{ShopType::Normal});
         return changed(before, player.save.Shop.at(ShopType::Normal).RefreshTime);
       }},
      {"runs of the lost ruins",
       [&](int64_t at) {
         const std::optional<LostRuinsData> before = player.save.LostRuinsData;
         ServeOn(at, msg::lost_ruins::RequestLostRuinsData{1});
         return changed(before ? before->SyncTime : std::nullopt, player.save.LostRuinsData->SyncTime);
       }},
      {"the colony's gas", [&](int64_t at) { return ServeOn(at, msg::colony::GainReward{}).gainGold; }},
  };
  for (const int64_t jump : kJumps) {
    const int64_t base = evening + (jump == kHour ? 0 : 10 * kSecondsPerDay);
    player.save.ColonyData = ColonyData{.OwnedMap = {{planet, {.gainTime = base}}}};
    const int64_t later = base + jump + 10 * 60;
    const int64_t jumping[] = {base, base + jump, base, base + jump, later};
    const int64_t straight[] = {base, later};
    for (const auto& [what, visit] : modules) {
      const int64_t paid = PaidOver(straight, visit);
      EXPECT_GT(paid, 0) << what << ", " << jump;
      EXPECT_EQ(PaidOver(jumping, visit), paid) << what << ", " << jump;
    }
  }
}

// A full box pushes out, of its unread mails, the one that came first, whatever time the clock gave each.
TEST_F(ClockJumpTest, AFullBoxPushesOutTheMailsThatCameFirst) {
  for (const int64_t jump : kJumps) {
    player.save.Mail.clear();
    const auto post = [&](int64_t at) {
      Context request = contextAt(at);
      Post(request, {.Title = "公告"});
      keep(request);
    };
    // Half the box comes while the clock stands ahead, the rest once it is put back.
    for (size_t i = 0; i < kMailBoxSize; ++i) post(i < kMailBoxSize / 2 ? evening + jump : evening);
    const MailBox full = player.save.Mail;
    post(evening + 60);
    const auto& before = full.at(kSystemMailType);
    const auto& after = player.save.Mail.at(kSystemMailType);
    ASSERT_EQ(after.size(), kMailBoxSize) << jump;
    EXPECT_FALSE(after.contains(before.begin()->first)) << "the first that came, " << jump;
    EXPECT_TRUE(after.contains(std::next(before.begin(), kMailBoxSize / 2)->first)) << jump;
    EXPECT_GT(after.rbegin()->first, before.rbegin()->first) << jump;
  }
}

}  // namespace
}  // namespace tormelix::server
