// The real player against the local server.
#include <gmock/gmock.h>

#include <atomic>

#include "base/json.h"
#include "content/channel.h"
#include "content/messages/auth.h"
#include "content/messages/shop.h"
#include "core/hook.h"
#include "core/import.h"
#include "player/chart_task.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/mail.h"
#include "player/online.h"
#include "player/role.h"
#include "player/shop.h"
#include "player/user.h"
#include "server/local_server.h"
#include "server/player/lifecycle.h"
#include "server/player/rewards.h"
#include "support/link_test.h"
#include "ui/reddot.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A new account already has this role: the tests look it up without granting it.
constexpr int kHero = 1101;

// Runs the client's player modules and a real local server in one process. The server moves only
// when StepServer is called while the test waits, so a request has no effect on the server until
// the test pumps frames.
class SessionTest : public LinkTest {
 protected:
  SessionTest() {
    USER::Init();
    SHOP::Init();
    MAIL::Init();
    CHART_TASK::SystemStartup();
    NETWORK::SetGameServer({"127.0.0.1", server.GamePort()});
  }

  // The session is set before the player is loaded and the login hook runs last, so whatever the
  // hook starts finds both. Once settled, the player is ready to use. A second call in the same
  // test loads the player anew from the server.
  USER::clsUser& logIn() {
    NETWORK::Send(login, [](const auto& reply) {
      NETWORK::SetSession({reply.data.Id, reply.sessionKey});
      USER::Load(reply.data);
      HOOK::DoHook(HOOK::HookType::UserLogin);
    });
    settle();
    return USER::GetPlayer();
  }

  // The gifts are in the server's save before the login, so the client gets them with its first
  // data.
  USER::clsUser& logInWith(const TypedRewardMap& gifts) {
    edit([&](server::Context& context) { Grant(context, gifts); });
    return logIn();
  }

  // Changes only the server's save. The client keeps its old view until a reply or a login
  // corrects it, and the refusal tests depend on that.
  void edit(const std::function<void(server::Context&)>& change) { server.EditPlayer("captain", change); }

  void StepServer() override { server.Step(); }

  // Waits for replies only. A push from the server is not awaited here and needs its own
  // condition.
  void settle() {
    Until([] { return !NETWORK::IsAwaitingReply(); });
  }

  // A modal box must be open, as the newest one is used unchecked. The pauses give it time to
  // appear and to close, and the last wait is for the request that the button sends.
  void confirmBox() {
    Seconds(0.5);
    Tap(Newest<MSG_BOX::clsModalMsgBox>()->GetCProto().Get<engine::Widget>("bg.btn2_bg.btn_ok"));
    Seconds(0.5);
    settle();
  }

  std::shared_ptr<SHOP::clsBase> openShop(ShopType type) {
    NETWORK::Send(msg::shop::GetShopData{type}, [type](const auto& reply) { SHOP::Load(type, reply.data.value()); });
    settle();
    return USER::GetPlayer().FindShop(type);
  }

  // The pieces are those of the live objects, which the screens and the battle read.
  static UserSaveData playerInMemory() {
    UserSaveData save = USER::GetPlayer().GetSaveData();
    // The save's own copy of a role is replaced by a snapshot of the live object, so that a
    // difference between the two cannot hide.
    for (const auto& [typeId, role] : USER::GetPlayer().GetRoleList()) save.Role.at(typeId) = role->Snapshot();
    return save;
  }

  // The memory is copied first, because the login replaces it. What the client worked out for
  // itself must equal what the server stored, and comparing the whole save as JSON also catches
  // fields that a test does not name.
  void expectAFreshLoginToAgree() {
    const UserSaveData inMemory = playerInMemory();
    logIn();
    EXPECT_EQ(JSON::Encode(Encode(playerInMemory())), JSON::Encode(Encode(inMemory)));
  }

  // The server's clock stands still until a test sets this. `serverTime = now += 200` moves the
  // client's time first and then copies the result, so both sides agree. It is declared before the
  // server, whose clock reads it.
  std::atomic<double> serverTime = now;
  server::LocalServer server{{.passwordCost = secrets::HashCost::Minimal,
                              .seed = 1,
                              .isStepped = true,
                              .clock = {[this] { return serverTime.load(); }, host.clock.utcOffset}}};
  // Braced initializers run in order, so the account exists before its login key is issued.
  const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                   .platformId = ForeignId{server.CreateAccount("captain", "secret")},
                                   .platformKey = server.IssueLoginKey("captain")};
};

