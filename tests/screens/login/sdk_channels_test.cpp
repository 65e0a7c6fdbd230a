// The login window of an Android build, where the test plays the platform's SDK and every server.
#include "account/account_test.h"
#include "drive/target.h"
#include "screens/common/main_scene_entry.h"
#include "screens/login/login_window.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

constexpr const char* kEnter = "ui_login_new:login_panel.sign_in_panel.btn_enter";
constexpr double kMegabyte = 1024 * 1024;

// Nothing answers by itself here: the test must reply to each phone call, HTTP request and
// download in the order in which the login window makes them.
class SdkChannelsTest : public AccountTest {
 protected:
  void openAs(std::string_view channel) {
    StartAs(TargetPlatform::Android, channel);
    // Stands in for loading the main scene, so that a successful login does not build it.
    FEATURES::Register(MAIN_SCENE::kLoadUI, [](SCENE::clsScene&) {});
    phone.results["getLoginData"] = "token";
    LOGIN_WINDOW::Open();
    Seconds(1);
  }

  // The entry names the scripted port, so the login that follows reaches the test as a request; 3
  // is the server's id and One its name.
  void answerServers() { AnswerHttp(fmt::format(R"({{"ret":0,"server":"127.0.0.1_{}_3_One_1"}})", ScriptedPort())); }

  void answerDownload(std::string_view content) {
    // Takes the first download and empties the queue, so the next call sees only newer ones. With
    // none waiting, at(0) throws.
    const DownloadRequest request = std::exchange(http.downloads, {}).at(0);
    // The content has to be in place before onDone reports success, since the game then reads the
    // file.
    ASSERT_TRUE(WriteFile(request.fullPath, content));
    request.onDone(0);
  }

  // From an account login to the title screen.
  void passChecks() {
    answerServers();
    // Version 0 asks for no patch, so the bulletin request comes next.
    answerDownload("PackageVersion = 0\n");
    AnswerHttp(R"({"title":"News"})");
    tap("ui_login_notice:panel.btn_close");
  }

  void logInTo360Test(const std::string& method, std::string_view id) {
    phone.Answer(method, "success");
    // The msg field is JSON text inside JSON, hence the escaped quotes around the id.
    AnswerHttp(fmt::format(R"({{"ret":0,"msg":"{{\"id\":\"{}\"}}"}})", id));
  }

  void tap(std::string_view target) {
    Seconds(1);
    // Reach yields nothing when a touch cannot get to the target, and value() then throws, which
    // fails the test.
    TapAt(drive::Target(target).Reach(GetDirector()).value());
    Seconds(1);
  }

  static bool canTap(std::string_view target) { return drive::Target(target).Reach(GetDirector()).has_value(); }
};

TEST_F(SdkChannelsTest, UCIsRetriedAfterARefusedSessionAndIsToldWhoEntered) {
  openAs(mCHANNEL_UC);
  phone.Answer("login", "success");
  AnswerHttp(R"({"state":{"code":11}})");
  tap("ui_login_account_uc:account_panel.btn_retry");
  phone.Answer("login", "success");
  AnswerHttp(R"({"state":{"code":1},"data":{"accountId":"u1","nickName":"Vega"}})");
  EXPECT_EQ(Newest<LOGIN_WINDOW::clsLoginWindow>()->GetNickName(), "Vega");
  passChecks();

  tap(kEnter);
  // Entering asks for the server list once more, and the login is sent only after that answer.
  answerServers();
  const RequestMessage login = NextRequest();
  EXPECT_EQ(Describe(login), R"(GSUserLogin["uc","u1","","test-device","uc"])");
  Reply(login, LoginReply());
  EXPECT_EQ(phone.ArgumentsOf("passLoginData"), R"([7,"舰长","4","3","One"])");
}

TEST_F(SdkChannelsTest, The360TestAccountButtonSwitchesAccounts) {
  openAs(mCHANNEL_360TEST);
  logInTo360Test("login", "first");
  passChecks();
  EXPECT_TRUE(canTap(kEnter));

  tap("ui_login_new:btn_account");
  phone.Answer("switchAccount", "cancelled");
  // The cancelled switch does not fall back to the first account, so Enter stays out of reach
  // until a switch succeeds.
  EXPECT_FALSE(canTap(kEnter));

  tap("ui_login_new:btn_account");
  logInTo360Test("switchAccount", "second");
  passChecks();
  EXPECT_TRUE(canTap(kEnter));
  EXPECT_EQ(PLATFORM::GetOpenId(), "second");
}

TEST_F(SdkChannelsTest, ThePatchWindowCountsFinishedFilesAndTheOneUnderWay) {
  openAs(mCHANNEL_360TEST);
  logInTo360Test("login", "first");
  answerServers();
  answerDownload("PackageVersion = 9\nSrcBinSize = 9437184\n");
  // The listed file is 1 MB and SrcBinSize is 9437184 bytes, or 9 MB, which makes the 10.0MB in
  // the question.
  answerDownload("a.png 1048576 1\n");
  EXPECT_EQ(DismissBox(), "10.0MB新资源，确定下载？");
  answerDownload(std::string(1048576, 'x'));

  const auto shownAt = [&](double megabytes) {
    // Reports progress without taking the download from the queue, so it can be called again with
    // a larger amount.
    http.downloads.at(0).onProgress(megabytes * kMegabyte, 9 * kMegabyte);
    return fmt::to_string(fmt::join(drive::TextsOf(*drive::Target("ui_login_update:").Find(GetDirector())), "|"));
  };
  // The finished 1 MB file counts too: 1 + 4 of 10 MB is 50%, and 1 + 9 is 100%, where the text
  // changes to installing.
  EXPECT_THAT(shownAt(4), AllOf(HasSubstr("50%"), HasSubstr("已下载5.0MB/10.0MB...")));
  EXPECT_THAT(shownAt(9), AllOf(HasSubstr("100%"), HasSubstr("正在安装patch，请勿退出游戏。")));
}

}  // namespace
}  // namespace tormelix
