/*
 * Checks what the account layer leaves on disk and finds again, by setting values, restarting the
 * client on the same home folder and asking for them. Several tests first put a clear, damaged,
 * outdated or blocked file into that folder, then look at the log, the message boxes and the raw
 * text of the files. The login lives in global.json and battle plans in a file named after server
 * and player, so the test of plans has to log in before it reads them back.
 */
#include <sys/stat.h>

#include "account/account.h"
#include "account/account_test.h"
#include "account/version.h"

namespace tormelix {
namespace {

using testing::HasSubstr;
using testing::Not;

class AccountFilesTest : public AccountTest {
 protected:
  void restart() { StartAs(TargetPlatform::Windows, mCHANNEL_COMMON); }
  // A missing file reads as empty text, so a check that something is absent also passes when there
  // is no file at all.
  std::string fileText(const std::string& name) { return ReadFile(home / "local/account/" + name).value_or(""); }
};

TEST_F(AccountFilesTest, SecretsInClearAreReadOnceAndSealedFromThenOn) {
  home.Write("local/account/global.json",
             R"({"Version":2,"Account":"captain","Passwd":"hunter2","PlatformKey":"token9","LastServerId":false})");
  restart();
  EXPECT_FALSE(ACCOUNT::GetPlatformId()) << "a file replaces the defaults";
  // Setting an unrelated value rewrites the whole file, and with that the password and platform
  // key from the clear text are sealed.
  ACCOUNT::SetLastServerId(3);
  EXPECT_THAT(fileText("global.json"),
              AllOf(HasSubstr("captain"), Not(HasSubstr("hunter2")), Not(HasSubstr("token9"))));
  for (const char* file : {"account.key", "local/account/global.json"}) {
    // The mask drops the file type bits. 0600 lets the owner read and write and gives group and
    // others nothing.
    struct stat status {};
    stat((home / file).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << file;
  }

  restart();
  EXPECT_EQ(ACCOUNT::GetAccount().passwd, "hunter2");
  EXPECT_EQ(ACCOUNT::GetPlatformKey(), "token9");

  // Without its key the sealed password comes back empty, while the account name, which is stored
  // in clear, still loads.
  FILES::Remove(home / "account.key");
  restart();
  EXPECT_EQ(ACCOUNT::GetAccount().passwd, "");
  EXPECT_EQ(ACCOUNT::GetAccount().account, "captain");
}

TEST_F(AccountFilesTest, ABrokenFileIsKeptAsideAndThePlayerToldOnce) {
  // A text cut off inside a string, valid JSON that is no object, and an empty file all count as
  // broken.
  for (const char* text : {R"({"Version":2,"Account":"cut","Passwd":"hunter2)", "[2]", ""}) {
    home.Write("local/account/global.json", text);
    restart();
    EXPECT_EQ(ACCOUNT::GetAccount().account, "") << text;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("global.json.broken"), Not(HasSubstr("hunter2")))));
    EXPECT_EQ(fileText("global.json.broken"), text);
    EXPECT_THAT(DismissBox(), HasSubstr("记住的登录和阵容已经重置"));
    // Saving a new login and running two more frames must not bring the box up again.
    ACCOUNT::SetAccount("captain", "hunter2");
    Frames(2);
    EXPECT_EQ(TextOf<MSG_BOX::clsModalMsgBox>(), "") << "once";
  }
  // One of another version is only passed over.
  home.Write("local/account/global.json", R"({"Version":1,"Account":"old"})");
  restart();
  EXPECT_EQ(ACCOUNT::GetAccount().account, "");
  EXPECT_NE(fileText("global.json.broken"), R"({"Version":1,"Account":"old"})");
}

TEST_F(AccountFilesTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
  ACCOUNT::SetAccount("captain", "hunter2");
  // This makes a folder under the name that a save writes to first, so both saves below fail and
  // global.json keeps hunter2.
  home.Write("local/account/global.json.new/obstacle", "");
  ACCOUNT::SetAccount("admiral", "hunter3");
  ACCOUNT::SetAccount("admiral", "hunter4");
  // The log names the file and the cause; the player hears of it once, in a line of his own.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("global.json: File exists"), HasSubstr("global.json: File exists")));
  EXPECT_EQ(TextOf<MSG_BOX::clsModelessMsgBox>(), "设置未能保存在本机：无法写入磁盘");
  restart();
  EXPECT_EQ(ACCOUNT::GetAccount().passwd, "hunter2");
}