TEST_F(SessionTest, AHeroIsLevelledStarredEquippedEnchantedAndEvolved) {
  const RoleRow& row = *ROLE::GetRoleData(kHero);
  const auto& slots = row.EquipmentInfo.At(1);
  TypedRewardMap gifts{.item = {{1003, 5}, {1014, 1}, {601101, 20}, {602102, 10}},
                       .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 100000}},
                       .teamExp = 1000};
  // One of each piece that the hero wears at quality 1, on top of the items above.
  for (const auto& [slot, typeId] : slots) ++gifts.item[typeId];
  edit([](server::Context& context) { OnRecharge(context, 1000, 100000); });
  USER::clsUser& user = logInWith(gifts);
  const auto hero = user.FindRole(kHero);

  // The growth is shown first with AddExp and only then sent with Expup. The progress from before
  // goes along, as the state to return to if the server refuses.
  const LevelProgress before{hero->GetLevel(), hero->GetExp()};
  hero->AddExp(2 * 2000);
  const int levelShown = hero->GetLevel();
  ASSERT_TRUE(hero->Expup({{1003, 2}}, before));
  settle();
  EXPECT_GT(levelShown, 1);
  EXPECT_EQ(hero->GetLevel(), levelShown);

  // True here means only that the question was put: the star changes after the box is confirmed.
  ASSERT_TRUE(hero->Starup());
  EXPECT_EQ(hero->GetStar(), 1) << "not before the player agrees";
  confirmBox();
  EXPECT_EQ(hero->GetStar(), 2);
  EXPECT_FALSE(user.FindItem(601101));

  std::vector<int> filled;
  EVENT::AddEventListener(nullptr, *hero, ROLE::EVENT_ROLE_EQUIPMENT_ONETOUCH_EQUIP,
                          [&](const ROLE::OneTouchEquipped& event) { filled = event.equipPosArray; });
  const int64_t bareCombat = hero->GetCombat();
  EQUIPMENT::Equip(kHero, slots.at(3), 3);
  settle();
  // One of seven slots is filled, which is not enough to evolve.
  EXPECT_FALSE(hero->Qualityup());
  EQUIPMENT::OneTouchEquip(kHero);
  settle();
  // Slot 3 was filled by hand, so the one-touch call reports the other six.
  EXPECT_THAT(filled, ElementsAre(1, 2, 4, 5, 6, 7));
  const int64_t equippedCombat = hero->GetCombat();
  EXPECT_GT(equippedCombat, bareCombat);

  ASSERT_TRUE(hero->GetEquipment(1)->Fumo({{1014, 1}}));
  for (const int slot : {2, 3, 4}) ASSERT_TRUE(hero->GetEquipment(slot)->FumoOneTouch());
  settle();
  EXPECT_EQ(hero->GetEquipment(4)->GetLevel(), 1);
  EXPECT_GT(hero->GetCombat(), equippedCombat);
  // One enchantment with a chosen item and three by one touch make four.
  EXPECT_EQ(user.GetDailyTaskNumber("EquipmentStrength"), 4);

  ASSERT_TRUE(hero->Qualityup());
  ROLE::Summon(2102);
  settle();
  // Evolving uses up the worn pieces, so the list is empty until new ones are put on.
  EXPECT_TRUE(hero->GetEquipmentList().empty());
  EXPECT_EQ(ITEM::GetAmountByTypeId(1013), 1) << "the refund of 40 enchant points";
  EXPECT_EQ(user.GetArmyNumberFromIndex(2), 1);
  EXPECT_TRUE(user.FindRole(2102));
  expectAFreshLoginToAgree();
}

