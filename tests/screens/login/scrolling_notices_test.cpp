/*
 * Checks when the scrolling notice strip opens and for how long it runs, by stepping frames and
 * watching whether its text is shown. One test hands schedules directly to
 * CYCLE_BULLETINBOARD_WINDOW after starting it by hand; the other logs in and lets the server push
 * them. Both rely on the driver's clock moving only with the frames.
 */
#include "screens/login/scrolling_notices.h"

#include "content/messages/arguments.h"
#include "core/timer.h"
#include "support/logged_in_test.h"

namespace tormelix {
namespace {

using msg::notice::Schedule;

constexpr const char* kText = "ui_main_notice:scrollview.desc";

// The driver's clock starts at noon on 12 June 2024.
class ScrollingNoticesTest : public LoggedInTest {
 protected:
  // The tens of seconds at which the strip opened, within the next minute.
  std::vector<int> Openings() {
    std::vector<int> openings;
    for (int frame = 0, wasShown = false; frame < 60 * 60; ++frame, Frames(1)) {
      const bool shown = IsShown(kText);
      // Only the change from hidden to shown counts, and a strip already up in the first frame
      // counts as one. Seconds go to the nearest ten: 23 gives 28 / 10 * 10 = 20, and 26 gives 30.
      if (!std::exchange(wasShown, shown) && shown) openings.push_back((frame / 60 + 5) / 10 * 10);
    }
    return openings;
  }
};

TEST_F(ScrollingNoticesTest, ANoticeRepeatsBetweenItsStartAndItsEnd) {
  // Each case uses up one minute of the clock, so the order matters: the second is watched from
  // 12:01 and the last from 12:04. Intervals are in minutes. 1 / 3.0 is 20 seconds, so the first
  // opens at 0 and 20 and is over before 40; the second starts at 10, opens one interval later at
  // 20, and ends before 50.
  const std::pair<Schedule, std::vector<int>> cases[] = {
      {{"2024-06-12 11:00:00", "2024-06-12 12:00:35", 1 / 3.0, "begun"}, {0, 20}},
      {{"2024/06/12 12:01:10", "2024/06/12 12:01:45", 1 / 6.0, "ahead"}, {20, 30, 40}},
      {{"2024-06-11 11:00:00", "2024-06-11 12:00:00", 1 / 3.0, "over"}, {0}},
      {{"2024-06-12 11:00:00", "2024-06-13 12:00:00", 0, "no interval"}, {0}},
      {{"2024-06-12 12:04:30", "2024-06-13 12:00:00", {}, "none, ahead"}, {30}},
  };
  CYCLE_BULLETINBOARD_WINDOW::test(cases[0].first);
  EXPECT_FALSE(IsShown(kText)) << "before the login";
  CYCLE_BULLETINBOARD_WINDOW::start();
  for (const auto& [notice, openings] : cases) {
    CYCLE_BULLETINBOARD_WINDOW::test(notice);
    EXPECT_EQ(Openings(), openings) << notice.content;
  }
}

TEST_F(ScrollingNoticesTest, PushedNoticesScrollInTurn) {
  LogIn();
  for (const char* content : {"今晚八点双倍掉落", "服务器即将维护"}) {
    // An interval of 30 minutes keeps either notice from coming round again during the test.
    GetServer().PushTo("captain", EnvelopeOf(Schedule{"2024-06-12 11:00:00", "2024-06-12 13:00:00", 30, content}));
  }
  Expect(kText, "今晚八点双倍掉落");
  Expect(kText, "服务器即将维护");
  const int64_t began = TIMER::GetMainFrameIndex();
  WaitGone(kText);
  // The seven characters of the second notice at 24 each, plus 650, make a way of 818; at 100 a
  // second and 60 frames a second that is about 491 frames.
  EXPECT_NEAR(TIMER::GetMainFrameIndex() - began, (650 + 7 * 24) / 100.0 * 60, 5);
}

}  // namespace
}  // namespace tormelix
