/*
 * Drives the chat through its handlers and through ChatWorld: the crew's talk in the world
 * channel, private lines and their answers, limits and prices, renaming, and the rank lists that
 * the crew fills. Time is passed in explicitly: send serves a line at a given second, and
 * chat.Advance makes the crew do whatever is due by then. What players receive piles up as pushes,
 * which pushesTo takes out and filters. Many tests therefore call it once just to drop the echo of
 * the player's own lines before they wait for the crew.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/messages/im.h"
#include "content/messages/rankings.h"
#include "content/messages/user_setting.h"
#include "content/name_check.h"
#include "content/tables/zodiac_table.h"
#include "handler_test.h"
#include "server/im/chat_world.h"
#include "server/im/talk.h"

namespace tormelix::server {
namespace {

using namespace msg::im;
using msg::user_setting::RandomName;
using msg::user_setting::RequestChangeUserName;

// The one other real player that the lookups know.
constexpr int64_t kOther = 77;
constexpr int64_t kHour = 3600, kDay = 24 * kHour;
// The two ways in which the tests put the clock back: across midnight by an hour, and by a whole
// day.
constexpr int64_t kJumps[] = {kHour, kDay};

// One player with id 5, a world with its crew, and the chat between them.
class ChatTest : public HandlerTest {
 protected:
  ChatTest() {
    player.save.Id = 5;
    player.save.NickName = "舰队0005";
    player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 5000;
    player.chat = &chat;
    // Stands in for the accounts: ids 5 and 77 exist and any other gives nullopt, so a line to
    // 123456 is refused.
    chat.SetPlayerLookup([](int64_t id) -> std::optional<From> {
      if (id == kOther) return From{.Id = kOther, .Name = "远方来客"};
      if (id == 5) return From{.Id = 5, .Name = "舰队0005"};
      return std::nullopt;
    });
    chat.SetNameLookup([](std::string_view name, int64_t) { return name == "远方来客"; });
  }

  // Does not move by itself; the tests add seconds to it and pass the sum on.
  int64_t now() const { return player.now; }

  // Sends at a moment of its own, as the server would.
  std::optional<std::string> send(To to, std::string text, int64_t at) {
    Context context{.save = player.save,
                    .tables = tables,
                    .clock = clock,
                    .now = at,
                    .random = random,
                    .ledgers = player.ledgers,
                    .chat = &chat};
    try {
      handlers.Serve(ReqSendMsg{.to = to, .msg = {.Content = std::move(text)}}, context);
    } catch (const Refusal& refusal) {
      return refusal.text;
    }
    // Reached only when the line was accepted; after a refusal the player keeps the save and
    // ledgers from before.
    player.save = context.save;
    player.ledgers = context.ledgers;
    return std::nullopt;
  }

  // TakePushes empties the queue for everybody, so pushes to other players are lost here. A test
  // that wants to see both ends of a conversation has to call TakePushes itself.
  std::vector<OnReceiveMSG> pushesTo(int64_t userId) {
    std::vector<OnReceiveMSG> got;
    for (const auto& [to, push] : chat.TakePushes()) {
      if (to == userId) got.push_back(FromArguments<OnReceiveMSG>(push.arguments));
    }
    return got;
  }

  // The order of these members matters: the world is built on the store, the chat on the world,
  // and the talker is picked from the chat. The constructor's body runs after all of them, so it
  // can already use the chat.
  Store store{""};
  World world{store, tables, 11};
  ChatWorld chat{world, tables, clock, 11, static_cast<int64_t>(1.6e9)};
  const From talker = chat.Talkers().at(3);
  const int64_t kCrew = talker.Id;
  // Without a name, as the server looks the receiver up by id.
  To crew() const { return {.Channel = mIM_CHANNEL_TYPE_USER, .Id = kCrew}; }
};

TEST_F(ChatTest, TheWorldIsFullFromTheStartAndTheCrewKeepsTalking) {
  ASSERT_EQ(chat.WorldHistory().size(), ChatWorld::kHistory);
  std::set<int64_t> ids;
  for (const auto& [id, entry] : chat.WorldHistory()) {
    EXPECT_TRUE(ids.insert(id).second);
    EXPECT_THAT(entry.Msg.Content, testing::Not(testing::HasSubstr("{")));
  }
  // Besides returning the history, this request opens the stream: from here on world lines are
  // pushed to the player, until ShutdownIM.
  const MsgMap replay = Serve(RequestMsg{}).MsgMap;
  EXPECT_EQ(replay.size(), ChatWorld::kHistory);

  // Ten minutes bring a tip and 10 to 30 lines, every one of them to the open stream.
  chat.Advance(now() + 600);
  const auto lines = pushesTo(player.save.Id);
  EXPECT_GE(lines.size(), 10);
  // At most 30 lines and the one tip.
  EXPECT_LE(lines.size(), 31);
  EXPECT_TRUE(
      std::ranges::any_of(lines, [](const auto& line) { return line.from.HeadId == CHAT_RULES::kAssistantHeadId; }));
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_LT(lines[i - 1].msgId, lines[i].msgId);

  // A closed stream hears no world line; a long pause makes no more than a history's worth.
  Serve(ShutdownIM{});
  chat.Advance(now() + 86400 * 30);
  EXPECT_TRUE(pushesTo(player.save.Id).empty());
  EXPECT_EQ(chat.WorldHistory().size(), ChatWorld::kHistory);
}

TEST_F(ChatTest, EachLineIsCheckedAgainByTheServer) {
  const To world{.Channel = mIM_CHANNEL_TYPE_WORLD};
  // The false name must not reach anyone: the line that comes back carries the name from the
  // server's record.
  const To crew{.Channel = mIM_CHANNEL_TYPE_USER, .Id = kCrew, .Name = "假名字"};
  const struct {
    To to;
    std::string text;
    const char* refusal;
  } cases[] = {
      {world, "大家好", "VIP2以上才能发言"},
      {crew, "", "请输入要发送的信息"},
      {crew, std::string(201, 'a'), "输入字符超过上限"},
      {crew, "\xff\xfe", "发言中含有非法字符"},
      {{.Channel = mIM_CHANNEL_TYPE_USER, .Id = player.save.Id}, "我自己", "请先选择私聊对象"},
      {{.Channel = mIM_CHANNEL_TYPE_USER, .Id = 123456}, "有人吗", "没有这个玩家"},
      {{.Channel = 9}, "hello", "没有这个频道"},
  };
  for (const auto& [to, text, refusal] : cases) EXPECT_EQ(send(to, text, now()), refusal) << text;
  EXPECT_FALSE(player.save.ChatData);

  // Exactly at the limit, and accepted. The sender gets the line back once, stamped with the time
  // of sending.
  ASSERT_EQ(send(crew, std::string(200, 'a'), now()), std::nullopt);
  const auto mine = pushesTo(player.save.Id);
  ASSERT_EQ(mine.size(), 1);
  EXPECT_EQ(mine[0].to.Name, talker.Name);  // The server's own record, not the request's.
  EXPECT_EQ(mine[0].from.Name, "舰队0005");
  EXPECT_EQ(mine[0].msg.Time, now());

  player.save.VipLevel = 2;
  // Two world lines in the same second are one too many, and one second later is enough. The
  // private line in between is not held up.
  EXPECT_EQ(send(world, "第一句", now()), std::nullopt);
  EXPECT_EQ(send(world, "第二句", now()), "请不要说话太快");
  EXPECT_EQ(send(crew, "私聊不受限制", now()), std::nullopt);
  EXPECT_EQ(send(world, "第三句", now() + 1), std::nullopt);
  // A clock put back by an hour or a day holds no one silent until it catches up: the pause counts from the next line.
  for (const int64_t back : {int64_t{3600}, int64_t{86400}}) {
    EXPECT_EQ(send(world, "拨回时钟之后", now() + 1 - back), std::nullopt) << back;
    EXPECT_EQ(send(world, "太快", now() + 1 - back), "请不要说话太快") << back;
    // Back at the later time, the line is accepted as well, which leaves the next round of the
    // loop with the same starting point.
    EXPECT_EQ(send(world, "回到现在", now() + 1), std::nullopt) << back;
  }
}

TEST_F(ChatTest, TenMessagesAreFreeAndEachAfterThemCostsGas) {
  const To crew{.Channel = mIM_CHANNEL_TYPE_USER, .Id = kCrew};
  for (int i = 0; i < 10; ++i) ASSERT_EQ(send(crew, "你好", now() + i), std::nullopt);
  EXPECT_EQ(player.save.ChatData->freeChatTimes, 10);
  EXPECT_EQ(player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS], 5000);
  ASSERT_EQ(send(crew, "再来一条", now() + 10), std::nullopt);
  // The counter stops at 10; from there a line costs 1000 gas, so 5000 becomes 4000, and 999 is
  // one short of another.
  EXPECT_EQ(player.save.ChatData->freeChatTimes, 10);
  EXPECT_EQ(player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS], 4000);
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 999;
  EXPECT_TRUE(send(crew, "没钱了", now() + 11));
}

TEST_F(ChatTest, TheCrewAnswersEachLineOnceByItsKindAndTwentyTimesADay) {
  const To crew{.Channel = mIM_CHANNEL_TYPE_USER, .Id = kCrew};
  ASSERT_EQ(send(crew, "谢谢你的指点", now()), std::nullopt);
  pushesTo(player.save.Id);
  // The answer takes more than 2 seconds and comes within 10.
  chat.Advance(now() + 2);
  EXPECT_TRUE(pushesTo(player.save.Id).empty());
  chat.Advance(now() + 10);
  const auto answer = pushesTo(player.save.Id);
  ASSERT_EQ(answer.size(), 1);
  EXPECT_EQ(answer[0].from.Id, kCrew);
  EXPECT_EQ(answer[0].to.Id, player.save.Id);
  const auto thanks = talk::Answers(talk::Kind::Thanks);
  EXPECT_NE(std::ranges::find(thanks, answer[0].msg.Content), thanks.end());

  // Of the 29 lines to come, 9 are free and 20 cost 1000 each.
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 100000;
  for (int i = 1; i < 30; ++i) ASSERT_EQ(send(crew, "在吗", now() + 20 + i), std::nullopt);
  pushesTo(player.save.Id);
  chat.Advance(now() + 200);
  // One of the day's twenty answers went to the thanks above, so 29 more lines bring 19. The
  // stream was not opened in this test, so no world line is counted.
  EXPECT_EQ(pushesTo(player.save.Id).size(), 19);

  // Private lines come first in the replay, the newest 20 of the last day.
  const MsgMap replay = Serve(RequestMsg{}).MsgMap;
  const auto privates =
      std::ranges::count_if(replay, [](const auto& line) { return line.second.To.Channel == mIM_CHANNEL_TYPE_USER; });
  // The player and the crew have exchanged 50 private lines by now; the replay takes 20 of them
  // and fills the rest with world lines.
  EXPECT_EQ(privates, 20);
  EXPECT_EQ(replay.size(), ChatWorld::kHistory);
}

TEST_F(ChatTest, OnceADayACommanderWritesFirstAndRealPlayersReachEachOther) {
  chat.OnLogin(player.save.Id, now());
  // A second login on the same day neither adds a line nor delays the first, which comes 120
  // seconds after the first login.
  chat.OnLogin(player.save.Id, now() + 5);
  chat.Advance(now() + 119);
  EXPECT_TRUE(pushesTo(player.save.Id).empty());
  chat.Advance(now() + 120);
  const auto first = pushesTo(player.save.Id);
  ASSERT_EQ(first.size(), 1);
  EXPECT_TRUE(chat.IsCrew(first[0].from.Id));

  ASSERT_EQ(send({.Channel = mIM_CHANNEL_TYPE_USER, .Id = kOther}, "你好，远方来客", now() + 200), std::nullopt);
  // Taken directly, since pushesTo would drop the other player's. There is one push for each end.
  const auto pushes = chat.TakePushes();
  ASSERT_EQ(pushes.size(), 2);
  EXPECT_EQ(pushes[1].first, kOther);
  chat.Advance(now() + 300);
  EXPECT_TRUE(pushesTo(player.save.Id).empty());  // A real player is not answered for.
}

// Across midnight and back, by an hour or a day: the crew answers twenty lines and writes first once on the later day,
// and nothing more on the day before it, until the clock has passed that later day.
TEST_F(ChatTest, OnlyALaterDayBringsTheCrewsAnswersAndItsFirstLineAgain) {
  const To crew{.Channel = mIM_CHANNEL_TYPE_USER, .Id = kCrew};
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 1'000'000;
  // One visit: a login, `lines` messages a second apart, and 200 seconds of waiting, enough for
  // the answers and for the day's first line at 120. It returns how many lines the crew sent,
  // without the player's own echoes.
  const auto dayAt = [&](int64_t at, int lines) {
    chat.OnLogin(player.save.Id, at);
    for (int i = 0; i < lines; ++i) EXPECT_EQ(send(crew, "在吗", at + i), std::nullopt);
    chat.Advance(at + 200);
    return std::ranges::count_if(pushesTo(player.save.Id),
                                 [&](const OnReceiveMSG& line) { return chat.IsCrew(line.from.Id); });
  };
  for (const int64_t jump : kJumps) {
    // 23:45, so an hour later is 00:45 of the next day. The second round starts four days on, past
    // the noon of the day after that ended the first round, so its later day is new to the chat.
    const int64_t evening = clock.DayBegin(now()) + (jump == kHour ? 1 : 5) * kDay - 15 * 60;
    // Twenty answers for 25 lines, and the crew's own first line.
    EXPECT_EQ(dayAt(evening + jump, 25), ChatWorld::kAnswersADay + 1) << jump;
    EXPECT_EQ(dayAt(evening, 25), 0) << jump;
    // Still the later day, whose answers were used up before the clock went back.
    EXPECT_EQ(dayAt(evening + jump + 300, 1), 0) << jump;
    EXPECT_EQ(dayAt(clock.DayBegin(evening + jump) + kDay + 12 * kHour, 1), 2) << "the day after, " << jump;
  }
}

// The clock put back by an hour or a day holds up no answer and no line of the crew, and the crew goes on with lines
// of its own rather than say again what it said in the span that the clock runs through twice.
TEST_F(ChatTest, AClockPutBackHoldsUpNothingAndTheCrewSaysNothingTwice) {
  Serve(RequestMsg{});
  // Two lines count as the same if time, speaker and text all agree.
  const auto key = [](const OnReceiveMSG& line) {
    return std::tuple(line.msg.Time.value_or(0), line.from.Name, line.msg.Content);
  };
  for (const int64_t jump : kJumps) {
    const int64_t at = now() + (jump == kHour ? 1 : 3) * kDay;
    std::set<std::tuple<int64_t, std::string, std::string>> said;
    // Covers the whole span that will be run through twice, and ten minutes before it. The short
    // steps matter: a single long one makes no more than a history's worth of lines.
    for (int64_t time = at - jump - 600; time <= at; time += 600) {
      chat.Advance(time);
      for (const OnReceiveMSG& line : pushesTo(player.save.Id)) said.insert(key(line));
    }
    // The answer and the first line now fall due shortly after `at`. The clock then goes back by
    // the jump, and both must arrive within ten minutes of the earlier time, not after `at` has
    // come round again.
    ASSERT_EQ(send(crew(), "谢谢你", at), std::nullopt);
    pushesTo(player.save.Id);
    chat.OnLogin(player.save.Id, at);

    chat.Advance(at - jump);
    chat.Advance(at - jump + 600);
    const auto heard = pushesTo(player.save.Id);
    EXPECT_EQ(std::ranges::count_if(heard, [&](const OnReceiveMSG& line) { return line.to.Id == player.save.Id; }), 2)
        << "the answer and the day's first line, " << jump;
    // World lines have no receiver's id, which tells them from the two private ones.
    const auto world = std::ranges::count_if(heard, [](const OnReceiveMSG& line) { return !line.to.Id; });
    EXPECT_GE(world, 10) << jump;
    for (const OnReceiveMSG& line : heard) EXPECT_FALSE(said.contains(key(line))) << line.msg.Content << " " << jump;
  }
}

TEST_F(ChatTest, RenamingFollowsTheWindowsRulesAndIsFreeOnlyTheFirstTime) {
  const struct {
    std::string name;
    const char* err;
  } refused[] = {
      {"", "昵称不能为空"},
      {"七个汉字的名字啊", "昵称长度不能超过14个字符。"},
      {"a b", "昵称中含有非法字符，换一个吧！"},
      {"星\xF0\x9F\x98\x80", "昵称中含有非法字符，换一个吧！亲"},
      {"舰队0005", "与当前名称相同"},
      {"远方来客", "该名称已被使用"},
  };
  // The crew's names are taken just as a real player's are. Renaming reports its failures in the
  // reply, not as a Refusal.
  EXPECT_EQ(Serve(RequestChangeUserName{talker.Name}).err, "该名称已被使用");
  for (const auto& [name, err] : refused) {
    const auto reply = Serve(RequestChangeUserName{name});
    EXPECT_FALSE(reply.ok) << name;
    EXPECT_EQ(reply.err, err) << name;
  }

  // The first change is free and the second costs 100, which leaves 50. The third cannot be paid,
  // and the name stays.
  player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] = 150;
  ASSERT_TRUE(Serve(RequestChangeUserName{"七个汉字的名字"}).ok);
  EXPECT_EQ(player.save.NickName, "七个汉字的名字");
  EXPECT_EQ(player.save.ChangeNameTimes, 1);
  EXPECT_EQ(player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR], 150);
  ASSERT_TRUE(Serve(RequestChangeUserName{"星海_42"}).ok);
  EXPECT_EQ(player.save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR], 50);
  const auto poor = Serve(RequestChangeUserName{"再改一次"});
  EXPECT_EQ(poor.err, "晶石不足");
  EXPECT_EQ(player.save.NickName, "星海_42");
}

TEST_F(ChatTest, TheCrewHasItsLinesAndARandomNameIsOneThatNobodyHolds) {
  EXPECT_EQ(chat.Talkers().size(), kTalkers);
  EXPECT_GE(talk::WorldLines().size(), 150);
  // The names are drawn by chance, hence several tries.
  for (int i = 0; i < 20; ++i) {
    const auto reply = Serve(RandomName{});
    ASSERT_TRUE(reply.ok);
    EXPECT_TRUE(NAME_CHECK::IsNameCharLengthValid(reply.randomName, 14)) << reply.randomName;
    EXPECT_FALSE(chat.IsNameTaken(reply.randomName, player.save.Id));
  }
}

TEST_F(ChatTest, TheZodiacAndTheRiftsListTheCrewsStrongestTheSameEachTime) {
  // The rank lists need the world, which the fixture does not set for the player by itself.
  player.world = &world;
  const auto zodiac = Serve(msg::zodiac::GetRankData{});
  EXPECT_EQ(zodiac.topFiftyPresent.size(), 50);
  ASSERT_EQ(zodiac.topFiftyHistory.size(), 50);
  const Tables tables;
  const auto& stars = tables.Get<ZodiacTable>().Stars;
  for (const auto& [id, record] : zodiac.topFiftyPresent) {
    // The player has made no progress, so all fifty places go to the crew and the player has no
    // rank.
    EXPECT_TRUE(world.GetCrew().Find(id)) << id;
    EXPECT_TRUE(stars.contains(record.Progress.value_or(0))) << "a star of the table: " << id;
  }
  EXPECT_EQ(zodiac.topFiftyHistory.at(1).Rank, 1);
  EXPECT_GE(zodiac.topFiftyHistory.at(1).Progress, zodiac.topFiftyHistory.at(50).Progress);
  EXPECT_FALSE(zodiac.userRankPresent);

  const auto rifts = Serve(msg::blackhole::GetRankData{});
  ASSERT_EQ(rifts.rankData.size(), 3);
  for (const auto& [rift, list] : rifts.rankData) {
    ASSERT_EQ(list.size(), 50);
    EXPECT_GE(list.at(1).Score, list.at(50).Score);
  }
  // Asking again must give the same list; one place in the middle stands for the rest.
  EXPECT_EQ(Serve(msg::blackhole::GetRankData{}).rankData.at(2).at(7).Name, rifts.rankData.at(2).at(7).Name);
}

}  // namespace
}  // namespace tormelix::server