TEST_F(SessionTest, ItemsAreCraftedUsedSoldBoughtAndReceivedByMail) {
  // 413001 is made of 412001, 431001 and 423001, and the last has a recipe of its own.
  TypedRewardMap gifts{
      .item = {{412001, 2}, {431001, 2}, {423001, 1}, {1021, 2}, {1016, 3}},
      .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 1000000}, {ResourceType::mRESOURCE_TYPE_SPAR, 5000}}};
  // The first 413001 uses up the only 423001. The one-key call must therefore make another from
  // these materials before it can make the second 413001.
  for (const auto& [material, count] : GImport<ItemTable>().RecipeOf(423001)->item) gifts.item[material] += count;
  edit([](server::Context& context) {
    context.save.Mail.clear();  // Without the welcome.
    context.save.Mail[1][40] = {.Id = 40, .AfterReadType = MAIL_AFTER_READ_REMOVE, .Item = {{1002, 4}}};
    context.save.Mail[2][41] = {.Id = 41, .Resource = {{ResourceType::mRESOURCE_TYPE_TIANTI, 9}}};
  });
  USER::clsUser& user = logInWith(gifts);

  ASSERT_TRUE(ITEM::CheckRequirement(413001));
  ITEM::Manufacture(413001);
  settle();
  ASSERT_TRUE(ITEM::CheckOneKeyComp(413001));
  ITEM::ManufactureOneKey(413001);
  settle();
  EXPECT_EQ(ITEM::GetAmountByTypeId(413001), 2);

  // Read after the crafting, so that its cost does not enter the sums below.
  const int64_t cash = user.GetCash(), gold = user.GetGold();
  ASSERT_TRUE(user.FindItem(1021)->Use(2));
  ASSERT_TRUE(user.FindItem(1016)->Sell(2));
  settle();
  EXPECT_EQ(user.GetCash(), cash + 2 * 50);
  EXPECT_EQ(user.GetGold(), gold + 2 * 1000);

  const auto shop = openShop(ShopType::Normal);
  shop->Refresh();
  settle();
  EXPECT_EQ(shop->GetRefreshCount(), 1);
  const SellStatus& slot = shop->GetSellStatusList().at(1);
  const GoodsRow& goods = *shop->GetShopInfoByIndex(slot.infoIndex);
  // The goods are drawn by the server and may be of a type already held, so the count before the
  // purchase is needed.
  const int held = ITEM::GetAmountByTypeId(goods.ItemType);
  int purchases = 0;
  // The second tap comes before the first has its reply and must not buy again.
  for (int tap = 0; tap < 2; ++tap) shop->Buy(slot, [&] { ++purchases; });
  settle();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(ITEM::GetAmountByTypeId(goods.ItemType), held + goods.Amount);

  EXPECT_TRUE(REDDOT::IsActived("mail"));
  ItemCounts shown;
  MAIL::RequestMailRead(40, [&](const MAIL::Granted& granted) { shown = granted.items; });
  for (int tap = 0; tap < 2; ++tap) MAIL::RequestMailRead(41);
  settle();
  EXPECT_EQ(shown, (ItemCounts{{1002, 4}}));
  EXPECT_EQ(user.GetResourceByType(ResourceType::mRESOURCE_TYPE_TIANTI), 9);
  // Mail 40 is removed once read, while 41 stays in the list. Its 9 points are counted once in
  // spite of the two taps.
  EXPECT_EQ(MAIL::GetMailDataSortedList().size(), 1u);
  EXPECT_FALSE(REDDOT::IsActived("mail"));
  expectAFreshLoginToAgree();
}

TEST_F(SessionTest, AStarSkillIsGainedAndOnlyThenItsDebrisBreaksDown) {
  constexpr int kSkill = 51002;
  USER::clsUser& user = logInWith({.item = {{kSkill, 12}}});
  const int64_t gold = user.GetGold();
  // The debris cannot be broken down while its skill has not been gained.
  EXPECT_FALSE(user.FindItem(kSkill)->Use(1));
  EXPECT_THAT(TextOf<MSG_BOX::clsModelessMsgBox>(), HasSubstr("还没有激活"));

  int gained = 0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Adds the grade rather than one, so the total of 1 shows both that the callback ran once and
    // that the skill starts at grade 1.
    user.GainStarSkill(kSkill, [&] { gained += user.GetStarSkillGrades().at(kSkill); });
    settle();
  }
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(user.GetGold(), gold - 10000);

  ASSERT_TRUE(user.FindItem(kSkill)->Use(2));
  settle();
  // Of the 12 pieces, gaining the skill took 10 and this use the last 2.
  EXPECT_FALSE(user.FindItem(kSkill));
  EXPECT_EQ(user.GetTechPoint(), 2 * ITEM::GetItemInfo(kSkill)->Effect.value());
  expectAFreshLoginToAgree();
}

TEST_F(SessionTest, AllSevenShopsOpenAndTheServerCanRestockOne) {
  logIn();
  for (size_t type = 0; type < kEnumNames<ShopType>.size(); ++type) {
    EXPECT_FALSE(openShop(static_cast<ShopType>(type))->GetSellStatusList().empty()) << type;
  }
  const auto shop = USER::GetPlayer().FindShop(ShopType::Zodiac);
  bool isAnnounced = false;
  EVENT::AddEventListener(nullptr, *shop, SHOP::EVENT_SHOP_UPDATE, [&] { isAnnounced = true; });
  // The push names only the shop and carries no goods, so the list ends up empty while the shop
  // object stays the same.
  server.PushTo("captain", EnvelopeOf(msg::shop::Restocked{.type = ShopType::Zodiac}));
  // No request is outstanding, so settle would not wait for the push.
  Until([&] { return isAnnounced; });
  EXPECT_TRUE(shop->GetSellStatusList().empty());
  EXPECT_EQ(shop->GetTypeString(), ShopType::Zodiac);
}

