/*
 * Applies JSON patches and save records to the player's model and checks the state they leave and
 * the events they raise. The fixture loads a sample player and turns each event it listens to into
 * a short string in one shared log. Its update() empties that log before applying a patch, so a
 * test compares the whole run of announcements in order. Tests that need other data change a
 * sample save and load a player from it.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "content/rules/role_stats.h"
#include "player/equipment.h"
#include "player/item.h"
#include "player/mail.h"
#include "player/npc.h"
#include "player/purchase_screens.h"
#include "support/link_test.h"
#include "support/sample_player.h"
#include "ui/reddot.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class UserTest : public LinkTest {
 protected:
  UserTest() {
    listen(user, USER::EVENT_USER_UPDATE, [](const auto& change) {
      return fmt::format("{} {}>{}", change.key, JSON::Encode(change.from), JSON::Encode(change.to));
    });
    listen(user, USER::EVENT_RESOURCE_UPDATE, [](const auto& change) { return fmt::format("resource {}", change.to); });
    listen(user, USER::EVENT_ENERGY_UPDATE, [](const auto& change) { return fmt::format("energy {}", change.to); });
    listen(user, USER::EVENT_ITEM_CREATE, [](int typeId) { return fmt::format("+{}", typeId); });
    listen(user, USER::EVENT_ITEM_RELEASE, [](int typeId) { return fmt::format("-{}", typeId); });
    listen(user, USER::EVENT_ROLE_CREATE, [](const auto& role) { return fmt::format("+{}", role->GetTypeId()); });
    listen(user, USER::EVENT_ACHIEVEMENT_UPDATE, [](bool canReceive) { return fmt::format("claim {}", canReceive); });
    // This listener and the next hang on one item and one role, not on the user, so amounts and
    // hero changes of other belongings leave no entry.
    listen(*user.FindItem(1001), ITEM::EVENT_ITEM_UPDATE,
           [](const auto& change) { return fmt::format("amount {}>{}", change.from, change.to); });
    listen(*user.FindRole(1101), ROLE::EVENT_ROLE_UPDATE,
           [](const auto& change) { return fmt::format("hero {} {}", change.key, change.to); });
  }

  // The event type fixes Data, so a describe written with auto receives the right change. The
  // returned text is appended to events in the order in which the events fire.
  template <class Data, class Describe>
  void listen(clsObject& target, EventType<Data> type, Describe describe) {
    EVENT::AddEventListener(nullptr, target, type,
                            [this, describe](const Data& data) { events.push_back(describe(data)); });
  }

  // Returns a copy, while events itself keeps the entries and goes on collecting after the call.
  std::vector<std::string> update(std::string_view json) {
    events.clear();
    USER::Update(JSON::Decode(json));
    return events;
  }

  // Members are initialised before the constructor's body runs, so the player is loaded before the
  // listeners above are attached and its loading leaves no entries.
  USER::clsUser& user = LoadSamplePlayer();
  std::vector<std::string> events;
};

TEST_F(UserTest, EachUpdateIsAnnouncedByItsOwnEvent) {
  // The cases run in turn on one player, so each starts from what the last one left. Keys are
  // announced in sorted order: HeadId before Level and Cash before Energy, though the JSON has
  // them the other way round. Setting Level to the 10 it already holds is still announced, and an
  // amount of 0 for item 1002, which is not held, is not.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {R"({"server": {"Level": 3}, "news": 1})", {}},
      {R"({"user": {"Level": 10.0, "HeadId": 3, "LoginTime": 5}})", {"HeadId null>3", "Level 10>10"}},
      {R"({"user": {"Energy": 7, "Cash": 8}})", {"resource 8", "energy 7"}},
      {R"({"resource": [1, 2]})", {"resource 1", "resource 2"}},
      {R"({"item": {"1001": 0, "1002": 0, "1003": 2}})", {"amount 10>0", "-1001", "+1003"}},
      {R"({"role": {"1101": {"Level": 2, "SkillGrades": {"11011": 3}}}})", {"hero Level 2", "hero SkillGrades 3"}},
      {R"({"role": {"1101": {"SkillGrades": {"11012": 4}}, "2102": {"SId": "new", "IsNpc": true}}})",
       {"hero SkillGrades 4", "+2102"}},
      {R"({"achievementAccumulation": {"UserLevel": 9}})", {"claim false"}},
      {R"({"achievementAccumulation": {"UserLevel": 10}})", {"claim true"}},
  };
  for (const auto& [json, expected] : cases) EXPECT_EQ(update(json), expected) << json;
  // LoginTime was stored although no event told of it.
  EXPECT_EQ(user.Get("LoginTime"), Value(5));
  EXPECT_EQ(user.FindRole(1101)->GetSkillGrade(11011), 3);
  EXPECT_EQ(CHAR::GetCharBySId("new"), user.FindRole(2102));
  EXPECT_FALSE(user.FindRole(2102)->GetIsNpc()) << "only an NPC's own building makes it one";
  EXPECT_TRUE(REDDOT::IsActived("achievement"));

  // The resource list above left Cash at 2, its second entry, so taking 2 away announces 0.
  user.Sub("Cash", 2);
  EXPECT_EQ(events.back(), "resource 0");
}

TEST_F(UserTest, WhatDoesNotFitIsLoggedAndTheRestApplied) {
  // Four entries fit: VipLevel, resource 2, item 1002 and the Level of role 1101. The other twelve
  // each log one error: three under user, one under resource, two under item, four under role,
  // then dailytask and the sign-in date. A bad field does not stop its neighbours, as the hero
  // still gets Level 4.
  EXPECT_THAT(update(R"({"user": {"Level": "high", "Luck": 1, "Role": {}, "VipLevel": 2},
                         "resource": {"1": "much", "2": 9},
                         "item": {"77": 1, "1001": 1.5, "1002": 1},
                         "role": {"77": {}, "1101": {"Star": [], "TypeId": 2101, "Level": 4}, "2101": 3},
                         "dailytask": 5, "signInDateTime": {"date": -1e18}})"),
              ElementsAre("VipLevel 0>2", "resource 9", "+1002", "hero Level 4"));
  EXPECT_THAT(TakeErrors(), SizeIs(12));
  EXPECT_THAT(user.GetSaveData().Role, SizeIs(3));

  UserSaveData save = SampleSave();
  // Three records name the type 77: a role, an item and the piece in slot 1. Each costs one error
  // and is dropped, while the piece in slot 2 and the sample's own roles and items still load.
  save.Role[77] = {};
  save.Item[77] = {.Amount = 1};
  save.Role[1101].Equipment = {{1, {.TypeId = 77}}, {2, {.TypeId = 421001}}};
  const USER::clsUser& loaded = LoadSamplePlayer(save);
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  EXPECT_THAT(loaded.GetRoleList(), SizeIs(3));
  EXPECT_THAT(loaded.GetItemList(), SizeIs(2));
  EXPECT_THAT(loaded.FindRole(1101)->GetEquipmentList(), ElementsAre(testing::Key(2)));
}

TEST_F(UserTest, EnergyComesBackByTheStepAndCatchesUpToItsLimit) {
  const int step = user.GetEnergyUnitTime();
  // From 50, two whole steps give 52. The half step left over joins the next half to make the
  // third, so 53 shows that the remainder is not thrown away.
  now += 2.5 * step;
  Seconds(1.1);
  EXPECT_EQ(user.GetEnergy(), 52);
  now += 0.5 * step;
  Seconds(1.1);
  EXPECT_EQ(user.GetEnergy(), 53) << "the half step was kept";
  now += 1000.0 * step;
  Seconds(1.1);
  EXPECT_EQ(user.GetEnergy(), user.GetEnergyLimit());
}

TEST_F(UserTest, AShortageOffersToBuyAndSpendsNothing) {
  // Stands in for the real purchase screens and remembers the last one opened. The name is not
  // cleared between checks, but each expected name differs from the one before it, so a stale one
  // cannot pass.
  struct Screens : PurchaseScreens {
    void OpenBuyEnergy() override { opened = "energy"; }
    void OpenBuyGold() override { opened = "gas"; }
    void OpenStore() override { opened = "store"; }
    std::string opened;
  };
  const auto screens = std::make_shared<Screens>();
  Service<PurchaseScreens>() = screens;
  // Accepts the offer in the newest modal box, with half a second before and after for the box to
  // come and the screen to open.
  const auto agree = [&] {
    Seconds(0.5);
    Tap(Newest<MSG_BOX::clsModalMsgBox>()->GetCProto().Get<engine::Widget>("bg.btn2_bg.btn_ok"));
    Seconds(0.5);
    return screens->opened;
  };

  EXPECT_TRUE(user.CheckCash(500));
  EXPECT_FALSE(user.CheckCash(501));
  EXPECT_EQ(agree(), "store");
  EXPECT_FALSE(user.CheckEnergy(51));
  EXPECT_EQ(agree(), "energy");
  // Ten of item 1001 are held and one is asked for, so only the gold can fall short.
  EXPECT_FALSE(ROLE::CheckRequirement(user, {.item = {{1001, 1}}, .gold = 50001}));
  EXPECT_EQ(agree(), "gas");

  // Item 1001 is in stock but 1002 is not. The amount still being 10 afterwards shows that nothing
  // is taken unless the whole price can be paid.
  EXPECT_FALSE(user.FindRole(1101)->Expup({{1001, 1}, {1002, 1}}, {}));
  EXPECT_FALSE(user.FindItem(1001)->Sell(-1));
  EXPECT_EQ(ITEM::GetAmountByTypeId(1001), 10);
  EXPECT_FALSE(NETWORK::IsAwaitingReply());
}

TEST_F(UserTest, ReleasedBelongingsStayReadableAndFreeTheirServerIds) {
  // Kept across the sale: selling all ten removes the item from the save, yet this handle must
  // still answer.
  const auto item = user.FindItem(1001);
  ASSERT_TRUE(item->Sell(10));
  EXPECT_EQ(item->GetTypeId(), 1001);
  EXPECT_FALSE(user.GetSaveData().Item.contains(1001));

  // The server id "1101" belongs to the player's own role, so a second role may not claim it.
  // Without an id the load succeeds and leaves that role at level 1.
  EXPECT_THROW(ROLE::Load({.SId = "1101", .TypeId = 1101, .Level = 9}), Error);
  EXPECT_EQ(ROLE::Load({.TypeId = 1101, .Level = 9})->GetLevel(), 9);
  EXPECT_EQ(user.FindRole(1101)->GetLevel(), 1);

  events.clear();
  user.Release();
  Seconds(2);
  EXPECT_FALSE(CHAR::GetCharBySId("1101"));
  // Item 1001 was sold above, so 1005 is the one item left to announce its release.
  EXPECT_THAT(events, ElementsAre("-1005"));
}

TEST_F(UserTest, MailIsSortedUnreadFirstAndLightsItsDot) {
  // Mail 2 is the newest but read, so it comes last. The unread ones go from newest to oldest: 3
  // at 200, then 1 at 100.
  update(R"({"mail": {"new": {"1": {"Id": 1, "Time": 100}, "2": {"Id": 2, "Time": 300}, "3": {"Id": 3, "Time": 200}},
                      "read": 2}})");
  std::vector<int64_t> order;
  for (const MailRecord& mail : MAIL::GetMailDataSortedList()) order.push_back(mail.Id);
  EXPECT_THAT(order, ElementsAre(3, 1, 2));
  EXPECT_TRUE(REDDOT::IsActived("mail"));
  // Mails 1 and 3 go. The unknown mail 4 is passed over and the list under "9" removes nothing, so
  // the read mail 2 stays and the dot goes out.
  update(R"({"mail": {"remove": {"1": [1], "3": [3, 4], "9": [2]}}})");
  EXPECT_THAT(MAIL::GetMailDataMapCache(), SizeIs(1));
  EXPECT_FALSE(REDDOT::IsActived("mail"));
}

TEST_F(UserTest, TheCampaignTaskTakesEachRecordWhole) {
  const auto chart = CHART_TASK::GetTask();
  chart->UpdateSaveData({.UserData = JSON::Decode(R"({"Normal": {"Progress": 10103, "RewardMap": {"101": false}},
                                                   "Ace": {"RefreshMap": {"10101": {"LeftCnt": 0, "BuyCnt": 1}}}})")});
  // Progress names the planet that is still to be won: at 10103, planet 10102 is finished and
  // 10103 is not.
  EXPECT_TRUE(user.GetPlanetIsFinished(10102));
  EXPECT_FALSE(user.GetPlanetIsFinished(10103));
  // A recorded false or 0 is an answer in itself. Planet 10102 has no record, which gives nullopt
  // rather than 0.
  EXPECT_EQ(chart->CheckNebularReward(ChartTag::TAG_NORMAL, 101), false);
  EXPECT_EQ(chart->GetAceChartLeftTimes(10101), 0);
  EXPECT_EQ(chart->GetAceChartLeftTimes(10102), std::nullopt);
  EXPECT_EQ(user.GetSaveData().Chart(), chart->GetUserData()) << "the achievements' judges read the save";
}

TEST_F(UserTest, ATaskWithoutAClassStaysReadable) {
  UserSaveData save = SampleSave();
  save.Task["relic"] = {.TotalScore = 5, .Score = 2};
  EXPECT_EQ(LoadSamplePlayer(save).GetTaskById("relic")->GetLeftScore(), 3);
}

TEST_F(UserTest, AnNpcsOverridesCountInAllButItsRawValues) {
  // An override of 0 counts as a real value, while -1 leaves the computed one in place.
  const NpcData data{.RoleId = 1104, .Level = 5, .AttrMap = {{{Attribute::Attack, 0}, {Attribute::MaxHp, -1}}}};
  const auto npc = NPC::CreateNpcByInfoData(data, 11042);
  // A plain role of the same type and level gives the values that the NPC would have without
  // overrides.
  const auto hero = ROLE::Create(1104, 5);
  EXPECT_TRUE(npc->GetIsNpc());
  EXPECT_FALSE(hero->GetIsNpc());
  EXPECT_EQ(npc->GetAttr(Attribute::Attack), 0);
  EXPECT_EQ(npc->GetRawAttr(Attribute::Attack), hero->GetAttr(Attribute::Attack));
  EXPECT_EQ(npc->GetAttr(Attribute::MaxHp), hero->GetAttr(Attribute::MaxHp));
  EXPECT_EQ(npc->GetCombat(), CombatPower(GetTables(), data));
  // The data says level 5, so the 2 here comes from the id 11042 and not from the data.
  EXPECT_EQ(npc->GetNpcInfo().Level, 2);
  EXPECT_THROW(NPC::Create(5), Error);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace tormelix
