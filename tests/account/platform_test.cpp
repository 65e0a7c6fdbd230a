/*
 * Drives the PLATFORM account calls with a fake phone and faked HTTP answers, and checks what each
 * login, registration or account switch leaves behind. A test starts an operation, feeds it the
 * awaited answer through AnswerHttp or phone.Answer, and then compares the stored id and key, the
 * delivered result and the calls made to the phone. The answer has to come after the operation,
 * since it is what completes it.
 */
#include "account/account.h"
#include "account/account_test.h"

namespace tormelix {
namespace {

using testing::HasSubstr;
using testing::Not;

class PlatformTest : public AccountTest {
 protected:
  // Empties the last result first, so that a callback that never runs shows as an empty optional,
  // not as the outcome of an earlier case. The callback holds this fixture's address and must not
  // outlive it.
  PlatformLoginCallback keepResult() {
    result.reset();
    return [this](const PlatformLoginResult& delivered) { result = delivered; };
  }

  // An absent key reads as "none", and an empty one as nothing after the slash.
  static std::string stored() { return PLATFORM::GetOpenId() + "/" + PLATFORM::GetPlatformKey().value_or("none"); }

  const PLATFORM::Params captain{.uuid = "captain", .password = "hunter2"};
  std::optional<PlatformLoginResult> result;
};

TEST_F(PlatformTest, TheOwnBackendGetsSignedQueriesAndNoLogThePassword) {
  StartAs(TargetPlatform::IPhone, mCHANNEL_APPSTORE);
  PLATFORM::Register(mPLATFORM_SOLBRIN, captain);
  // The query lists its parameters by name in alphabetical order, but the signed text has an order
  // of its own. Its adjacent literals join into one string before Md5 sees them, so moving a piece
  // changes the signature.
  EXPECT_EQ(
      AnswerHttp(R"({"s":"1000","d":{"uid":41}})"),
      "http://web/gameapi/api.game.reg.php?ac=1&gid=25&sid=0&sign=" +
          Md5("captain"
              "hunter2"
              "0"
              "1600000000"
              "25"
              "0"
              "127"
              "302"
              "0"
              "0"
              "test-device"
              "AC") +
          "&uadid=0&uaid=127&umacid=test-device&umail=0&uname=captain&upwd=hunter2&usite=0&utime=1600000000&uwid=302");
  // A registration stores the id without any key; the key comes with the login below.
  EXPECT_EQ(stored(), "41/none");
  EXPECT_EQ(phone.ArgumentsOf("onRegister"), R"({"account":41})");

  PLATFORM::Login(mPLATFORM_SOLBRIN, captain);
  // Starting a login already drops the id that the registration stored, before any answer arrives.
  EXPECT_FALSE(PLATFORM::GetPlatformId());
  EXPECT_EQ(AnswerHttp(R"({"s":"4000","d":{"uid":"41","key":"proof"}})"),
            "http://web/gameapi/api.game.reg.php?ac=4&gid=25&sign=" + Md5("captainhunter21251600000000test-deviceAC") +
                "&ulife=1&umacid=test-device&umail=&uname=captain&upwd=hunter2&utime=1600000000");
  // The uid is passed on in the JSON type in which it came: the number 41 after registering, the
  // string "41" here. The stored id reads the same for both.
  EXPECT_EQ(phone.ArgumentsOf("onLogin"), R"({"account":"41"})");
  EXPECT_EQ(stored(), "41/proof") << "the key that the game server asks for";
  // Both URLs above contain the password as upwd, so printing either one whole would fail here.
  EXPECT_THAT(printed, testing::Each(Not(HasSubstr("hunter2"))));
}

TEST_F(PlatformTest, ARefusalOrAnUnreadableAnswerLeavesNoAccount) {
  // Rows hold the call, the backend's answer and the text for the player. A success code without
  // an account still fails, as with 1000 and no "d". The backend's own "m" is shown for 5000 and
  // 5001, and a 5001 without it falls back to a fixed text.
  const std::tuple<decltype(&PLATFORM::Login), const char*, const char*> cases[] = {
      {PLATFORM::Register, R"({"s":"1004"})", "用户名长度不当"},
      {PLATFORM::Register, R"({"s":"1006","d":[]})", "账号已经存在"},
      {PLATFORM::Register, R"({"s":"1000"})", "注册失败，请重新注册"},
      {PLATFORM::Login, R"({"s":"4004","d":{"uid":1}})", "登录失败，请检查账号和密码是否正确"},
      {PLATFORM::AutoLogin, "<html>", "登录失败，请检查账号和密码是否正确"},
      {PLATFORM::Login, R"({"s":"5000","m":"存档损坏，服务器无法读取玩家的数据"})",
       "存档损坏，服务器无法读取玩家的数据"},
      {PLATFORM::Login, R"({"s":"5001","m":"尝试次数过多，请8秒后再试","d":{"wait":8}})", "尝试次数过多，请8秒后再试"},
      {PLATFORM::Register, R"({"s":"5001","m":"注册过于频繁，请1分钟后再试"})", "注册过于频繁，请1分钟后再试"},
      {PLATFORM::AutoLogin, R"({"s":"5001"})", "尝试过于频繁，请稍后再试"},
  };
  for (const auto& [attempt, answer, text] : cases) {
    // Plants an id, so that the check below proves that the failed attempt removed it.
    ACCOUNT::SetPlatformId(ForeignId{1});
    attempt(mPLATFORM_SOLBRIN, captain, keepResult());
    AnswerHttp(answer);
    EXPECT_EQ(result.value().msg, text);
    EXPECT_FALSE(result->success || PLATFORM::GetPlatformId() || PLATFORM::GetPlatformName());
  }
}

TEST_F(PlatformTest, EachSdkLoginStoresItsOwnIdAndKey) {
  // The login data is split at its space for most platforms: "id ses" gives id and key. UC keeps
  // "s d" whole as its sid and takes the id from the check's answer; YOUKU takes the id 5 from
  // there too, but keeps "ses" as the key. An empty checkRequest means that no HTTP check is
  // answered, and a null stored that the login must be refused, even where the answer names an
  // account.
  const struct {
    std::string_view platform;
    const char* loginData;
    std::string checkRequest, checkAnswer;
    const char* stored;
  } cases[] = {
      {mPLATFORM_MOBILE_QQ, "id", "", "", "id/none"},
      {mPLATFORM_360, "id", "", "", "id/"},
      {mPLATFORM_XIAOMI, "id ses", "", "", "id/ses"},
      {mPLATFORM_BAIDU, "id key", "", "", "id/key"},
      {mPLATFORM_VIVO, "id key", "", "", "id/key"},
      {mPLATFORM_UC, "s d", R"({"sid":"s d"},"game":{"gameId":1},"sign":")" + Md5("sid=s d" + std::string(32, '0')),
       R"({"state":{"code":1},"data":{"accountId":"u1"}})", "u1/"},
      {mPLATFORM_UC, "sid", "sid", R"({"state":{"code":11},"data":{"accountId":"u1"}})", nullptr},
      {mPLATFORM_YOUKU, "ses name", "&sessionid=ses", R"({"ret":0,"msg":"{\"status\":\"success\",\"uid\":5}"})",
       "5/ses"},
      {mPLATFORM_YOUKU, "ses name", "op=getYKinfo", R"({"ret":0,"msg":"{\"status\":\"failed\",\"uid\":5}"})", nullptr},
      {mPLATFORM_360TEST, "tok", "?access_token=tok&cmd=101014", R"({"ret":0,"msg":"{\"id\":\"q\"}"})", "q/tok"},
      {mPLATFORM_360TEST, "tok", "&pf=360&", R"({"ret":1,"msg":"{\"id\":\"q\"}"})", nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.platform);
    StartAs(TargetPlatform::Android, mCHANNEL_COMMON);
    phone.results["getLoginData"] = test.loginData;
    PLATFORM::Login(test.platform, {}, keepResult());
    phone.Answer("login", "success");
    if (!test.checkRequest.empty()) {
      EXPECT_THAT(AnswerHttp(test.checkAnswer), HasSubstr(test.checkRequest));
    }
    // A login that fails its check delivers no result at all, unlike a refusal by the own backend,
    // which delivers one without success.
    EXPECT_EQ(result.has_value(), test.stored != nullptr);
    // After a refusal the id is empty, so the text starts with the slash. As only the start is
    // compared, a row that ends in a slash settles the id alone.
    EXPECT_THAT(stored(), testing::StartsWith(test.stored ? test.stored : "/"));
    EXPECT_EQ(!phone.ArgumentsOf("makeFloatButtonShow").empty(), test.platform == mPLATFORM_UC && test.stored);
  }
}

