// The whole game from its start, worked through real touches against the local servers.
#include <gmock/gmock.h>

#include "account/account.h"
#include "account/auth.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/envelope.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/widgets/widget.h"
#include "player/user.h"
#include "server/local_server.h"
#include "support/screen_test.h"
#include "support/scripted_bridge.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using testing::HasSubstr;

constexpr const char* kEnter = "ui_login_new:login_panel.sign_in_panel.btn_enter";
constexpr const char* kServerButton = "ui_login_new:login_panel.sign_in_panel.btn_selgate";
constexpr const char* kRegister = "ui_login_new_account:new_account.btn_ok";
constexpr const char* kSignIn = "ui_login_sign_in:sign_in.btn_ok";
constexpr const char* kCloseBulletin = "ui_login_notice:panel.btn_close";

// Drives the login screens by touch. Tests that need a phone go through LaunchAs, which puts the
// scripted bridge in place; the host keeps only a pointer to it, so the fixture owns it.
class LoginTest : public ScreenTest {
 protected:
  // Settings and bridge are set before the relaunch, so that the new run starts with them.
  void LaunchAs(std::string_view channel, TargetPlatform platform = TargetPlatform::Windows) {
    GetHost().settings.mCHANNEL_NAME = channel;
    GetHost().settings.platform = platform;
    GetHost().bridge = &phone;
    Relaunch();
  }

  // The account is made on the server and also stored on the device, which is why ReachTitleScreen
  // can sign in without typing.
  void RememberAccount() {
    GetServer().CreateAccount("captain", "secret");
    ACCOUNT::SetAccount("captain", "secret");
  }

  void ReachTitleScreen() {
    RememberAccount();
    Relaunch();
    Tap(kSignIn);
    Tap(kCloseBulletin);
  }

  void FillRegistration(std::string_view account, std::string_view password, std::string_view again) {
    Type("ui_login_new_account:new_account.account", account);
    Type("ui_login_new_account:new_account.password", password);
    Type("ui_login_new_account:new_account.password_again", again);
  }

  // Confirms the box as well as reading it, so that it does not stand in the way of the next step.
  void AnswerBox(std::string_view text) {
    Expect("ui_msg_box_modal:", text);
    Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");
  }

  void AnswerPhone(const std::string& method, const Value& answer) {
    // The game must have made the call before it can be answered; until then its recorded
    // arguments are empty.
    WaitUntil([&] { return !phone.ArgumentsOf(method).empty(); }, method);
    phone.Answer(method, answer);
  }

  // Waits first, since the target may not exist yet. The cast to a reference throws if the node
  // found is not a widget.
  engine::Widget& WidgetAt(std::string_view target) {
    Wait(target);
    return dynamic_cast<engine::Widget&>(*drive::Target(target).Find(GetDirector()));
  }

  bool IsUsable(std::string_view target) { return WidgetAt(target).IsTouchable(); }

  ScriptedBridge phone;
};

TEST_F(LoginTest, ANewPlayerRegistersAndSignsInAgainAfterARestartAndAKick) {
  Relaunch();
  EXPECT_FALSE(IsUsable(kEnter));
  Play("steps register");
  const int64_t userId = USER::GetPlayer().GetId();

  Play("relaunch\nsteps sign_in");
  EXPECT_EQ(USER::GetPlayer().GetId(), userId);

  GetServer().PushTo("captain", EnvelopeOf(msg::network::KickByServer{"您的账号已在别处登录"}));
  AnswerBox("您的账号已在别处登录");
  Wait(kSignIn);
  EXPECT_EQ(GetClient().CountRuns(), 2);
  // The kick drops the signed-in player, so GetPlayer is read again only after the next sign-in.
  EXPECT_FALSE(USER::GetInstance());
  Play("steps sign_in");
  EXPECT_EQ(USER::GetPlayer().GetId(), userId);
}

