#include "screens/debug/default_cmd.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/dump.h"
#include "base/text.h"
#include "content/messages/gm.h"
#include "core/import.h"
#include "core/log.h"
#include "net/network.h"
#include "screens/common/cmd.h"
#include "screens/debug/console_code.h"
#include "screens/debug/debug_ui.h"
#include "screens/debug/gm_arguments.h"
#include "ui/window/msg_box.h"

namespace tormelix::DEFAULT_CMD {
namespace {

// One note that lists every command by word: a note per command would leave only the last one to read.
void help(const std::string&, const CMD::Arguments&) {
  std::string text;
  for (const auto& [word, entry] : CMD::GetAllCmdInfo()) text += fmt::format("{}:\t{}\n", word, entry.Desc);
  CMD::TellMe(text);
}

// A formula's value as the console's dumps print it: a record's positional values keyed from 1, then its names.
Value valueOf(const Datum& datum) {
  if (datum.IsAbsent()) return {};
  if (const bool* truth = datum.IfTruth()) return *truth;
  if (const double* number = datum.IfNumber()) return *number;
  if (const std::string* text = datum.IfText()) return *text;
  const SharedRecord* record = datum.IfRecord();
  if (!record) return datum.ToString();
  Value::Map entries;
  for (size_t i = 0; i < (*record)->Positional().size(); ++i) {
    entries.emplace_back(static_cast<int64_t>(i + 1), valueOf((*record)->Positional()[i]));
  }
  for (const FormulaRecord::Field& field : (*record)->Fields()) entries.emplace_back(field.name, valueOf(field.value));
  return entries;
}

// Runs the text as console code. An error that it raises reaches the console's handler, and no note is shown; an
// operation that refuses its argument shows its note instead of the success.
void cdo(const std::string&, const CMD::Arguments& arguments) {
  const std::string* code = arguments.empty() ? nullptr : arguments[0].IfText();
  const std::optional<Datum> values = code ? CONSOLE_CODE::Run(*code) : std::nullopt;
  if (!values) return CMD::TellMe("语法解析失败");
  CMD::TellMe("success:" + sys::Dump(valueOf(*values)));
}

void debug(const std::string&, const CMD::Arguments& arguments) {
  const bool on = !arguments.empty() && arguments[0] != Datum(false);
  DEBUGUI::SetDebug(on);
  CMD::TellMe(on ? "开启debug模式" : "关闭debug模式");
}

// The server runs no code; it says so.
void sdo(const std::string&, const CMD::Arguments& arguments) {
  const std::string* code = arguments.empty() ? nullptr : arguments[0].IfText();
  NETWORK::Send(msg::gm::DoString{.code = code ? *code : ""}, [](const msg::gm::DoString::Reply& reply) {
    GPrint(fmt::format("ok={} Result={} Msg={} code={}", reply.ok, reply.Result, reply.Msg.value_or(""),
                       reply.code ? static_cast<int>(*reply.code) : -1));
    if (reply.ok) {
      MSG_BOX::Info("执行成功", reply.Result);
    } else if (reply.Msg) {
      MSG_BOX::Info("执行失败", *reply.Msg);
    } else {
      MSG_BOX::Info("执行失败", reply.code ? std::to_string(static_cast<int>(*reply.code)) : "");
    }
  });
}

// Reloads a data table in place, named by its path under the data folder, with or without its extension. A table that
// does not load is logged and thrown to the console's handler, and the old one stays.
void cup(const std::string&, const CMD::Arguments& arguments) {
  const std::string* path = arguments.empty() ? nullptr : arguments[0].IfText();
  if (!path) return;
  const std::string_view table = path->ends_with(".json") ? std::string_view(*path).substr(0, path->size() - 5) : *path;
  GReimport(table);
  CMD::TellMeF("update file <<{}>> successfully", *path);
}

// The note is asked for, but the process ends before it can be seen.
void exitGame(const std::string&, const CMD::Arguments&) {
  CMD::TellMe("exit game");
  std::exit(0);
}

}  // namespace

void Init() {
  CMD::RegisterCommandFile("cmd/default_cmd", [](CMD::CmdTbl& table) {
    table["help"] = {.Func = help, .Desc = "显示所有命令"};
    table["cdo"] = {.Func = GM_ARGUMENTS::Checked(cdo), .argtype = {"string"}, .argc = 1, .Desc = "客户端执行代码"};
    table["sdo"] = {.Func = sdo, .argtype = {"string"}, .argc = 1, .Desc = "服务器端执行代码"};
    table["cup"] = {.Func = cup, .argtype = {"string"}, .Desc = "客户端更新文件"};
    table["exit"] = {.Func = exitGame, .Desc = "退出进程"};
    table["debug"] = {.Func = debug, .argtype = {"boolean"}, .Desc = "设置调试类型"};
  });
}

}  // namespace tormelix::DEFAULT_CMD
