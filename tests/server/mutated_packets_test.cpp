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
#include "content/messages/dipper.h"
#include "content/messages/equipment.h"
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
constexpr int kPacketsAShare = 100000 / kShares;
constexpr int kPacketsARound = 250;

constexpr int kHero = 1101, kRifleman = 2101;
constexpr int kPotion = 1001, kOre = 1013, kArmour = 421001, kHeroPieces = 601101;
constexpr int kNebula = 101, kPlanet = 10101;

class MutatedPacketsTest : public testing::TestWithParam<unsigned> {
 protected:
  // A rich player, past the first chapter and in the middle of everything, so that a mutant gets far into its handler.
  MutatedPacketsTest() {
    service.Edit("solbrin", "1", [](Context& context) {
      context.save.Level = 30;
      context.save.VipLevel = 10;
      context.save.Mail[1][5] = {.Id = 5, .Item = {{kPotion, 1}}};
      Grant(context, {.item = {{kPotion, 900}, {kOre, 900}, {kArmour, 900}, {kHeroPieces, 900}},
                      .resource = {{ResourceType::Gas, 1000000}, {ResourceType::Spar, 1000000}},
                      .energy = 900});
      const ChartTable& chart = context.tables.Get<ChartTable>();
      ChartTracks tracks = context.save.Chart();
      while (tracks.Ace.Progress == 0) RecordWin(chart, tracks, ChartTag::Normal, tracks.Normal.Progress, 3);
      context.save.Task[std::string(kChartTaskKey)].UserData = Encode(tracks);

      const Handlers handlers = AllHandlers();
      handlers.Serve(msg::pay::MakeBill{.typeId = 1}, context);
      handlers.Serve(msg::shop::GetShopData{}, context);
      handlers.Serve(msg::equipment::Equip{kRifleman, kArmour, 1}, context);
      handlers.Serve(msg::chart_task::SendFightStart{.planetId = kPlanet}, context);
    });
    store.OpenSession(session.userId, session.key);
  }