TEST_F(LoginTest, TheRegistrationFormRefusesWhatIsUnfit) {
  GetServer().CreateAccount("admiral", "secret");
  Relaunch();
  // Most entries break more than one rule, which fixes the order of the checks. "cap" with "a b"
  // is too short and has a space, and the space is reported, so characters come before length. The
  // sensitive name has only four letters, yet is not refused for its length. "admiral" with
  // "secret" fits every rule of form and fails only because the account was created above.
  const char* const refusals[][3] = {
      {"舰长", "a b", "用户名只能为英文字母、数字或下划线组合！"},
      {"cap", "a b", "密码只能是英文字母、数字或者下划线组合！"},
      {"shit", "abc", "您输入的用户名可能比较敏感，请重新选择一个用户名注册!"},
      {"cap", "abc", "用户名必须为6-20个英文字母、数字或者下划线！"},
      {"captain", "abc", "密码必须为6-20个英文字母、数字或者下划线！"},
      {"admiral", "secret", "账号已经存在"},
  };
  for (const auto& [account, password, text] : refusals) {
    FillRegistration(account, password, password);
    Tap(kRegister);
    AnswerBox(text);
  }
  // None of the refused names may be remembered as the device's account.
  EXPECT_EQ(ACCOUNT::GetAccount().account, "");

  // The grey button answers a tap with what is missing.
  const auto refusedWith = [&](std::string_view text) {
    Play(fmt::format("tap {}", "ui_login_new_account:new_account.refusal"));
    AnswerBox(text);
  };
  FillRegistration("", "secret", "secret");
  refusedWith("请输入账号");
  FillRegistration("captain", "secret", "secrex");
  EXPECT_FALSE(IsUsable(kRegister));
  // The repeated password turns to a colour without green while it differs from the first.
  EXPECT_EQ(WidgetAt("ui_login_new_account:new_account.password_again.edit_password").GetColor().g, 0);
  refusedWith("两次输入的密码不一致");
  FillRegistration("captain", "secret", "secret");
  // The box starts out ticked, so this tap clears it; the one in the script below ticks it again.
  Play("tap ui_login_new_account:new_account.check_box");
  EXPECT_FALSE(IsUsable(kRegister));
  refusedWith("请先勾选“我已阅读健康游戏忠告”");

  // The register button is not tapped: starting in the account field, the three Enter keys go
  // through the three fields and submit the form.
  Play(R"(tap ui_login_new_account:new_account.check_box
          tap ui_login_new_account:new_account.account
          key enter
          key enter
          key enter)");
  Wait(kCloseBulletin);
  EXPECT_EQ(ACCOUNT::GetAccount().account, "captain");
}

TEST_F(LoginTest, AFailedSecondSignInDisablesEnter) {
  ReachTitleScreen();
  EXPECT_TRUE(IsUsable(kEnter));
  Tap("ui_login_new:btn_account");
  // Only the password is typed; the account name is still the remembered one.
  Type("ui_login_sign_in:sign_in.password", "wrong");
  Tap(kSignIn);
  AnswerBox("登录失败，请检查账号和密码是否正确");
  // After a few, the backend says when to try again, and the box says it in the same words.
  for (int tries = 1; tries < 5; ++tries) {
    Tap(kSignIn);
    AnswerBox("登录失败，请检查账号和密码是否正确");
  }
  Tap(kSignIn);
  AnswerBox("尝试次数过多，请1秒后再试");
  // The backend's waits follow the frames too, so the second is up after these.
  Play("frames 90");
  Tap("ui_login_account_new:account_panel.btn_close");
  // The sign-in that led to the title screen no longer counts once a later one has failed.
  EXPECT_FALSE(IsUsable(kEnter));

  // What was typed is forgotten with its tab.
  Play(R"(tap ui_login_new:btn_account
          type ui_login_sign_in:sign_in.password wrong
          tap ui_login_account_new:account_panel.check_new_account
          wait ui_login_new_account:
          tap ui_login_account_new:account_panel.check_sign_in
          steps sign_in)");
}

TEST_F(LoginTest, MaintenanceKeepsThePlayerOut) {
  ReachTitleScreen();
  GetServer().SetState(4, "维护至14点");
  Tap(kEnter);
  Expect(kTip, "维护至14点");
  // The refusal comes before any player is created.
  EXPECT_FALSE(USER::GetInstance());
  // The state is asked for again at each tap, so the same button lets the player in without a
  // restart.
  GetServer().SetState(1);
  Tap(kEnter);
  WaitGone("ui_login_new:");
}

TEST_F(LoginTest, TheServerListOffersTheLastServerAndThenTheNewest) {
  TempDir files;
  // The list is a file that the server below hands out from its patch directory. The doubled
  // braces are format's escape for single ones.
  const auto list = [&](std::string_view servers) {
    files.Write("common/server.txt", fmt::format(R"({{"ret": 0, "server": "{}"}})", servers));
  };
  list("h_1_3_three_0,h_1_12_twelve_1,h_1_7_seven_9");
  server::LocalServer server({.patchDir = files.Path(), .passwordCost = secrets::HashCost::Minimal});
  // ReachTitleScreen creates its account on the fixture's server, so this one needs the same
  // account of its own.
  server.CreateAccount("captain", "secret");
  GetHost().settings.server = server.Url();
  ReachTitleScreen();
  // No last server is remembered yet, so the button offers twelve, which has the highest id of 3,
  // 12 and 7.
  Expect(kServerButton, "twelve");

  ACCOUNT::SetLastServerId(7);
  Tap(kServerButton);
  // Three servers make four rows: the last one used stands first and appears again in its place
  // among the others, which run 12, 7, 3.
  Wait("ui_login_list_server@4:");
  EXPECT_THAT(TextOf("ui_login_selgate:"), testing::ContainsRegex("seven.*twelve.*seven.*three"));
  Tap("ui_login_list_server@4:list_selgate");
  Expect(kServerButton, "three");

  // A failed refresh leaves the chosen server without an address.
  files.Write("common/server.txt", "<html>");
  Tap(kServerButton);
  AnswerBox("获取服务器列表失败，请检查网络连接！");
  Tap("20,360");
  WaitGone("ui_login_selgate:");
  Tap(kEnter);
  AnswerBox("获取服务器列表失败，请检查网络连接！");
  // Three was picked but never entered, so the remembered server stays the same.
  EXPECT_EQ(ACCOUNT::GetLastServerId(), 7);
}