TEST_F(AccountFilesTest, PlansAndSettingsGoIntoThePlayersOwnFile) {
  const BattleArray a{.RoleIdMap = {{3, 1101}}, .StarSkillMap = {{1, {11, 2}}}}, b{.RoleIdMap = {{4, 2101}}};
  ACCOUNT::SetLastServerId(3);
  LogIn();
  // Plan 1 belongs to its tag: zodiac keeps a although trial then sets b. Plans 2 and 3 are shared
  // by the tags, and the trial call replaces them whole: 2 becomes a, and 3 is gone because that
  // call leaves it out. Asking without a tag gives plan 2 alone.
  ACCOUNT::SetBattleArrayMap({{1, a}, {2, b}, {3, b}}, "zodiac");
  ACCOUNT::SetBattleArrayMap({{1, b}, {2, a}}, "trial");
  ACCOUNT::SetSystemConfMap({.BattleLayout = 2, .IsGridFirstUnlockMap = {{true, false}}});
  // The second call names one setting and must leave the others as they were, so BattleLayout is
  // still 2 after the restart.
  ACCOUNT::SetSystemConfMap({.GameSound = false});
  // Server 3 and player 7 give the file its name. The list {11, 2} is stored as an object with
  // keys from 1. Decoding and encoding again removes the file's own spacing, which the raw
  // comparison below has to include.
  EXPECT_THAT(JSON::Encode(JSON::Decode(fileText("3#7.json"))), HasSubstr(R"("StarSkillMap":{"1":{"1":11,"2":2}})"));
  EXPECT_THAT(fileText("global.json"), HasSubstr(R"("BATagMap": false)"));

  restart();
  ACCOUNT::GetAccount();
  LogIn();
  EXPECT_EQ(ACCOUNT::GetBattleArrayMap("zodiac"), (BattleArrayMap{{1, a}, {2, a}}));
  EXPECT_EQ(ACCOUNT::GetBattleArrayMap(), (BattleArrayMap{{2, a}}));
  EXPECT_EQ(JSON::Encode(Encode(ACCOUNT::GetSystemConfMap())),
            R"({"GameSound":false,"BattleLayout":2,"IsGridFirstUnlockMap":[true,false]})");
}

TEST_F(AccountFilesTest, TheCipherHidesTheWholeFile) {
  host.settings.publisher.encryptAccountFiles = true;
  ACCOUNT::SetAccount("captain", "hunter2");
  EXPECT_THAT(fileText("global.json"), Not(HasSubstr("captain")));
  restart();
  EXPECT_EQ(ACCOUNT::GetAccount().account, "captain");
}

// The game's own server has a new port at each start, so only the latest addresses are remembered.
TEST_F(AccountFilesTest, ServerOwnersOutliveARestartAndTheOldestAddressesMakeRoom) {
  // Ports 1 to 64 fill the 64 places. Seeing port 1 again makes port 2 the oldest, so port 65
  // pushes out port 2. A remembered user 0 is still a value and differs from nullopt, which stands
  // for an unknown address.
  ACCOUNT::RememberServerUser("127.0.0.1:1", 1000);
  for (int port = 2; port <= 64; ++port) ACCOUNT::RememberServerUser(fmt::format("127.0.0.1:{}", port), 0);
  ACCOUNT::RememberServerUser("127.0.0.1:1", 1001);  // Seen again, and so the latest.
  ACCOUNT::RememberServerUser("127.0.0.1:65", 0);
  restart();
  EXPECT_EQ(ACCOUNT::GetRememberedServerUser("127.0.0.1:1"), 1001);
  EXPECT_EQ(ACCOUNT::GetRememberedServerUser("127.0.0.1:2"), std::nullopt);
  EXPECT_EQ(ACCOUNT::GetRememberedServerUser("127.0.0.1:65"), 0);
  EXPECT_EQ(ACCOUNT::GetRememberedServerUser("127.0.0.1:66"), std::nullopt);
}

TEST_F(AccountFilesTest, VersionsAreTheLeadingDigitsOfAKeysLastLine) {
  EXPECT_EQ(VERSION::GetSvnVersion(false), "0");
  // The later SvnVersion line wins, giving 57. A leading # does not hide a line, and digits end at
  // the first dot, so 1.2.3 gives 1. A value that starts with no digit gives nothing.
  home.Write("assets/version.txt",
             "SvnVersion = 1\r\n\nnonsense\nSvnVersion=57\r\n# EngineVersion = 1.2.3\nResVersion = x\n");
  EXPECT_EQ(VERSION::GetSvnVersion(false), "57");
  EXPECT_EQ(VERSION::GetEngineVersion(false), "1");
  EXPECT_FALSE(VERSION::GetResVersion(false));
  EXPECT_TRUE(VERSION::GetPackageVersion(true));
}

}  // namespace
}  // namespace tormelix
