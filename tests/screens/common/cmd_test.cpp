/*
 * Feeds command lines to the developer console and checks which command runs, with which
 * arguments, and which tip appears when none does. The fixture registers two command files whose
 * functions just write their name and arguments into a list, so a test compares text instead of
 * effects. The order matters: settings, restart, UI, registration and then Init.
 */
#include "screens/common/cmd.h"

#include <gmock/gmock.h>

#include "support/ui_test.h"
#include "ui/window/msg_box.h"

namespace tormelix::CMD {
namespace {

using testing::ElementsAre;

class CmdTest : public UiTest {
 protected:
  CmdTest() {
    host.settings.mIS_DEV = true;
    Restart();
    StartUi();
    RegisterCommandFile("cmd/fight", [this](CmdTbl& table) {
      table["b"] = {.Func = Note("b"), .argtype = {"number", "number"}, .Desc = "start battle"};
      table["InvadeCmd"] = {.Func = Note("InvadeCmd"), .argtype = {"number"}, .argc = 1};
      table["debug"] = {.Func = Note("debug"), .argtype = {"boolean"}};
    });
    RegisterCommandFile("cmd/default_cmd", [this](CmdTbl& table) {
      table["help"] = {.Func = Note("help"), .Desc = "显示所有命令"};
      table["cdo"] = {.Func = Note("cdo"), .argtype = {"string"}, .argc = 1};
      // Both files register "debug". The calls recorded below read "debug" and not "shadowed", so
      // the entry from cmd/fight is the one that counts.
      table["debug"] = {.Func = Note("shadowed")};
      table["odd"] = {.Func = Note("odd"), .argtype = {"word"}};
    });
    Init();
  }

  // Notes the command and what it was given.
  std::function<void(const std::string&, const Arguments&)> Note(std::string word) {
    // The word is captured by value because the function runs long after Note has returned. The
    // line "b 1, 2" is recorded as "b|1|2".
    return [this, word](const std::string&, const Arguments& arguments) {
      std::string text = word;
      for (const Datum& argument : arguments) text += "|" + argument.ToString();
      calls.push_back(text);
    };
  }

  std::string Tip() { return MSG_BOX::clsModelessMsgBox::FindInstance()->GetLabelText("bg.text"); }

  std::vector<std::string> calls;
};

TEST_F(CmdTest, TypesTheArgumentsAsTheCommandAsks) {
  for (const char* line : {"help", "help x", "b 1, 2", "b 2*3", "b 'Ace'", "cdo  return 1", "help a@_@b", "debug false",
                           "debug", "InvadeCmd 3", "help 1,,2"}) {
    ProcessWizcmd(line);
  }
  // A number may be an expression, so 2*3 arrives as 6. Only the first space ends the command
  // name, which leaves cdo its leading blank. "@_@" stands for a comma inside one argument, and an
  // empty place between commas becomes an empty string.
  EXPECT_THAT(calls, ElementsAre("help", "help|'x'", "b|1|2", "b|6", "b|'Ace'", "cdo|' return 1'", "help|'a,b'",
                                 "debug|false", "debug", "InvadeCmd|3", "help|'1'|''|'2'"));
}

TEST_F(CmdTest, AnArgumentThatGivesNothingIsRefused) {
  // The first bad argument is named by its position. An unfinished expression and an empty place
  // both count as nil, and command names are case-sensitive, so invadecmd does not find InvadeCmd.
  const std::pair<const char*, const char*> cases[] = {
      {"b x", "need number for arg 1, but got string:x"}, {"b 1+", "need number for arg 1, but got nil:nil"},
      {"b ,2", "need number for arg 1, but got nil:nil"}, {"foo 1", "foo 1 巫师指令不存在！"},
      {"invadecmd 3", "invadecmd 3 巫师指令不存在！"},
  };
  for (const auto& [line, tip] : cases) {
    ProcessWizcmd(line);
    EXPECT_EQ(Tip(), tip) << line;
  }
  EXPECT_TRUE(calls.empty());
  processWizInput("bar");
  EXPECT_EQ(Tip(), "no function for cmd:bar");
}

TEST_F(CmdTest, AHostingToolHearsTheLinesThatNameNoCommand) {
  std::vector<std::string> heard;
  host.callerListener = [&](const std::string& line) { heard.push_back(line); };
  ProcessWizcmd("foo 1");
  ProcessWizcmd("help");
  // "help" is a known command, so its line runs here and is not passed on.
  EXPECT_THAT(heard, ElementsAre("foo 1"));
}

TEST_F(CmdTest, KeepsAHistoryWithoutRepeats) {
  EXPECT_EQ(GetLastCmd(), std::nullopt);
  for (const char* line : {"A", "A", "B", "A"}) ProcessWizcmd(line);
  // Only a repeat straight after the same line is dropped: the second A goes, the one after B
  // stays. Lines that name no command are kept as well.
  EXPECT_THAT(GetHistoryCmd(), ElementsAre("A", "B", "A"));
  EXPECT_EQ(GetLastCmd(), "A");
}

TEST_F(CmdTest, TheServersCommandsJoinTheHelpButNotTheTable) {
  // For "help" the local description wins over the server's. "reset" is new and has its arguments
  // split at the comma, yet typing it still finds no command to run.
  OnUpdateFromSrvWizcmd({{.Key = "help", .Desc = "server help"}, {.Key = "reset", .Desc = "重置", .Args = "a,b"}});
  EXPECT_EQ(GetAllCmdInfo().at("help").Desc, "显示所有命令");
  EXPECT_THAT(GetAllCmdInfo().at("reset").ArgDesc, ElementsAre("a", "b"));
  ProcessWizcmd("reset");
  EXPECT_EQ(Tip(), "reset 巫师指令不存在！");
}

TEST_F(CmdTest, OnlyADevelopmentBuildMayRunCommands) {
  host.settings.mIS_DEV = false;
  // The fixture has already started once with the setting on, so the whole sequence is repeated,
  // registration included, before Init.
  Restart();
  StartUi();
  RegisterCommandFile("cmd/default_cmd", [this](CmdTbl& table) { table["help"] = {.Func = Note("help")}; });
  Init();
  ProcessWizcmd("help");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Tip(), "help: 没有权限");
}

}  // namespace
}  // namespace tormelix::CMD
