// 100,000 hostile requests, in shares that can run side by side.
#include <gtest/gtest.h>

#include <set>

#include "content/messages/achievement.h"
#include "content/messages/auth.h"
#include "content/messages/blackhole.h"
#include "content/messages/cdkey.h"
#include "content/messages/chart_task.h"
#include "content/messages/colony.h"
#include "content/messages/daily_task.h"
#include "content/messages/developer.h"
#include "content/messages/dipper.h"
#include "content/messages/equipment.h"
#include "content/messages/gm.h"
#include "content/messages/im.h"
#include "content/messages/item.h"
#include "content/messages/level_guide.h"
#include "content/messages/lost_ruins.h"
#include "content/messages/lottery.h"
#include "content/messages/mail.h"
#include "content/messages/newbie.h"
#include "content/messages/online.h"
#include "content/messages/optional_guide.h"
#include "content/messages/rankings.h"
#include "content/messages/role.h"
#include "content/messages/shop.h"
#include "content/messages/sign_login.h"
#include "content/messages/skill.h"
#include "content/messages/tian_ti.h"
#include "content/messages/trial.h"
#include "content/messages/user.h"
#include "content/messages/user_setting.h"
#include "content/messages/user_skill.h"
#include "content/messages/user_skillpoint.h"
#include "content/messages/zodiac.h"
#include "content/rules/campaign.h"
#include "server/game/game_service.h"
#include "server/modules/modules.h"
#include "server/player/rewards.h"
#include "support/mutator.h"

namespace tormelix::server {
namespace {

constexpr unsigned kShares = 8;
// The division leaves no remainder: a share is 12500 packets, and the eight together make the full
// 100,000.
constexpr int kPacketsAShare = 100000 / kShares;
// Packets served between two checks of the save. A share holds exactly 50 such rounds, so its last
// check falls on its last packet; a size that does not divide the share would leave the tail
// unchecked.
constexpr int kPacketsARound = 250;

constexpr int kHero = 1101, kHeroSkill = 11011, kRifleman = 2101;
constexpr int kPotion = 1001, kOre = 1013, kArmour = 421001, kHeroPieces = 601101;
constexpr int kNebula = 101, kPlanet = 10101;
// The session is opened for this party and the requests are served in its name, so both places use
// the one constant.
constexpr const char* kPlayersParty = "user 1000";

// Prepares one player in a store, then sends requests through the real service. Samples are
// well-formed requests in decoded form; serveEachSample shows that they work, and mutate feeds
// damaged copies through unpack and serve. The prepared save is put back again and again, so that
// what one request spends or breaks does not decide the fate of those far behind it. A derived
// fixture changes the requests by overriding samples.
class MutatedPacketsTest : public testing::TestWithParam<unsigned> {
 protected:
  // A rich player, past the first chapter and in the middle of everything, so that a mutant gets far into its handler.
  explicit MutatedPacketsTest(bool grantsGmRight = false) : options(makeOptions(grantsGmRight)) {
    service.Edit("solbrin", "1", [this](Context& context) {
      context.save.Level = 30;
      context.save.VipLevel = 10;
      // The mail that the Read sample asks for by its id, 5.
      context.save.Mail[1][5] = {.Id = 5, .Item = {{kPotion, 1}}};
      Grant(context,
            {.item = {{kPotion, 900}, {kOre, 900}, {kArmour, 900}, {kHeroPieces, 900}},
             .resource = {{ResourceType::mRESOURCE_TYPE_GAS, 1000000}, {ResourceType::mRESOURCE_TYPE_SPAR, 1000000}},
             .energy = 900});
      const ChartTable& chart = context.tables.Get<ChartTable>();
      // A copy, on which normal wins are recorded one after another until the Ace track has
      // progress too. The wins reach the save only when the tracks are encoded back into it below.
      ChartTracks tracks = context.save.Chart();
      while (tracks.Ace.Progress == 0) RecordWin(chart, tracks, ChartTag::TAG_NORMAL, tracks.Normal.Progress, 3);
      context.save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);

      // Called directly, without packets or a session, to leave behind the state that later
      // samples build on. Since the save is restored between samples, a sample cannot count on an
      // earlier one: the result of a fight, for example, needs the fight started here.
      const Handlers handlers = AllHandlers();
      handlers.Serve(msg::pay::MakeBill{.typeId = 1}, context);
      handlers.Serve(msg::shop::GetShopData{}, context);
      handlers.Serve(msg::equipment::Equip{kRifleman, kArmour, 1}, context);
      handlers.Serve(msg::chart_task::SendFightStart{.planetId = kPlanet}, context);
      // Which planets the colony holds is known only once it has been set up, so the id is taken
      // from the reply and kept for the samples.
      colonyPlanet = handlers.Serve(msg::colony::InitColonyData{}, context).colonyData.value().EnemyMap.begin()->first;
    });
    // Each sample carries this user id and key, so the session has to be open before the first one
    // is served.
    store.OpenSession(session.userId, session.key, kPlayersParty);
  }

