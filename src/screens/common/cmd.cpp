/*
 * Keeps one module-wide record of the registered command files, the table merged from them, the
 * history and the help list. Registering a file only stores it until Init builds the table; after
 * that, each registration rebuilds the table at once. A console line goes through ProcessWizcmd,
 * which records it and cuts off the command word, to processTblCmd, which tests the permission,
 * turns the text pieces into typed arguments and calls the command. The help list is derived from
 * the table and the list that the server pushes, so it is rebuilt when either changes.
 */
#include "screens/common/cmd.h"

#include <algorithm>

#include "base/text.h"
#include "content/formula/evaluator.h"
#include "core/host.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "net/network.h"
#include "ui/window/msg_box.h"

namespace tormelix::CMD {
namespace {

// The command files whose order the table keeps; those of other names follow by name.
constexpr std::string_view kExtCmdFileList[] = {"cmd/default_cmd", "cmd/fight", "cmd/item",    "cmd/user_prop",
                                                "cmd/role",        "cmd/test",  "cmd/gameplay"};
constexpr std::string_view kTypes[] = {"string", "number", "table", "boolean"};
// An unknown name in an argument evaluates to absent, which processTblCmd reports as an argument
// of the wrong type.
constexpr FormulaSignature kConsoleSignature{.unknownNamesAreAbsent = true};

struct State {
  std::map<std::string, std::function<void(CmdTbl&)>, std::less<>> files;
  CmdTbl table;
  std::vector<std::string> history;
  std::map<std::string, HelpEntry, std::less<>> help;
  bool built = false;
};

State& state() { return ModuleState<State>(); }

// Gives a listed file its index, such as 1 for "cmd/fight". A name outside the list gets the
// past-the-end index, 7, and so sorts after the listed ones.
int orderOf(std::string_view file) {
  const auto found = std::ranges::find(kExtCmdFileList, file);
  return static_cast<int>(found - std::begin(kExtCmdFileList));
}

// Merges into a local table and replaces the shared one only at the end, so a file whose function
// throws leaves the old table in place.
void buildTable() {
  CmdTbl table;
  std::vector<const std::pair<const std::string, std::function<void(CmdTbl&)>>*> files;
  for (const auto& file : state().files) files.push_back(&file);
  // The map hands the files over in name order, and a stable sort keeps that order among the
  // unlisted files, which share one index.
  std::ranges::stable_sort(files, {}, [](const auto* file) { return orderOf(file->first); });
  for (const auto* file : files) file->second(table);
  for (auto& [word, command] : table) {
    command.ArgDesc.clear();
    for (const std::string& type : command.argtype) {
      // An unknown type name is only logged. The command stays in the table, and hasType then
      // accepts any argument at that position.
      if (std::ranges::find(kTypes, type) == std::end(kTypes))
        GPrint(fmt::format("type error wizcmd\t{}\tcmd:\t{}", type, word));
    }
  }
  state().table = std::move(table);
  state().built = true;
  // Has to follow the storing of the new table, since the help is read from there. The empty list
  // leaves the client's commands alone in the help until the server pushes its own.
  OnUpdateFromSrvWizcmd({});
}

bool hasType(const Datum& value, std::string_view type) {
  if (type == "string") return value.IfText();
  if (type == "number") return value.IfNumber();
  if (type == "boolean") return value.IfTruth();
  if (type == "table") return value.IfRecord();
  return true;
}

// The pieces of the rest of a line, as its command splits them.
std::vector<std::string> split(const WizardCmd& command, const std::optional<std::string>& rest) {
  // With argc 1 the rest stays one argument, commas and outer spaces included. Otherwise it is
  // stripped and cut at commas, and "@_@" becomes a comma only after the cut, so "a@_@b,c" gives
  // "a,b" and "c".
  if (command.argc == 1) return rest ? std::vector{*rest} : std::vector<std::string>();
  if (!rest || Strip(*rest).empty()) return {};
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(std::string(Strip(*rest)), ","))
    pieces.push_back(ReplaceAll(piece, "@_@", ","));
  return pieces;
}

// An argument as the formula language reads it: absent when it gives nothing, none when it does not compile. An
// error while it runs reaches the console's handler, and the command does not run.
std::optional<Datum> typed(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::optional<Formula> formula;
  try {
    formula.emplace(text, kConsoleSignature, FormulaPlace{.file = "console"});
  } catch (const Error&) {
    return std::nullopt;
  }
  return ModuleState<Evaluator>().Run(*formula, {});
}

}  // namespace

