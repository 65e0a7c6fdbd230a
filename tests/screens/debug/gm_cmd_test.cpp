#include <gtest/gtest.h>

#include "player/user.h"
#include "screens/common/cmd.h"
#include "screens/debug/default_cmd.h"
#include "support/link_test.h"
#include "support/logged_in_test.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

// The GM commands against the local server of a development run, which grants the right.
class GmCmdTest : public LoggedInTest {
 protected:
  GmCmdTest() : LoggedInTest(Settings{.mIS_DEV = true}) {}

  void SetUp() override { LogIn(); }

  // The note that the line leaves once every reply is in.
  std::string Run(const std::string& line) {
    if (const auto box = MSG_BOX::clsModelessMsgBox::FindInstance()) box->SetMsg("-");
    CMD::ProcessWizcmd(line);
    Settle();
    return MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text");
  }
};

// A number that the request cannot carry is not cast into another one: the command sends nothing.
TEST_F(GmCmdTest, ANumberThatNoRequestCarriesIsRefusedWithTheInterpretersNote) {
  for (const auto& [line, note] : {
           std::pair{"itemadd 1.5, 1", "need whole number for arg 1, but got number:1.5"},
           {"setrolestar 1101, 1e10", "need whole number for arg 2, but got number:10000000000"},
           {"addrole 0 - 3e9", "need whole number for arg 1, but got number:-3000000000"},
           {"nb 0, 1e19", "need whole number for arg 2, but got number:1e+19"},
       }) {
    EXPECT_EQ(Run(line), note) << line;
  }
  EXPECT_EQ(Run("setrolestar 1101, 9"), "roleId is not existed or starLevel invalid");
}

TEST_F(GmCmdTest, APropertyIsAnnouncedOnlyWhenTheServerAddedIt) {
  const int points = USER::GetPlayer().GetSkillPoint();
  EXPECT_EQ(Run("userpropadd SkillPoint, 5"), "adduserprop");
  EXPECT_EQ(USER::GetPlayer().GetSkillPoint(), points + 5);
  EXPECT_EQ(Run("userpropadd NoSuchProp, 5"), "user prop is not existed or amount invalid");
  EXPECT_EQ(Run("userpropadd SkillPoint, 2e9"), "user prop is not existed or amount invalid");
  EXPECT_EQ(USER::GetPlayer().GetSkillPoint(), points + 5);
}

// The console of a development run against a server whose every answer the test writes.
class SdoTest : public LinkTest {
 protected:
  SdoTest() {
    host.settings.mIS_DEV = true;
    Restart();
    StartUi();
    StartLink();
    CMD::Init();
    DEFAULT_CMD::Init();
  }

  // The box that the answer to the request leaves.
  std::string Answer(Value::Map fields) {
    CMD::ProcessWizcmd("sdo return 1");
    Reply(NextRequest(), std::move(fields));
    return DismissBox();
  }
};

TEST_F(SdoTest, AFailureShowsTheServersMessageOrElseTheReplysCode) {
  EXPECT_EQ(Answer({{"ok", true}, {"Result", "1"}}), "1");
  EXPECT_EQ(Answer({{"ok", false}, {"Msg", "不执行"}}), "不执行");
  EXPECT_EQ(Answer({{"ok", false}}), "0");
}

}  // namespace
}  // namespace tormelix
