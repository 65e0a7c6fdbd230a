#include "screens/debug/gm_cmd.h"

#include "content/messages/gm.h"
#include "net/network.h"
#include "screens/common/cmd.h"

namespace tormelix::GM_CMD {
namespace {

using namespace msg::gm;

int whole(const CMD::Arguments& arguments, size_t position) {
  const double* number = position < arguments.size() ? arguments[position].IfNumber() : nullptr;
  return number ? static_cast<int>(*number) : 0;
}

std::string text(const CMD::Arguments& arguments, size_t position) {
  const std::string* value = position < arguments.size() ? arguments[position].IfText() : nullptr;
  return value ? *value : std::string();
}

// Shows one of two notes by the reply's verdict.
auto tellVerdict(std::string success, std::string failure) {
  return [success = std::move(success), failure = std::move(failure)](const msg::Verdict& reply) {
    CMD::TellMe(reply.ok ? success : failure);
  };
}

void itemAdd(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(AddItem{.itemTypeId = whole(arguments, 0), .count = whole(arguments, 1)},
                tellVerdict("additem", "item is not existed"));
}

void userPropAdd(const std::string&, const CMD::Arguments& arguments) {
  CMD::TellMe("adduserprop");
  NETWORK::Send(AddPropValue{.name = text(arguments, 0), .amount = whole(arguments, 1)});
}

void addRole(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(AddRoleInfo{.roleId = whole(arguments, 0)}, tellVerdict("add role succeeded", "roleId is not existed"));
}

}  // namespace

void Init() {
  CMD::RegisterCommandFile("cmd/item", [](CMD::CmdTbl& table) {
    table["itemadd"] = {.Func = itemAdd, .argtype = {"number", "number"}, .Desc = "item add"};
  });
  CMD::RegisterCommandFile("cmd/user_prop", [](CMD::CmdTbl& table) {
    table["userpropadd"] = {.Func = userPropAdd, .argtype = {"string", "number"}, .Desc = "user prop add"};
  });
  CMD::RegisterCommandFile("cmd/role", [](CMD::CmdTbl& table) {
    table["addrole"] = {.Func = addRole, .argtype = {"number"}, .argc = 1, .Desc = "add role"};
  });
}

}  // namespace tormelix::GM_CMD