  template <class Message>
  Value sampleOf(const Message& message) const {
    // The id 1 is only a placeholder: serveEachSample replaces it, and so does mutate for three
    // packets in four.
    const RequestMessage request{1, session, std::string(Message::kModule), std::string(Message::kAction),
                                 ArgumentsOf(message)};
    // The first four bytes are the length. They are dropped here because unpack writes its own,
    // which lets a test declare a wrong one.
    return MSGPACK::Decode(request.Pack().substr(4));
  }

  // Read only after construction, so the derived fixture's list is used when there is one, and
  // colonyPlanet has been set. Some colony requests appear twice, once with fixed ids and once
  // with the planet and troop of this player, so that mutants start both from strangers' ids and
  // from ones that lead further in.
  virtual std::vector<Value> samples() const {
    using namespace msg;
    const BillId bill{"1-1"};
    return {
        sampleOf(auth::UserLogin{.platformName = "qq", .platformId = ForeignId{2}}),
        sampleOf(pay::MakeBill{.typeId = 1, .row = StoreRow{}}),
        sampleOf(pay::CheckPay{.billId = bill}),
        sampleOf(pay::CheckBill{bill}),
        sampleOf(pay::CancelBill{bill}),
        sampleOf(chart_task::SendFightStart{.planetId = kPlanet}),
        sampleOf(chart_task::SendFightResult{ChartTag::TAG_NORMAL, kPlanet, true, {kHero}, {kRifleman}}),
        sampleOf(chart_task::SendMopUp{ChartTag::TAG_NORMAL, kPlanet, 2, chart_task::MOPUP_REP}),
        sampleOf(chart_task::GetNebularReward{.nebularId = kNebula}),
        sampleOf(chart_task::CheckAceLeftTimes{kPlanet}),
        sampleOf(chart_task::BuyAceTimes{kPlanet}),
        sampleOf(chart_task::Buy10MopUpCard{}),
        sampleOf(item::Use{kHeroPieces, 1}),
        sampleOf(item::Sell{kHeroPieces, 1}),
        sampleOf(item::Manufacture{413001}),
        sampleOf(item::OneTouchManufacture{413001}),
        sampleOf(role::Summon{2102}),
        sampleOf(role::Expup{kHero, {{kPotion, 2}}}),
        sampleOf(role::Starup{kHero}),
        sampleOf(role::Qualityup{kHero}),
        sampleOf(equipment::Equip{kRifleman, kArmour, 1}),
        sampleOf(equipment::OneTouchEquip{kRifleman}),
        sampleOf(equipment::Fumo{kRifleman, kArmour, 1, {{kOre, 1}}}),
        sampleOf(equipment::FumoOneTouch{kRifleman, kArmour, 1}),
        sampleOf(shop::GetShopData{}),
        sampleOf(shop::Refresh{}),
        sampleOf(shop::Buy{ShopType::Normal, 1}),
        sampleOf(mail::Read{5}),
        sampleOf(online::RequestReward{}),
        sampleOf(daily_task::ReceiveReward{"MiddayEnergyReward"}),
        sampleOf(achievement::ReceiveReward{330001}),
        sampleOf(sign_login::UserSignIn{1}),
        sampleOf(sign_login::ReceiveContinueLoginReward{1}),
        sampleOf(cdkey::CheckCDKey{.code = "NEWCOMER-A"}),
        sampleOf(skill::GainStarSkill{51002}),
        sampleOf(user_skill::StarSkillUp{51001, 5}),
        sampleOf(user::BuyGold{}),
        sampleOf(user::BuyEnergy{}),
        sampleOf(user_setting::ChangeHead{1}),
        sampleOf(user_setting::RandomName{}),
        sampleOf(user_setting::RequestChangeUserName{"星海来客"}),
        sampleOf(im::RequestMsg{}),
        sampleOf(
            im::ReqSendMsg{.to = {.Channel = im::mIM_CHANNEL_TYPE_USER, .Id = 900001}, .msg = {.Content = "你好"}}),
        sampleOf(im::ShutdownIM{}),
        sampleOf(zodiac::GetRankData{}),
        sampleOf(zodiac::GetZodiacPanelUserData{}),
        sampleOf(zodiac::RefreshZodiacProgress{}),
        sampleOf(zodiac::GetConstellationUserData{1}),
        sampleOf(zodiac::SetZodiacUserData{1, 1, zodiac::FightReport{true, {kHero}, {kRifleman}}}),
        sampleOf(zodiac::SetZodiacUserData{1, 1, std::nullopt}),
        sampleOf(blackhole::GetRankData{}),
        sampleOf(blackhole::GetUserData{}),
        sampleOf(blackhole::RefreshRiftTimes{}),
        sampleOf(blackhole::SendRiftData{2, 3, 10000}),
        sampleOf(user_skillpoint::SkillPointAdd{}),
        sampleOf(newbie::FinishedSpecificEvent{"lesson"}),
        sampleOf(optional_guide::StartOptionalGuide{"HeroUpGrade"}),
        sampleOf(optional_guide::FinishedOptionalGuide{"HeroUpGrade"}),
        sampleOf(level_guide::StartLevelGuide{"StartTianTi"}),
        sampleOf(level_guide::FinishedLevelGuide{"StartTianTi"}),
        sampleOf(tian_ti::RequestRankInfo{}),
        sampleOf(tian_ti::RequestTopRankInfo{}),
        sampleOf(tian_ti::RequestRankInfoN{2990}),
        sampleOf(tian_ti::GetTroop{}),
        sampleOf(tian_ti::SetTroop{{.RoleIdMap = {{3, kHero}, {2, kRifleman}}}, {{1, {51002, 1}}}}),
        sampleOf(tian_ti::RequestFightWithRankN{2990, {.RoleIdMap = {{3, kHero}}}, {}}),
        sampleOf(tian_ti::SendFightResult{1, true}),
        sampleOf(tian_ti::ResetCountdown{}),
        sampleOf(tian_ti::BuyFightTimes{}),
        sampleOf(tian_ti::RequestRecord{}),
        sampleOf(colony::InitColonyData{}),
        sampleOf(colony::SyncColonyData{}),
        sampleOf(colony::RequestOccupyFight{1004, {.RoleIdMap = {{3, kHero}}, .StarSkillIdMap = {{1, 51002}}}}),
        sampleOf(colony::OccupyPlanet{1004, true, std::vector{kHero}, std::vector{kRifleman}}),
        sampleOf(colony::RequestTroop{1001, 1'000'000'001}),
        sampleOf(colony::SetTroop{{.RoleIdMap = {{3, kHero}, {2, kRifleman}}}}),
        sampleOf(colony::GainReward{100}),
        sampleOf(colony::ChangeEnemyUser{1001}),
        sampleOf(lottery::RequestInitData{}),
        sampleOf(lottery::DrawLottery{kSparLotteryId, LOTTERY_MODE_TEN_TIME}),
        sampleOf(lottery::DrawLottery{kGasLotteryId, LOTTERY_MODE_FREE}),
        sampleOf(lottery::SpecialLottery{}),
        sampleOf(trial::GetTrialUserData{}),
        sampleOf(trial::SendFightStart{1}),
        sampleOf(trial::SendFightResult{1, 1, true, {kHero}, {kRifleman}}),
        sampleOf(dipper::RequestInitData{}),
        sampleOf(dipper::OccupyStar{1, {kHero}, {kRifleman}}),
        sampleOf(dipper::OpenBox{1}),
        sampleOf(dipper::Restart{}),
        sampleOf(lost_ruins::RequestLostRuinsData{2}),
        sampleOf(lost_ruins::OpenNextRuinsWay{}),
        sampleOf(lost_ruins::WalkToNextRuins{2}),
        sampleOf(lost_ruins::ExecuteEvent{.win = true, .answers = {{1, 2}}}),
        sampleOf(colony::InitColonyData{}),
        sampleOf(colony::SyncColonyData{}),
        sampleOf(colony::RequestOccupyFight{colonyPlanet, colonyTroop}),
        sampleOf(colony::OccupyPlanet{colonyPlanet, true, std::vector{kHero}, std::vector<int>{}}),
        sampleOf(colony::RequestTroop{colonyPlanet, 0}),
        sampleOf(colony::SetTroop{colonyTroop}),
        sampleOf(colony::GainReward{100}),
        sampleOf(colony::ChangeEnemyUser{colonyPlanet}),
    };
  }

  // Nothing for a packet that the server drops.
  static std::optional<RequestMessage> unpack(const std::string& body, uint32_t declaredLength) {
    // The length goes in front with its lowest byte first: a body of 300 bytes, 0x12C, gets 2C 01
    // 00 00.
    std::string packet;
    for (int shift = 0; shift < 32; shift += 8) packet += static_cast<char>(declaredLength >> shift);
    try {
      return RequestMessage::Unpack(packet + body);
    } catch (const Error&) {
      // Only an Error counts as a dropped packet. An exception of another kind passes through and
      // fails the test.
      return std::nullopt;
    }
  }

  void serve(const RequestMessage& request) {
    // At least one packet must come back, since at throws on an empty list. Its arguments begin
    // with the id of the request, followed by the reply.
    const Value::Array answer = service.Serve(request, kPlayersParty).packets.at(0).arguments;
    ASSERT_EQ(answer.at(0), request.id);
    const Value& reply = answer.at(1);
    // A reply may carry no ok at all, which is no refusal; only an explicit false is. The action
    // therefore counts as granted when the code is SUCCESS and ok is absent or not false.
    const bool isRefused = reply.Find("ok") && *reply.Find("ok") == Value(false);
    if (*reply.Find("code") == Encode(KX_NETWORK_CODE::SUCCESS) && !isRefused) granted.insert(request.action);
  }

  void expectSoundSave() {
    // Decoded afresh from the store, so the check covers what was really saved and also that it
    // can still be read.
    const auto save = DecodeAs<UserSaveData>(store.LoadPlayer(session.userId).save);
    EXPECT_GE(save.Energy, 0);
    for (const auto& [resource, amount] : save.ResourceMap) EXPECT_TRUE(amount >= 0 && amount < mostResource) << amount;
    // An amount of 0 fails as well: an item that is used up must leave the map rather than stay
    // with nothing in it.
    for (const auto& [typeId, item] : save.Item) EXPECT_TRUE(item.Amount > 0 && item.Amount < 10000) << typeId;
  }

  // Static, because it runs while the members are still being built. The seed and the clock are
  // fixed, so a failing share fails the same way when it is run again.
  static Options makeOptions(bool grantsGmRight) {
    return {.seed = 1,
            .grantsGmRight = grantsGmRight,
            .clock = {[] { return 1.6e9; }, [](int64_t) { return 0; }},
            .log = [](std::string_view) {}};
  }

  // Each sample once, on the prepared player.
  void serveEachSample() {
    const Store::Player prepared = store.LoadPlayer(session.userId);
    // The ids count down from -1, so they never meet the positive ones that mutate hands out from
    // 1 upward.
    for (int64_t id = 0; const Value& sample : samples()) {
      const std::string body = MSGPACK::Encode(sample);
      // A sample that the server would drop has no value here, and the exception ends the test at
      // once.
      RequestMessage request = unpack(body, static_cast<uint32_t>(body.size())).value();
      request.id = --id;
      serve(request);
      // Undoes the sample, so that each starts from the same riches whatever its place in the
      // list.
      store.SavePlayer(session.userId, prepared);
    }
  }

  void mutate() {
    // The share's number is the seed, so each share makes its own mutants and makes them again on
    // every run.
    Mutator mutator(samples(), GetParam());
    const Store::Player prepared = store.LoadPlayer(session.userId);
    for (int count = 1; count <= kPacketsAShare; ++count) {
      const std::string body = mutator.Next();
      // Every fiftieth packet declares the greatest possible length, whatever its body holds; the
      // others declare their true size, so that damage to the body itself is what gets tried.
      if (auto request = unpack(body, count % 50 == 0 ? UINT32_MAX : static_cast<uint32_t>(body.size()))) {
        // Some keep an id that has been answered; the others reach their handler.
        if (count % 4 != 0) request->id = count;
        serve(*request);
      }
      // Within a round the changes pile up, so that mutants also meet a save that others have
      // altered. The check has to come before the restore, or it would only ever see the prepared
      // save.
      if (count % kPacketsARound != 0) continue;
      expectSoundSave();
      store.SavePlayer(session.userId, prepared);
    }
    // Counts different actions, not packets: a thousand grants of one action still count as one.
    EXPECT_GT(granted.size(), 10u) << "the mutants did not get through";
  }

  // A planet of the player's colony, which has opened at its level.
  int colonyPlanet = 0;
  const ColonyTroopData colonyTroop{.RoleIdMap = {{3, kHero}, {2, kRifleman}}};
  // Grants are bounded only for the GM, whose every request may add a great deal.
  int64_t mostResource = 10000000;
  // Members are built in the order of their declaration, and the service takes the store, the
  // tables and the options, so it must stay below all three.
  const Options options;
  const Session session{1, "key"};
  Store store{""};
  Tables tables;
  GameService service{store, tables, AllHandlers(), options};
  // Names of the actions that were granted at least once, gathered by serve for both passes.
  std::set<std::string> granted;
};

TEST_P(MutatedPacketsTest, EachIsDroppedOrAnsweredAndNoneCorruptsTheSave) {
  // Were the samples themselves refused, their mutants would prove little.
  serveEachSample();
  // Actions from many modules that must succeed on the prepared player. When one is missing,
  // either its sample or the preparation in the constructor no longer fits the rules.
  for (const char* action : {"GS01SendFightStart", "GS01SendFightResult", "GS01SendMopUp", "GS01GetNebularReward",
                             "GS01BuyAceTimes", "GS01CheckPay", "GS01Expup", "GS01Buy", "GS01Fumo", "GS01DrawLottery",
                             "GS01RequestOccupyFight", "GS01SetTroop"}) {
    EXPECT_TRUE(granted.contains(action)) << action;
  }
  // The samples alone have put more than ten names in the set, so without this the final count in
  // mutate would pass even if no mutant got through.
  granted.clear();
  mutate();
}

// The developer's requests, on a server that gives every account the GM right.
class MutatedGmPacketsTest : public MutatedPacketsTest {
 protected:
  // Twice a billion for each packet of a round: 250 * 1,000,000,000 * 2 is 500,000,000,000. The
  // first factor is widened before the multiplication, as the product does not fit in 32 bits. A
  // longer round raises the bound with it.
  MutatedGmPacketsTest() : MutatedPacketsTest(true) { mostResource = int64_t{kPacketsARound} * 1'000'000'000 * 2; }

  // Replaces the player's requests rather than adding to them, so the mutants here all descend
  // from these.
  std::vector<Value> samples() const override {
    using namespace msg;
    return {
        sampleOf(gm::AddItem{kPotion, 5}),
        sampleOf(gm::AddRoleInfo{2102}),
        sampleOf(gm::AddPropValue{"2", 500}),
        sampleOf(gm::AddPropValue{"Energy", 10}),
        sampleOf(gm::DoString{"return 1"}),
        sampleOf(gm::SetRoleQuality{kHero, 3}),
        sampleOf(gm::SetRoleStar{kHero, 2}),
        sampleOf(gm::SetRoleGrade{kHero, 20}),
        sampleOf(gm::AddRoleItems{kRifleman, 1}),
        sampleOf(gm::SetRoleNpcSkill{kHero, kHeroSkill, 5}),
        sampleOf(gm::SetStarSkill{0, 0}),
        sampleOf(gm::MakeChartWin{kPlanet, "Ace"}),
        sampleOf(developer::ReImportAll{}),
        sampleOf(developer::IgnoreNewbie{}),
        sampleOf(gm::InvadeCmd{1}),
        sampleOf(gm::ClearEnemy{}),
        sampleOf(gm::ClearDayData{}),
    };
  }
};

TEST_P(MutatedGmPacketsTest, EachIsDroppedOrAnsweredAndNoneCorruptsTheSave) {
  serveEachSample();
  // DoString, InvadeCmd, ClearEnemy and ClearDayData are served and mutated as well, but their
  // success is not asked for here.
  for (const char* action : {"GS90Add", "GS90AddRoleInfo", "GS90AddPropValue", "GS90SetRoleQuality", "GS90SetRoleStar",
                             "GS90SetRoleGrade", "GS90AddRoleItems", "GS90SetRoleNpcSkill", "GS90SetStarSkill",
                             "GS90MakeChartWin", "GS01ReImportAll", "GS01IgnoreNewbie"}) {
    EXPECT_TRUE(granted.contains(action)) << action;
  }
  granted.clear();
  mutate();
}

// The upper end is left out, so the shares are 0 to 7. Each becomes a test of its own with a fresh
// fixture and store, which is what lets them run side by side.
INSTANTIATE_TEST_SUITE_P(Shares, MutatedPacketsTest, testing::Range(0u, kShares));
// Another 100,000 packets, with the same seeds but other samples to mutate.
INSTANTIATE_TEST_SUITE_P(Shares, MutatedGmPacketsTest, testing::Range(0u, kShares));

}  // namespace
}  // namespace tormelix::server