  std::vector<Value> samples() const {
    using namespace msg;
    const auto body = [&]<class Message>(const Message& message) {
      const RequestMessage request{1, session, std::string(Message::kModule), std::string(Message::kAction),
                                   ArgumentsOf(message)};
      return MSGPACK::Decode(request.Pack().substr(4));
    };
    const BillId bill{"1-1"};
    return {
        body(auth::UserLogin{.platformName = "qq", .platformId = ForeignId{2}}),
        body(pay::MakeBill{.typeId = 1, .row = StoreRow{}}),
        body(pay::CheckPay{.billId = bill}),
        body(pay::CheckBill{bill}),
        body(pay::CancelBill{bill}),
        body(chart_task::SendFightStart{.planetId = kPlanet}),
        body(chart_task::SendFightResult{ChartTag::Normal, kPlanet, true, {kHero}, {kRifleman}}),
        body(chart_task::SendMopUp{ChartTag::Normal, kPlanet, 2, chart_task::MOPUP_REP}),
        body(chart_task::GetNebularReward{.nebularId = kNebula}),
        body(chart_task::CheckAceLeftTimes{kPlanet}),
        body(chart_task::BuyAceTimes{kPlanet}),
        body(chart_task::Buy10MopUpCard{}),
        body(item::Use{kHeroPieces, 1}),
        body(item::Sell{kHeroPieces, 1}),
        body(item::Manufacture{413001}),
        body(item::OneTouchManufacture{413001}),
        body(role::Summon{2102}),
        body(role::Expup{kHero, {{kPotion, 2}}}),
        body(role::Starup{kHero}),
        body(role::Qualityup{kHero}),
        body(equipment::Equip{kRifleman, kArmour, 1}),
        body(equipment::OneTouchEquip{kRifleman}),
        body(equipment::Fumo{kRifleman, kArmour, 1, {{kOre, 1}}}),
        body(equipment::FumoOneTouch{kRifleman, kArmour, 1}),
        body(shop::GetShopData{}),
        body(shop::Refresh{}),
        body(shop::Buy{ShopType::Normal, 1}),
        body(mail::Read{5}),
        body(online::RequestReward{}),
        body(daily_task::ReceiveReward{"MiddayEnergyReward"}),
        body(achievement::ReceiveReward{330001}),
        body(sign_login::UserSignIn{1}),
        body(sign_login::ReceiveContinueLoginReward{1}),
        body(cdkey::CheckCDKey{.code = "NEWCOMER-A"}),
        body(skill::GainStarSkill{51002}),
        body(user_skill::StarSkillUp{51001, 5}),
        body(user::BuyGold{}),
        body(user::BuyEnergy{}),
        body(user_setting::ChangeHead{1}),
        body(user_setting::RandomName{}),
        body(user_setting::RequestChangeUserName{"星海来客"}),
        body(im::RequestMsg{}),
        body(im::ReqSendMsg{.to = {.Channel = im::mIM_CHANNEL_TYPE_USER, .Id = 900001}, .msg = {.Content = "你好"}}),
        body(im::ShutdownIM{}),
        body(zodiac::GetRankData{}),
        body(zodiac::GetZodiacPanelUserData{}),
        body(zodiac::RefreshZodiacProgress{}),
        body(zodiac::GetConstellationUserData{1}),
        body(zodiac::SetZodiacUserData{1, 1, zodiac::FightReport{true, {kHero}, {kRifleman}}}),
        body(zodiac::SetZodiacUserData{1, 1, std::nullopt}),
        body(blackhole::GetRankData{}),
        body(blackhole::GetUserData{}),
        body(blackhole::RefreshRiftTimes{}),
        body(blackhole::SendRiftData{2, 3, 10000}),
        body(user_skillpoint::SkillPointAdd{}),
        body(newbie::FinishedSpecificEvent{"lesson"}),
        body(optional_guide::StartOptionalGuide{"HeroUpGrade"}),
        body(optional_guide::FinishedOptionalGuide{"HeroUpGrade"}),
        body(level_guide::StartLevelGuide{"StartTianTi"}),
        body(level_guide::FinishedLevelGuide{"StartTianTi"}),
        body(tian_ti::RequestRankInfo{}),
        body(tian_ti::RequestTopRankInfo{}),
        body(tian_ti::RequestRankInfoN{2990}),
        body(tian_ti::GetTroop{}),
        body(tian_ti::SetTroop{{.RoleIdMap = {{3, kHero}, {2, kRifleman}}}, {{1, {51002, 1}}}}),
        body(tian_ti::RequestFightWithRankN{2990, {.RoleIdMap = {{3, kHero}}}, {}}),
        body(tian_ti::SendFightResult{1, true}),
        body(tian_ti::ResetCountdown{}),
        body(tian_ti::BuyFightTimes{}),
        body(tian_ti::RequestRecord{}),
        body(colony::InitColonyData{}),
        body(colony::SyncColonyData{}),
        body(colony::RequestOccupyFight{1004, {.RoleIdMap = {{3, kHero}}, .StarSkillIdMap = {{1, 51002}}}}),
        body(colony::OccupyPlanet{1004, true, std::vector{kHero}, std::vector{kRifleman}}),
        body(colony::RequestTroop{1001, 1'000'000'001}),
        body(colony::SetTroop{{.RoleIdMap = {{3, kHero}, {2, kRifleman}}}}),
        body(colony::GainReward{100}),
        body(colony::ChangeEnemyUser{1001}),
        body(lottery::RequestInitData{}),
        body(lottery::DrawLottery{kSparLotteryId, LOTTERY_MODE_TEN_TIME}),
        body(lottery::DrawLottery{kGasLotteryId, LOTTERY_MODE_FREE}),
        body(trial::GetTrialUserData{}),
        body(trial::SendFightStart{1}),
        body(trial::SendFightResult{1, 1, true, {kHero}, {kRifleman}}),
        body(dipper::RequestInitData{}),
        body(dipper::OccupyStar{1, {kHero}, {kRifleman}}),
        body(dipper::OpenBox{1}),
        body(dipper::Restart{}),
        body(lost_ruins::RequestLostRuinsData{2}),
        body(lost_ruins::OpenNextRuinsWay{}),
        body(lost_ruins::WalkToNextRuins{2}),
        body(lost_ruins::ExecuteEvent{.win = true, .answers = {{1, 2}}}),
    };
  }

  // Nothing for a packet that the server drops.
  static std::optional<RequestMessage> unpack(const std::string& body, uint32_t declaredLength) {
    std::string packet;
    for (int shift = 0; shift < 32; shift += 8) packet += static_cast<char>(declaredLength >> shift);
    try {
      return RequestMessage::Unpack(packet + body);
    } catch (const Error&) {
      return std::nullopt;
    }
  }

  void serve(const RequestMessage& request) {
    const Value::Array answer = service.Serve(request).packets.at(0).arguments;
    ASSERT_EQ(answer.at(0), request.id);
    const Value& reply = answer.at(1);
    const bool isRefused = reply.Find("ok") && *reply.Find("ok") == Value(false);
    if (*reply.Find("code") == Encode(KX_NETWORK_CODE::SUCCESS) && !isRefused) granted.insert(request.action);
  }

  void expectSoundSave() {
    const auto save = DecodeAs<UserSaveData>(store.LoadPlayer(session.userId).save);
    EXPECT_GE(save.Energy, 0);
    for (const auto& [resource, amount] : save.ResourceMap) EXPECT_TRUE(amount >= 0 && amount < 10000000) << amount;
    for (const auto& [typeId, item] : save.Item) EXPECT_TRUE(item.Amount > 0 && item.Amount < 10000) << typeId;
  }

  const Options options{
      .seed = 1, .clock = {[] { return 1.6e9; }, [](int64_t) { return 0; }}, .log = [](std::string_view) {}};
  const Session session{1, "key"};
  Store store{""};
  Tables tables;
  GameService service{store, tables, AllHandlers(), options};
  std::set<std::string> granted;
};

TEST_P(MutatedPacketsTest, EachIsDroppedOrAnsweredAndNoneCorruptsTheSave) {
  const Store::Player prepared = store.LoadPlayer(session.userId);
  // Were the samples themselves refused, their mutants would prove little.
  for (int64_t id = 0; const Value& sample : samples()) {
    const std::string body = MSGPACK::Encode(sample);
    RequestMessage request = unpack(body, static_cast<uint32_t>(body.size())).value();
    request.id = --id;
    serve(request);
    store.SavePlayer(session.userId, prepared);
  }
  for (const char* action :
       {"GS01SendFightStart", "GS01SendFightResult", "GS01SendMopUp", "GS01GetNebularReward", "GS01BuyAceTimes",
        "GS01CheckPay", "GS01Expup", "GS01Buy", "GS01Fumo", "GS01DrawLottery"}) {
    EXPECT_TRUE(granted.contains(action)) << action;
  }
  granted.clear();

  Mutator mutator(samples(), GetParam());
  for (int count = 1; count <= kPacketsAShare; ++count) {
    const std::string body = mutator.Next();
    if (auto request = unpack(body, count % 50 == 0 ? UINT32_MAX : static_cast<uint32_t>(body.size()))) {
      // Some keep an id that has been answered; the others reach their handler.
      if (count % 4 != 0) request->id = count;
      serve(*request);
    }
    if (count % kPacketsARound != 0) continue;
    expectSoundSave();
    store.SavePlayer(session.userId, prepared);
  }
  EXPECT_GT(granted.size(), 10u) << "the mutants did not get through";
}

INSTANTIATE_TEST_SUITE_P(Shares, MutatedPacketsTest, testing::Range(0u, kShares));

}  // namespace
}  // namespace tormelix::server
