/*
 * Checks the HTTP side of the client: the server list, the bulletin, error reports, start reports
 * and service pages. Each test picks a platform and channel, triggers a call, and compares the
 * address or body with one built here, including its MD5 signature. The signing keys OP, ST and CS
 * come from the fixture's settings, and the player in the addresses from its scripted login.
 */
#include "account/account_test.h"
#include "account/report.h"
#include "core/traceback.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

using OperationTest = AccountTest;

TEST_F(OperationTest, TheServerListIsSignedParsedAndReplacedWhole) {
  StartAs(TargetPlatform::Android, mCHANNEL_UC);
  AUTH::GetHost();
  // The empty and broken entries are skipped, and of the two with id 3 the later one wins, which
  // leaves two servers. In the last entry the host itself ends in an underscore, so the fields
  // have to be counted from the right: 1, Far, 12, 9.
  const std::string url = AnswerHttp(R"({"ret":0,"server":"a_1_3_Old_0,,b_2_3_New_4,broken,c__9_12_Far_1,"})");
  // The number differs from request to request, so it is cut out of the address to recompute the
  // signature.
  const std::string randnum = Split(Split(url, "randnum=").at(1), "&").at(0);
  EXPECT_EQ(url, "http://web/openapi.php?cmd=101002&key=" + Md5("101002OP" + randnum) +
                     "&mod=gamemsg&number=100&op=transdetail&openid=&page=1&randnum=" + randnum +
                     "&transportid=100000001");
  EXPECT_EQ(AUTH::GetServerMap()->size(), 2u);
  EXPECT_EQ(AUTH::FindServer(3)->HostName, "New");
  EXPECT_TRUE(AUTH::FindServer(3)->IsInMaintenance());
  EXPECT_EQ(AUTH::FindServer(12)->Port, 9);

  StartAs(TargetPlatform::Android, mCHANNEL_XIAOMI);
  // A good list is loaded first so that the refused answer has something to clear. Its server
  // entry must be ignored because ret is 1, and a login then sends nothing.
  FetchServers();
  AUTH::GetHost();
  EXPECT_EQ(AnswerHttp(R"({"ret":1,"server":"a_1_3_One_0"})"), "http://web/patch/xiaomi/server.txt");
  EXPECT_FALSE(AUTH::GetServerMap());
  EXPECT_FALSE(AUTH::UserLogin(3));
  EXPECT_FALSE(NETWORK::IsAwaitingReply());
}

TEST_F(OperationTest, OnlySomeChannelsAskForTheBulletin) {
  OPERATION::Bulletin shown;
  // Here the callback runs at once with a built-in bulletin, without an HTTP answer.
  OPERATION::RequestBulletin([&](const auto& bulletin) { shown = bulletin; });
  EXPECT_EQ(shown.title, "《Quorrin》测试开启啦！");

  StartAs(TargetPlatform::Android, mCHANNEL_UC);
  OPERATION::RequestBulletin([&](const auto& bulletin) { shown = bulletin; });
  EXPECT_THAT(AnswerHttp(R"({"title":"T","data":[{"title":"a","content":"b"}]})"),
              HasSubstr("op=bulletinboard&pf=28&"));
  EXPECT_EQ(shown.content.at(0).content, "b");
}

TEST_F(OperationTest, AnErrorIsReportedWithThePlayer) {
  // The openid and rid expected in the report come from this login.
  LogIn();
  ProtectedCall([] { Fail("boom"); });
  TakeErrors();
  EXPECT_THAT(AnswerHttp(""),
              AllOf(HasSubstr("cmd=100046"), HasSubstr("&openid=open&"), HasSubstr("&rid=7&"), HasSubstr("boom")));
}

TEST_F(OperationTest, ReportsAndServicePagesAreSignedAndNotForWindows) {
  REPORT::SendStartGame();
  REPORT::OpenBBS();
  EXPECT_TRUE(http.requests.empty() && native.openedUrls.empty());

  StartAs(TargetPlatform::Mac, mCHANNEL_COMMON);
  REPORT::SendStartGame();
  // The signed text is the time, 25, four zeros, the device id, another zero and ST.
  EXPECT_EQ(AnswerHttp(""), "gid=25&sign=" + Md5("1600000000250000test-device0ST") +
                                "&uadid=0&uaid=0&uip=0&umacid=test-device&usite=0&utime=1600000000&uwid=0");
  LogIn();
  // Logging in can move the clock, and the time is part of the signature, so it is set back.
  now = 1'600'000'000;
  REPORT::OpenCustomerService();
  // The signature takes the name unescaped, followed by 7, 0, the time and CS, while the address
  // carries the name percent-encoded. Android adds 28 before CS.
  EXPECT_EQ(native.openedUrls.at(0), "http://web/qopn_ios_client.index.php?ac=1&cid=1&openid=&sid=0&sign=" +
                                         Md5("舰长701600000000CS") + "&time=1600000000&uid=7&uname=%E8%88%B0%E9%95%BF");

  StartAs(TargetPlatform::Android, mCHANNEL_UC);
  LogIn();
  now = 1'600'000'000;
  REPORT::OpenCustomerService();
  EXPECT_THAT(phone.ArgumentsOf("openURL"), AllOf(HasSubstr("qopn_android"), HasSubstr(Md5("舰长70160000000028CS"))));
}

}  // namespace
}  // namespace tormelix
