// Runs the real program, and kills it as rudely as can be.
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/transport.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/item.h"
#include "content/messages/lottery.h"
#include "content/messages/mail.h"
#include "content/messages/role.h"
#include "content/messages/shop.h"
#include "server/server_program.h"
#include "server/store/store.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

// tormelix-server, and a link to it, until this object goes.
class DoomedServer {
 public:
  // Connects from the constructor's body, when the program is already running and can name its
  // port.
  explicit DoomedServer(const std::string& dataDir) : program_(dataDir) {
    peer_ = link_->Connect("127.0.0.1", program_.GamePort(), {1000, 32, 5000, 15000}).value();
    // Takes the first event off the link here, because Ask reads the next one as its reply.
    link_->Service(kPatience);
  }

  // Sends one request and returns argument 1 of the next message to arrive. The reply's id is not
  // compared, so only one request may be under way at a time.
  template <class Message>
  Value Ask(int64_t id, const std::optional<Session>& session, const Message& message) {
    const RequestMessage request{id, session, std::string(Message::kModule), std::string(Message::kAction),
                                 ArgumentsOf(message)};
    link_->Send(peer_, request.Pack());
    return PushMessage::Unpack(link_->Service(kPatience).value().bytes).arguments.at(1);
  }

 private:
  static constexpr unsigned kPatience = 30000;

  // Declared before the link, so it starts first and goes last: the link is closed before the
  // program ends.
  ServerProgram program_;
  std::unique_ptr<Transport> link_ = Transport::CreateClient();
  Transport::PeerId peer_ = 0;
};

TEST(Durability, AKilledServerLosesNothingThatItAcknowledged) {
  using namespace msg::pay;
  const TempDir data;
  // The server is a temporary that goes once the reply is in hand, so each call starts a new
  // process on the same folder and leaves it dead.
  const auto askAndKill = [&](int64_t id, const std::optional<Session>& session, const auto& message) {
    return DoomedServer(data.Path()).Ask(id, session, message);
  };
  std::string key;
  {
    // The block closes the store before the first server opens the same file.
    server::Store store(data.Path() + "/server.db");
    key = store.IssueLoginKey(store.AddAccount("captain", "hash"), Clock::System().Seconds());
  }
  const msg::auth::UserLogin login{.platformName = "solbrin", .platformId = ForeignId{1}, .platformKey = key};

  const Value first = askAndKill(1, {}, login);
  const auto before = DecodeAs<UserSaveData>(*first.Find("data"));
  // The key comes from a server that is already dead, so the session has to outlive the process
  // that issued it.
  const Session session{before.Id, first.Find("sessionKey")->AsString()};
  const BillId bill = DecodeAs<Bill>(*askAndKill(2, session, MakeBill{.typeId = 1}).Find("bill")).id;
  askAndKill(3, session, CheckPay{.billId = bill, .channelName = "common"});
  askAndKill(4, session, CheckBill{bill});
  // Repeats id 4 on a new server, so the answer can only match if the reply was kept on disk along
  // with the payment.
  EXPECT_EQ(*askAndKill(4, session, CheckBill{bill}).Find("ok"), Value(true)) << "the stored reply is gone";

  // Login uses id 1 again but has no session, and must show the present balance and not the first
  // reply.
  const auto after = DecodeAs<UserSaveData>(*askAndKill(1, {}, login).Find("data"));
  // The exact sum catches both failures: a lost payment leaves the balance below +250, and one
  // credited twice goes above it.
  EXPECT_EQ(after.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR),
            before.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) + 250);
}

// What a request that ran twice would change twice.
Value holdingsOf(const UserSaveData& save) {
  // Gathers the fields into one value, so that a single comparison covers them; a change to any
  // other field of the save goes unnoticed.
  return Value::Array{Encode(save.ResourceMap), Encode(save.Item), Encode(save.Role),
                      Encode(save.Mail),        Encode(save.Shop), save.LotteryData};
}