TEST_F(SessionTest, AShopRestocksOnlyWhenThatIsDue) {
  logIn();
  const auto shop = openShop(ShopType::Normal);
  shop->Buy(shop->GetSellStatusList().at(1));
  settle();
  ASSERT_TRUE(shop->GetSellStatusList().at(1).soldout);
  shop->AutoRefresh();
  // Checked without settling: before the restock is due, the call must not even send a request.
  EXPECT_FALSE(NETWORK::IsAwaitingReply());

  serverTime = now += kSecondsPerDay;
  shop->AutoRefresh();
  settle();
  EXPECT_FALSE(shop->GetSellStatusList().at(1).soldout);
}

TEST_F(SessionTest, PurchasesStopAtTheDaysLimitAndStartAgainTheNextDay) {
  USER::clsUser& user = logInWith({.resource = {{ResourceType::mRESOURCE_TYPE_SPAR, 1000}}});
  const int energy = user.GetEnergy();
  const int limit = user.CheckEnergyBuyCnt().limit;
  int bought = 0;
  // Runs one time more than the limit allows; the last attempt must add nothing.
  for (int attempt = 0; attempt <= limit; ++attempt) {
    user.BuyEnergy([&](int addEnergy) { bought += addEnergy; });
    settle();
  }
  EXPECT_EQ(bought, limit * USER::GetBuyEnergyInfo(1)->Energy);
  EXPECT_EQ(user.GetEnergy(), energy + bought);

  int64_t expectedGold = user.GetGold();
  // The multiple is known only from the reply, so the expected sum is built from what the callback
  // is told.
  user.BuyGold([&](const USER::GoldPurchase& purchase) { expectedGold += purchase.gold * purchase.multiple; });
  settle();
  EXPECT_EQ(user.GetGold(), expectedGold);
  EXPECT_TRUE(REDDOT::IsActived("task")) << "buying gas is a daily task";

  // The day changes within one session, without a new login. The next purchase is the first of the
  // new day, the daily task is back at 0, and the list of login times has grown to two.
  serverTime = now += kSecondsPerDay;
  user.BuyEnergy();
  settle();
  EXPECT_EQ(user.GetEnergyBuyCnt(), 1);
  EXPECT_EQ(user.GetDailyTaskNumber("GasBuyTimes"), 0);
  EXPECT_EQ(user.GetTodayNumber(), 14);
  EXPECT_EQ(user.GetContinueLoginTimeList().size(), 2u);
}

TEST_F(SessionTest, TheWholeMailBoxCanBeFetched) {
  logIn();
  // Put in after the login, so the client can know of the mail only by fetching it. The callback
  // reads the list itself, which must be filled by then.
  edit([](server::Context& context) { context.save.Mail = {{1, {{40, {.Id = 40}}}}}; });
  size_t listed = 0;
  MAIL::RequestAllMails([&] { listed = MAIL::GetMailDataSortedList().size(); });
  settle();
  EXPECT_EQ(listed, 1u);
  EXPECT_TRUE(REDDOT::IsActived("mail"));
}

TEST_F(SessionTest, TimeBringsSkillPointsAndTheOnlineRewardAcrossVisits) {
  edit([](server::Context& context) { context.save.SkillPoint = 0; });
  logIn();
  serverTime = now += 200;
  ONLINE::RequestOnlineReward([] { ADD_FAILURE() << "it is not ready"; });
  settle();

  serverTime = now += 440;
  // The reward counts time online only: 200 seconds before this login leave 100 of 300. Skill
  // points also count the time away: 640 seconds give 2 points at 300 each, and the 40 left over
  // leave 260 to the next.
  USER::clsUser& user = logIn();
  EXPECT_EQ(ONLINE::GetOnlineRewardStatus().secondsLeft, 100) << "the time away does not count";
  user.GetSkillPointInitInfo();
  settle();
  EXPECT_EQ(user.GetSkillPoint(), 2);
  EXPECT_EQ(user.GetSkillPointUpLeftTime(), 260);

  serverTime = now += 100;
  const int64_t cash = user.GetCash();
  ONLINE::RequestOnlineReward();
  settle();
  EXPECT_EQ(user.GetOnlineData().RewardId, 2);
  EXPECT_EQ(user.GetCash(), cash + 50);
  EXPECT_FALSE(user.FindItem(1006)) << "the item only stands for crystal";
}

