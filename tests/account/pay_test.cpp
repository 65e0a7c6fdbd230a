/*
 * Takes a purchase through its stages for several channels: making the bill, paying through the
 * phone, having the server check the payment, and collecting or cancelling the bill. The test
 * plays both phone and server, and compares the arguments each receives. It also watches the mask
 * over the screen, which has to end with a purchase however that turns out.
 */
#include "account/pay.h"

#include "account/account.h"
#include "account/account_test.h"

namespace tormelix {
namespace {

class PayTest : public AccountTest {
 protected:
  // Platform name and server are set after the restart and before the login, and the name sdk
  // returns in the payment checks.
  void enter(TargetPlatform platform, std::string_view channel, const Value::Map& moreFields = {}) {
    StartAs(platform, channel);
    ACCOUNT::SetLastPlatformName("sdk");
    ACCOUNT::SetLastServerId(3);
    LogIn(moreFields);
  }

  void buy() {
    PAY::MakeBill(7);
    Reply(NextRequest(), {{"ok", true}, {"bill", Encode(bill)}});
  }

  // Answers the next request, and describes it.
  std::string answer(bool ok) {
    const RequestMessage request = NextRequest();
    Reply(request, {{"ok", ok}});
    return Describe(request);
  }

  // The price of 6 appears in other units further on: as 60 in what some SDKs are given, and as
  // 600 in the report to the phone.
  const Bill bill{.id = {"b"}, .productId = "pack", .price = 6, .item = {2002}, .type = 7};
};

TEST_F(PayTest, TheCommonChannelChecksAtOnceAndTheMaskEndsWithEveryOutcome) {
  enter(TargetPlatform::Android, mCHANNEL_COMMON);
  // Nobody waits for a pushed bill, so collecting it must not use up the next purchase's mask.
  Deliver({"PAY", "OnPaySuccess", {"old"}});
  answer(true);

  for (const bool isPaid : {true, false}) {
    buy();
    EXPECT_EQ(answer(isPaid), R"(GS01CheckPay["b","common","sdk",false])");
    // A confirmed payment is followed by collecting the bill, a refused one by cancelling it.
    EXPECT_EQ(answer(true), isPaid ? R"(GS01CheckBill["b"])" : R"(GS01CancelBill["b"])");
    EXPECT_FALSE(IsMasked());
  }
  EXPECT_EQ(phone.ArgumentsOf("pay"), "");

  buy();
  // An error from the server in place of an answer must lift the mask as well.
  Reply(NextRequest(), {{"error_info", "down"}}, KX_NETWORK_CODE::SERVER_ERROR);
  EXPECT_FALSE(IsMasked());
  TakeErrors();
}

TEST_F(PayTest, AndroidChannelsHandTheirSdkAndTheServerWhatEachNeeds) {
  // Each case holds the channel, the arguments for its SDK and the data for the server's check.
  // The words of getPayInfo are handed out in order to the channel's fields: UC takes four, Xiaomi
  // two, YYB five and Halvino none.
  const std::tuple<std::string_view, const char*, const char*> cases[] = {
      {mCHANNEL_HALVINO, R"(7,"6","b","2002","60晶石")", "{}"},
      {mCHANNEL_UC, R"(7,"舰长","4","6","b")",
       R"({"orderId":"a","amount":"b","payWay":"c","payWayName":"d","platformName":"sdk"})"},
      {mCHANNEL_XIAOMI, R"(7,"舰长","4","6","b","2","3","90")", R"({"uid":"a","session":"b","platformName":"sdk"})"},
      {mCHANNEL_YYB, R"("60")",
       R"({"openid":"a","openkey":"b","pay_token":"c","pf":"d","pfkey":"e","platformName":"sdk"})"},
  };
  for (const auto& [channel, payParams, checkData] : cases) {
    enter(TargetPlatform::Android, channel);
    phone.results["getPayInfo"] = "a b c d e";
    buy();
    EXPECT_EQ(phone.ArgumentsOf("pay"), fmt::format(R"(["callback",{}])", payParams));
    phone.Answer("pay", "success");
    EXPECT_EQ(answer(true), fmt::format(R"(GS01CheckPay["b","{}","sdk",{}])", channel, checkData));
    // On these channels a passed check is not the end: the mask stays, with no request open, until
    // the server pushes the bill's id.
    EXPECT_TRUE(IsMasked() && !NETWORK::IsAwaitingReply());
    Deliver({"PAY", "OnPaySuccess", {"b"}});
    EXPECT_EQ(answer(true), R"(GS01CheckBill["b"])");
    EXPECT_FALSE(IsMasked());
  }

  enter(TargetPlatform::Android, mCHANNEL_OPPO);
  // The login reply allows payment, yet this channel keeps it off.
  EXPECT_FALSE(PAY::GetEnabled());
}

TEST_F(PayTest, AFailedCheckOnYybIsRepeatedAfterGrowingWaits) {
  enter(TargetPlatform::Android, mCHANNEL_YYB);
  buy();
  phone.Answer("pay", "success");
  // For a wait of 4 seconds, nothing may be sent at 3.8 and a request must be open at 4.1. The
  // notice about a slow payment belongs to the second failure and is not repeated at later ones.
  for (const int delay : {1, 4, 5, 10, 40}) {
    answer(false);
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), delay == 4 ? "充值成功，到帐时间可能较长，请耐心等待" : "");
    Seconds(delay - 0.2);
    EXPECT_FALSE(NETWORK::IsAwaitingReply());
    Seconds(0.3);
    EXPECT_TRUE(NETWORK::IsAwaitingReply());
  }
  answer(true);
  EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), "购买成功");
}

TEST_F(PayTest, ApplesStoreRestoresPaysAndIsToldOfTheOutcome) {
  // Bill b is still open and has to be restored by its product, pack, while the paid and checked
  // one is left out.
  const BillMap bills{{bill.id, bill}, {{"done"}, {.id = {"done"}, .payed = true, .checked = true}}};
  enter(TargetPlatform::IPhone, mCHANNEL_APPSTORE, {{"billMap", Encode(bills)}});
  EXPECT_THAT(phone.ArgumentsOf("Restore"), AllOf(testing::HasSubstr("pack"), Not(testing::HasSubstr("done"))));
  phone.Answer("Restore", Value::Map{{"success", false}, {"billId", "b"}});
  EXPECT_EQ(answer(true), R"(GS01CancelBill["b"])");
  EXPECT_EQ(phone.ArgumentsOf("OnCancelBill"), R"({"billId":"b"})");

  phone.results = {{"GetPayInfo", Value::Map{{"receipt", "r"}}}, {"OnCheckBill", Value::Map{{"success", true}}}};
  buy();
  EXPECT_EQ(phone.ArgumentsOf("Pay"), R"({"billId":"b","callback":"callback","productId":"pack"})");
  phone.Answer("Pay", Value::Map{{"success", true}});
  EXPECT_EQ(answer(true), R"(GS01CheckPay["b","appstore","sdk",{"receipt":"r"}])");
  // This answers the collecting of the bill, which follows the check without a pushed message.
  // After it the sale is reported, with the price of 6 as 600.
  answer(true);
  EXPECT_EQ(phone.ArgumentsOf("onPay"),
            R"({"account":"","amount":600,"currencyType":"CNY","orderId":"b","payType":"APPSTORE"})");
  EXPECT_FALSE(IsMasked());
}

}  // namespace
}  // namespace tormelix