TEST(Durability, WhatAKilledServerAcknowledgedTakesEffectOnceAndOnlyOnce) {
  constexpr int kNurse = 1102, kNursePieces = 601102, kTonic = 413001, kTonicPart = 423001, kPotion = 1001;
  const TempDir data;
  std::string key;
  {
    server::Store store(data.Path() + "/server.db");
    key = store.IssueLoginKey(store.AddAccount("captain", "hash"), Clock::System().Seconds());
  }
  const msg::auth::UserLogin login{.platformName = "solbrin", .platformId = ForeignId{1}, .platformKey = key};
  const Value first = DoomedServer(data.Path()).Ask(1, {}, login);
  const Session session{DecodeAs<UserSaveData>(*first.Find("data")).Id, first.Find("sessionKey")->AsString()};

  // Reads the file itself while no server runs, so it shows what reached the store and not what a
  // server said.
  const auto stored = [&] {
    server::Store store(data.Path() + "/server.db");
    return DecodeAs<UserSaveData>(store.LoadPlayer(session.userId).save);
  };
  {
    // Enough for each request below, and a mail with something attached.
    server::Store store(data.Path() + "/server.db");
    // Changes only the save and writes the whole player back, so whatever else the record holds
    // stays as the login left it.
    server::Store::Player player = store.LoadPlayer(session.userId);
    auto save = DecodeAs<UserSaveData>(player.save);
    save.Level = 30;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] += 1000000;
    save.ResourceMap[ResourceType::mRESOURCE_TYPE_SPAR] += 100000;
    // Forty pieces pay for one summon at 30 and leave 10, so a summon that ran again would be
    // short.
    for (const int typeId : {kNursePieces, kTonicPart, 431001, 412001}) {
      save.Item[typeId] = {.UserId = save.Id, .TypeId = typeId, .Amount = 40};
    }
    save.Mail[1][5] = {.Id = 5, .Item = {{kPotion, 1}}};
    player.save = Encode(save);
    store.SavePlayer(session.userId, player);
  }
  // The purchase case looks up the shop's entries with at(), which throws where there is none, in
  // the save as it was before buying. The shop is therefore asked for first.
  DoomedServer(data.Path()).Ask(2, session, msg::shop::GetShopData{});

  const auto asking = [&](auto message) -> std::function<Value(int64_t)> {
    // The message is captured by value because the function outlives the call that made it; the
    // folder and the session outlive both and are held by reference.
    return [&, message](int64_t id) { return DoomedServer(data.Path()).Ask(id, session, message); };
  };
  struct Case {
    const char* what;
    std::function<Value(int64_t id)> ask;
    std::function<bool(const UserSaveData& before, const UserSaveData& after)> tookEffect;
  };
  // An item missing from the save counts as 0, so gaining the first one reads as 0 + 1.
  const auto amount = [](const UserSaveData& save, int typeId) {
    const auto found = save.Item.find(typeId);
    return found == save.Item.end() ? 0 : found->second.Amount;
  };
  // The cases share one save and run in this order, each starting from what the one before it
  // left.
  const std::vector<Case> cases{
      {"a purchase", asking(msg::shop::Buy{ShopType::Normal, 1}),
       [](const UserSaveData& before, const UserSaveData& after) {
         return !before.Shop.at(ShopType::Normal).SellStatusList.at(1).soldout &&
                after.Shop.at(ShopType::Normal).SellStatusList.at(1).soldout;
       }},
      {"a summon", asking(msg::role::Summon{kNurse}),
       [&](const UserSaveData& before, const UserSaveData& after) {
         return !before.Role.contains(kNurse) && after.Role.contains(kNurse) &&
                amount(after, kNursePieces) == amount(before, kNursePieces) - 30;
       }},
      {"a craft", asking(msg::item::Manufacture{kTonic}),
       [&](const UserSaveData& before, const UserSaveData& after) {
         return amount(after, kTonic) == amount(before, kTonic) + 1 &&
                amount(after, kTonicPart) == amount(before, kTonicPart) - 1;
       }},
      {"a claim", asking(msg::mail::Read{5}),
       [&](const UserSaveData& before, const UserSaveData& after) {
         return after.Mail.at(1).at(5).IsRead && amount(after, kPotion) == amount(before, kPotion) + 1;
       }},
      {"a draw", asking(msg::lottery::DrawLottery{kSparLotteryId, LOTTERY_MODE_TEN_TIME}),
       [](const UserSaveData& before, const UserSaveData& after) {
         // Checks only that spar was spent, since what a draw yields is not known beforehand.
         return after.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR) < before.AmountOf(ResourceType::mRESOURCE_TYPE_SPAR);
       }},
  };
  // Ids start at 11, past those used above. Only the first sending raises the id, so the second
  // repeats it and counts as the same request.
  for (int64_t id = 10; const Case& each : cases) {
    const UserSaveData before = stored();
    const Value reply = each.ask(++id);
    // A refusal must end the test here: it would be repeated faithfully and change nothing, and so
    // pass the checks for a single effect. A reply without "ok" is no refusal.
    ASSERT_FALSE(reply.Find("ok") && *reply.Find("ok") == Value(false)) << each.what << " was refused";
    const UserSaveData once = stored();
    EXPECT_TRUE(each.tookEffect(before, once)) << each.what << " was lost";
    // The client that saw no answer sends it again, to a server that has been killed once more.
    // A request answered anew would differ: sold out, short of pieces, another draw. Only the stamp of the server's
    // time is the time of the sending, so that the client's clock does not go back by the server's downtime.
    Value again = each.ask(id);
    EXPECT_GE(again.Find("server_time")->AsInt(), reply.Find("server_time")->AsInt()) << each.what;
    // With the one field that may differ made equal, the whole reply can be compared.
    again.Set("server_time", *reply.Find("server_time"));
    EXPECT_EQ(again, reply) << each.what << ": the stored reply is gone";
    // Compares with the save after the first sending, so anything that the second one added or
    // took shows.
    EXPECT_EQ(holdingsOf(stored()), holdingsOf(once)) << each.what << " took effect twice";
  }
}

}  // namespace
}  // namespace tormelix
