// The GM ("wizard") command interpreter: turns a line typed in the debug console into the call of a command. Each
// family registers its command files at its module's Init; the interpreter merges them, in the order of the
// interpreter's own list and then by name, into one table keyed by the command word, exactly as typed. A command runs
// only for a user whose GM level reaches its `Auth`: 99 in a development build, 0 otherwise, and the server checks its
// GM actions again by itself. Arguments are typed by the formula language with an unknown name reading as absent.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "content/formula/datum.h"

namespace tormelix::CMD {

using Arguments = std::vector<Datum>;

struct WizardCmd {
  // Called with the whole line and the typed arguments; absent ones are simply missing.
  std::function<void(const std::string& line, const Arguments& arguments)> Func;
  int Auth = 99;
  // "string", "number", "table" or "boolean" for each position that needs one.
  std::vector<std::string> argtype;
  // 1: the whole rest of the line is the one argument; else comma-separated arguments.
  std::optional<int> argc;
  std::string Desc;
  std::vector<std::string> ArgDesc;
};

using CmdTbl = std::map<std::string, WizardCmd, std::less<>>;

// Adds a command file's commands to the table, replacing those of the same word. The table is built anew when a file
// is registered after the first build.
void RegisterCommandFile(std::string name, std::function<void(CmdTbl& target)> append);

// One of the server's own GM commands, as it pushes their list.
struct ServerCmdDesc {
  std::string Key;
  std::string Desc;
  std::string Args;  // Comma-separated.
  TORMELIX_FIELDS(Key, Desc, Args)
};

struct UpdateFromSrvWizcmd {
  static constexpr std::string_view kModule = "CMD", kFunction = "UpdateFromSrvWizcmd";
  std::vector<ServerCmdDesc> list;
  TORMELIX_FIELDS(list)
};

struct HelpEntry {
  std::string Desc;
  std::vector<std::string> ArgDesc;
};

void Init();

// Records the line in the history and runs it: the console's entry point.
void ProcessWizcmd(const std::string& line);
// Runs a line without touching the history.
void processWizInput(const std::string& line);
// The permission test, the argument steps and the call for one entry of the table.
void processTblCmd(const CmdTbl& table, const std::string& word, const std::optional<std::string>& rest,
                   const std::string& line);
// Newest first.
const std::vector<std::string>& GetHistoryCmd();
std::optional<std::string> GetLastCmd();
// Rebuilds the help list from the table and the server's commands; a client command keeps its own entry.
void OnUpdateFromSrvWizcmd(const std::vector<ServerCmdDesc>& list);
const std::map<std::string, HelpEntry, std::less<>>& GetAllCmdInfo();
const CmdTbl& GetCmdTbl();
// The user's GM level.
int GetAuthLevel();

// Shows a command's answer in the self-closing note; an empty one goes to the log.
void TellMe(std::string_view msg);
template <class... Args>
void TellMeF(fmt::format_string<Args...> format, Args&&... args) {
  TellMe(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tormelix::CMD
