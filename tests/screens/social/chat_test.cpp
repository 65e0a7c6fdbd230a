#include "screens/social/chat_widget.h"

#include "support/screen_test.h"

namespace tormelix {
namespace {

using namespace CHAT_WIDGET;

class ChatTest : public ScreenTest {
 protected:
  static void push(int64_t msgId, int64_t time) {
    OnReceiveMSG({.msgId = msgId,
                  .from = {.Id = 7, .Name = "甲"},
                  .to = {.Channel = mIM_CHANNEL_TYPE_WORLD},
                  .msg = {.Content = "你好", .Time = time}});
  }

  static std::vector<int64_t> times() {
    std::vector<int64_t> times;
    for (const ChatMessage& message : GetAllMessageList()) times.push_back(*message.Msg.Time);
    return times;
  }

  static std::vector<int64_t> timesFrom(int64_t first, int64_t last) {
    std::vector<int64_t> times;
    for (int64_t time = first; time <= last; ++time) times.push_back(time);
    return times;
  }
};

TEST_F(ChatTest, TheListOfAllMessagesKeepsTheNewestFiftyInTimeOrder) {
  // Sixty lines out of order, while the panel is closed; one of them comes twice.
  for (int64_t id = 1; id <= 60; ++id) push(id, 1000 + id * 37 % 60);
  push(5, 1000 + 5 * 37 % 60);
  Frames(10);
  EXPECT_EQ(times(), timesFrom(1010, 1059));

  // A line older than all fifty is passed over; a newer one pushes the oldest out.
  push(61, 900);
  push(62, 2000);
  Frames(10);
  std::vector<int64_t> expected = timesFrom(1011, 1059);
  expected.push_back(2000);
  EXPECT_EQ(times(), expected);
}

}  // namespace
}  // namespace tormelix