// Each step is shown before the server has it. When the stock that the server holds falls short, the player sees the
// server's reason and the hero and the stock are what the server has.
TEST_F(SessionTest, ARefusedGrowthStepShowsWhyAndLeavesWhatTheServerHas) {
  const RoleRow& row = *ROLE::GetRoleData(kHero);
  TypedRewardMap gifts{.item = {{1003, 5}, {1016, 3}, {601101, 20}},
                       .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 100000}},
                       .teamExp = 1000};
  for (const auto& [slot, typeId] : row.EquipmentInfo.At(1)) ++gifts.item[typeId];
  USER::clsUser& user = logInWith(gifts);
  const auto hero = user.FindRole(kHero);
  // GetGold reads the gas resource, which is why the gas granted above and the gas set to 10 below
  // are both checked through it.
  const int64_t gas = user.GetGold();
  EQUIPMENT::OneTouchEquip(kHero);
  settle();
  ASSERT_EQ(hero->GetEquipmentList().size(), 7u);
  // Removes the stock behind the client's back, so the client's own check passes and only the
  // server refuses.
  const auto takeOnServer = [&](int typeId) { edit([typeId](server::Context& c) { c.save.Item.erase(typeId); }); };
  // The tip goes once read, so that each step must show its own.
  const auto tip = [this] {
    const std::string text = TextOf<MSG_BOX::clsModelessMsgBox>();
    if (const auto shown = Newest<MSG_BOX::clsModelessMsgBox>()) shown->Close();
    Seconds(0.5);
    EXPECT_FALSE(Newest<MSG_BOX::clsModelessMsgBox>());
    return text;
  };

  takeOnServer(601101);
  bool celebrated = false;
  ASSERT_TRUE(hero->Starup({}, [&] { celebrated = true; }));
  confirmBox();
  EXPECT_EQ(tip(), "物品不足");
  EXPECT_EQ(hero->GetStar(), 1);
  EXPECT_FALSE(celebrated);
  EXPECT_EQ(ITEM::GetAmountByTypeId(601101), 0) << "as the server has it";
  EXPECT_EQ(user.GetGold(), gas) << "the gas back";

  takeOnServer(1003);
  hero->AddExp(2000);
  ASSERT_GT(hero->GetLevel(), 1);
  // The start given here, level 1 without experience, is what the hero returns to after the
  // refusal.
  ASSERT_TRUE(hero->Expup({{1003, 1}}, {.level = 1, .exp = 0}));
  settle();
  EXPECT_EQ(tip(), "物品不足");
  EXPECT_EQ(hero->GetLevel(), 1);
  EXPECT_EQ(hero->GetExp(), 0);

  takeOnServer(1016);
  ASSERT_TRUE(user.FindItem(1016)->Sell(2));
  settle();
  EXPECT_EQ(tip(), "物品不足");
  // The client held 3 and tried to sell 2. After the refusal it shows none, as the server does,
  // and not the 3 from before.
  EXPECT_FALSE(user.FindItem(1016));
  EXPECT_EQ(user.GetGold(), gas);

  // Comes last, because the steps above compare the gas with its first amount.
  edit([](server::Context& c) { c.save.ResourceMap[ResourceType::mRESOURCE_TYPE_GAS] = 10; });
  bool evolved = false, putBack = false;
  // The second callback is for the refusal. It counts the pieces at the moment it is called, so it
  // proves that they are back by then and not merely after settling.
  ASSERT_TRUE(hero->Qualityup([&] { evolved = true; }, [&] { putBack = hero->GetEquipmentList().size() == 7; }));
  settle();
  EXPECT_EQ(tip(), "燃气不足");
  EXPECT_FALSE(evolved);
  EXPECT_TRUE(putBack) << "the pieces are worn again before the caller hears of it";
  EXPECT_EQ(hero->GetQuality(), 1);
  EXPECT_EQ(user.GetGold(), 10);
  expectAFreshLoginToAgree();
}

TEST_F(SessionTest, ARefusalGivesBackWhatTheClientHadSpent) {
  USER::clsUser& user = logInWith({.item = {{421001, 1}}});
  EQUIPMENT::Equip(kHero, 421001, 1);
  // The piece leaves the stock at once, before the server has answered.
  EXPECT_FALSE(user.FindItem(421001));
  settle();
  EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), "装备失败！");
  EXPECT_EQ(ITEM::GetAmountByTypeId(421001), 1);

  bool isDone = false;
  MAIL::RequestMailRead(99, [&](const MAIL::Granted&) { isDone = true; });
  settle();
  EXPECT_THAT(DismissBox(), HasSubstr("邮件已过期"));
  // The callback runs after a refusal too, so a caller waiting for it is not left hanging.
  EXPECT_TRUE(isDone);
}

}  // namespace
}  // namespace tormelix