TEST_F(PlatformTest, TheOtherSdkOperationsWorkOnAndroidOnly) {
  PLATFORM::Login(mPLATFORM_MOBILE_QQ, {});
  EXPECT_EQ(phone.ArgumentsOf("login"), "");

  StartAs(TargetPlatform::Android, mCHANNEL_YYB);
  phone.results = {{"getLoginData", "id key"}, {"getUserInfo", "nick head"}};
  PLATFORM::AutoLogin(mPLATFORM_MOBILE_WEIXIN, {}, keepResult());
  phone.Answer("autoLogin", "WXNotInstall");
  EXPECT_EQ(result.value().msg, "您还没有安装微信，请到官方下载");

  // Unlike a UC login, a switch stores both words of the login data without an HTTP check.
  PLATFORM::SwitchAccount(mPLATFORM_UC);
  phone.Answer("switchAccount", "success");
  EXPECT_EQ(stored(), "id/key");

  PlatformUserInfo info;
  PLATFORM::GetUserInfo(mPLATFORM_MOBILE_QQ, [&](const PlatformUserInfo& answer) { info = answer; });
  phone.Answer("queryUserInfo", "success");
  EXPECT_EQ(info.nickName, "nick");
  EXPECT_EQ(info.headPic, "head");
}

}  // namespace
}  // namespace tormelix