TEST_F(LoginTest, TheWindowsOverTheTitleScreenLeaveNothingBehind) {
  ReachTitleScreen();
  const auto census = [&] {
    // Gives closing windows time to go before anything is counted.
    Frames(70);
    return std::pair(CountObjects(), GetDirector().CountNodes());
  };
  const auto visitAll = [&] {
    Tap(kServerButton);
    Tap("ui_login_list_server:list_selgate");
    Tap("ui_login_new:btn_account");
    Tap(kSignIn);
    Tap(kCloseBulletin);
  };
  // The first round is not measured, since it may create things that are made once and then kept.
  // Only growth in the second round counts as something left behind.
  visitAll();
  const auto before = census();
  visitAll();
  EXPECT_EQ(census(), before);
}

TEST_F(LoginTest, EachChannelHasItsPanel) {
  const struct {
    // An empty sdk means that no login call to the phone is expected.
    std::string_view channel, panel, sdk = {};
    bool accountButton = true;
  } cases[] = {
      {mCHANNEL_YYB_MARKET, "qq"},
      {mCHANNEL_QUDAO3, "360"},
      {mCHANNEL_APPSTORE, "360"},
      {mCHANNEL_VIVO, "uc", mPLATFORM_VIVO},
      {mCHANNEL_UC, "uc", mPLATFORM_UC, false},
      {mCHANNEL_YOUKU, "uc", mPLATFORM_YOUKU, false},
      {"elsewhere", "new"},
  };
  for (const auto& [channel, panel, sdk, accountButton] : cases) {
    SCOPED_TRACE(channel);
    // Clears the calls recorded for the previous channel. The object is assigned in place, so the
    // host's pointer to it stays valid.
    phone = {};
    LaunchAs(channel, TargetPlatform::Android);
    Wait(fmt::format("ui_login_account_{}:", panel));
    // Leaves time for a login call to arrive, so that an empty record really means none was made.
    Frames(10);
    EXPECT_FALSE(IsShown(fmt::format("ui_login_account_{}:account_panel.btn_close", panel)));
    EXPECT_EQ(IsShown("ui_login_new:btn_account"), accountButton);
    EXPECT_EQ(phone.ArgumentsOf("login"), sdk.empty() ? "" : fmt::format(R"(["{}","callback"])", sdk));
  }
}

TEST_F(LoginTest, AMessengerAccountShowsItsNameAndLogsInByItselfNextTime) {
  // Both results are split at the space: the label shows only "Vega", the part before it.
  phone.results = {{"getLoginData", "openid key"}, {"getUserInfo", "Vega picture"}};
  LaunchAs(mCHANNEL_YYB, TargetPlatform::Android);
  Tap("ui_login_account_qq:account_panel.btn_account_wx");
  // The refusal leaves the panel open, so the other messenger can be chosen right after the box.
  AnswerPhone("login", "WXNotInstall");
  AnswerBox("您还没有安装微信，请到官方下载");
  Tap("ui_login_account_qq:account_panel.btn_account_qq");
  AnswerPhone("login", "success");
  AnswerPhone("queryUserInfo", "success");
  Expect("ui_login_new:account_info_panel", "Vega");
  Expect("ui_login_notice:panel.scrollview", "欢迎登舰，指挥官");

  // No account button is tapped this time; the platform remembered from the last login starts
  // autoLogin.
  Relaunch();
  AnswerPhone("autoLogin", "success");
  EXPECT_THAT(phone.ArgumentsOf("autoLogin"), HasSubstr(mPLATFORM_MOBILE_QQ));
  Tap(kCloseBulletin);
  Tap(kEnter);
  WaitGone("ui_login_new:");
}

TEST_F(LoginTest, AFailedAutomaticLoginOpensThePanelWhichRisesForTheKeyboard) {
  RememberAccount();
  // With a platform name and an account stored, the launch below gets to the bulletin without a
  // tap on the sign-in form.
  ACCOUNT::SetLastPlatformName(std::string(mPLATFORM_SOLBRIN));
  LaunchAs(mCHANNEL_QUDAO, TargetPlatform::IPhone);
  Wait(kCloseBulletin);

  // The server still knows the password "secret", so the automatic login of the next run must
  // fail.
  ACCOUNT::SetAccount("captain", "stale");
  Relaunch();
  Expect("ui_login_sign_in:sign_in.account", "captain");
  // The player did not ask for this login, so its failure opens the panel with the name filled in
  // but shows no message.
  EXPECT_FALSE(IsShown("ui_msg_box_modal:"));

  const engine::Widget& panel = WidgetAt("ui_login_account_360:account_panel");
  const double rest = panel.GetPosition().y;
  Play("tap ui_login_sign_in:sign_in.account\nkey down\nframes 30");
  // The rise is measured from the resting place read above, after 30 frames for the movement to
  // finish.
  EXPECT_NEAR(panel.GetPosition().y, rest + 220, 0.01);
  Play("key escape\nframes 30");
  EXPECT_NEAR(panel.GetPosition().y, rest, 0.01);
}

}  // namespace
}  // namespace tormelix