void RegisterCommandFile(std::string name, std::function<void(CmdTbl& target)> append) {
  state().files.insert_or_assign(std::move(name), std::move(append));
  if (state().built) buildTable();
}

void Init() {
  buildTable();
  NETWORK::OnPush<UpdateFromSrvWizcmd>([](const UpdateFromSrvWizcmd& push) { OnUpdateFromSrvWizcmd(push.list); });
}

void ProcessWizcmd(const std::string& line) {
  std::vector<std::string>& history = state().history;
  // Leaves out only an immediate repeat: entering a, a, b, a gives the history a, b, a.
  if (history.empty() || history.front() != line) history.insert(history.begin(), line);
  const size_t blank = line.find(' ');
  const std::string word = line.substr(0, blank);
  if (!state().table.contains(word)) {
    TellMeF("{} 巫师指令不存在！", line);
    if (const auto& listener = Runtime::Current().GetHost().callerListener) listener(line);
    return;
  }
  // Without a blank the word is the whole line and the rest is absent. A line that ends in its
  // first blank has an empty rest instead, which gives a command with argc 1 one empty argument
  // rather than none.
  processTblCmd(state().table, word, blank == std::string::npos ? std::nullopt : std::optional(line.substr(blank + 1)),
                line);
}

void processWizInput(const std::string& line) {
  const size_t blank = line.find(' ');
  processTblCmd(state().table, line.substr(0, blank),
                blank == std::string::npos ? std::nullopt : std::optional(line.substr(blank + 1)), line);
}

void processTblCmd(const CmdTbl& table, const std::string& word, const std::optional<std::string>& rest,
                   const std::string& line) {
  const auto entry = table.find(word);
  if (entry == table.end()) return TellMe("no function for cmd:" + word);
  const WizardCmd& command = entry->second;
  if (GetAuthLevel() < command.Auth) return TellMeF("{}: 没有权限", word);
  const std::vector<std::string> pieces = split(command, rest);
  Arguments arguments;
  for (size_t i = 0; i < pieces.size(); ++i) {
    Datum argument = pieces[i];
    // A piece starts out as text, so a position that wants a string, or names no type, keeps it as
    // written. For another type the piece is run as a formula, and the resulting value takes its
    // place. A piece that gives no value ends the call before the command runs.
    if (i < command.argtype.size() && !hasType(argument, command.argtype[i])) {
      const std::optional<Datum> value = typed(pieces[i]);
      if (!value) return TellMeF("need {} for arg {}, but got nil:nil", command.argtype[i], i + 1);
      if (value->IsAbsent())
        return TellMeF("need {} for arg {}, but got string:{}", command.argtype[i], i + 1, pieces[i]);
      argument = *value;
    }
    arguments.push_back(std::move(argument));
  }
  // The rebuild would destroy the entry that `command` refers to, and with it the function still
  // running.
  const auto func = command.Func;  // A command may rebuild the table.
  func(line, arguments);
}

const std::vector<std::string>& GetHistoryCmd() { return state().history; }

std::optional<std::string> GetLastCmd() {
  if (state().history.empty()) return std::nullopt;
  return state().history.front();
}

void OnUpdateFromSrvWizcmd(const std::vector<ServerCmdDesc>& list) {
  std::map<std::string, HelpEntry, std::less<>> help;
  for (const auto& [word, command] : state().table) help[word] = {command.Desc, command.ArgDesc};
  for (const ServerCmdDesc& server : list) {
    if (help.contains(server.Key)) continue;
    help[server.Key] = {server.Desc, Split(server.Args, ",")};
  }
  state().help = std::move(help);
}

const std::map<std::string, HelpEntry, std::less<>>& GetAllCmdInfo() { return state().help; }

const CmdTbl& GetCmdTbl() { return state().table; }

int GetAuthLevel() { return GetSettings().mIS_DEV ? 99 : 0; }

void TellMe(std::string_view msg) {
  if (!MSG_BOX::CreateTips(msg)) Print(msg);
}

}  // namespace tormelix::CMD
