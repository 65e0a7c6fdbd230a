/*
 * Registers GM commands that each turn their typed arguments into one request to the server and
 * show the reply's verdict as a note. Nothing changes on the client before the reply arrives, and
 * ids and ranges are left for the server to judge. Most replies pass through tellVerdict, while
 * the invasion and the enemy clearing also hand the reply's data on. Arguments are read while the
 * request is being built, so a refused number throws before anything is sent, and Checked shows
 * the refusal.
 */
#include "screens/debug/gm_cmd.h"

#include "content/messages/gm.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/common/cmd.h"
#include "screens/common/shared_features.h"
#include "screens/debug/gm_arguments.h"

namespace tormelix::GM_CMD {
namespace {

using namespace msg::gm;
using GM_ARGUMENTS::Checked;

// A missing argument, or one that is not a number, becomes 0 and is still sent, leaving the server
// to accept or reject it. A fraction or a number too large for an int throws instead.
int whole(const CMD::Arguments& arguments, size_t position) {
  return GM_ARGUMENTS::WholeAt(arguments, position).value_or(0);
}

// Unlike the number readers this never refuses: a missing argument or one that is not text gives
// an empty string.
std::string text(const CMD::Arguments& arguments, size_t position) {
  const std::string* value = position < arguments.size() ? arguments[position].IfText() : nullptr;
  return value ? *value : std::string();
}

// Shows one of two notes by the reply's verdict.
auto tellVerdict(std::string success, std::string failure) {
  // The closure owns both notes, since the reply comes after the command has returned. The generic
  // parameter lets it serve any reply type that has an ok field.
  return [success = std::move(success), failure = std::move(failure)](const auto& reply) {
    CMD::TellMe(reply.ok ? success : failure);
  };
}

void itemAdd(const std::string&, const CMD::Arguments& arguments) {
  // Typing 12 and 3 asks for three of item type 12; with 12 alone the count goes out as 0. Braced
  // initialisers are evaluated in order, so when both numbers are bad the refusal names the first.
  NETWORK::Send(AddItem{.itemTypeId = whole(arguments, 0), .count = whole(arguments, 1)},
                tellVerdict("additem", "item is not existed"));
}

// The note waits for the server's verdict: a name that it does not know, or too large an amount, adds nothing.
void userPropAdd(const std::string&, const CMD::Arguments& arguments) {
  // The amount is read as an int64, where whole would refuse anything above 2147483647, such as
  // 3000000000.
  NETWORK::Send(AddPropValue{.name = text(arguments, 0), .amount = GM_ARGUMENTS::WideAt(arguments, 1).value_or(0)},
                tellVerdict("adduserprop", "user prop is not existed or amount invalid"));
}

void addRole(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(AddRoleInfo{.roleId = whole(arguments, 0)}, tellVerdict("add role succeeded", "roleId is not existed"));
}

void setRoleQuality(const std::string&, const CMD::Arguments& arguments) {
  // Only wholeness and the int range are checked on this side, so an unknown role or a quality out
  // of bounds comes back as the failure note.
  NETWORK::Send(SetRoleQuality{.roleId = whole(arguments, 0), .quality = whole(arguments, 1)},
                tellVerdict("set role quality succeeded", "roleId is not existed or qualityValue invaild"));
}

void setRoleStar(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(SetRoleStar{.roleId = whole(arguments, 0), .starLevel = whole(arguments, 1)},
                tellVerdict("set role star succeeded", "roleId is not existed or starLevel invalid"));
}

void setRoleGrade(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(SetRoleGrade{.roleId = whole(arguments, 0), .grade = whole(arguments, 1)},
                tellVerdict("set role grade succeeded", "roleId is not existed or grade invalid"));
}

void addRoleItem(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(AddRoleItems{.roleId = whole(arguments, 0), .grade = whole(arguments, 1)},
                [](const AddRoleItems::Reply& reply) {
                  // The level error is looked at only when the reply is not ok, and it picks the
                  // more exact of the two failure notes.
                  CMD::TellMe(reply.ok           ? "add role items succeeded"
                              : reply.levelError ? "grade too high"
                                                 : "roleId is not existed or grade invalid");
                });
}

// The hero's new skill grade reaches the player with the reply's update.
void setRoleNpcSkill(const std::string&, const CMD::Arguments& arguments) {
  // Takes three numbers in the order role, skill, grade. A grade left out is sent as 0, as with
  // the other readers.
  NETWORK::Send(
      SetRoleNpcSkill{.roleId = whole(arguments, 0), .skillId = whole(arguments, 1), .grade = whole(arguments, 2)},
      tellVerdict("set role npc skill succeeded", "set role npc skill failed"));
}

// The star skills' new grades reach the player with the reply's update.
void setStarSkill(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(SetStarSkill{.starSkillId = whole(arguments, 0), .grade = whole(arguments, 1)},
                tellVerdict("StarSkill set succeeded", "StarSkill may not owned or grade is greater than user level"));
}

// What the invasion took reaches the player's colony record, and the colony screen when it is open.
void invade(const std::string&, const CMD::Arguments& arguments) {
  NETWORK::Send(InvadeCmd{.count = whole(arguments, 0)}, [](const InvadeCmd::Reply& reply) {
    // A failed invasion stops here, so its reply is never passed on as colony news.
    if (!reply.ok) {
      CMD::TellMe("invade failed");
      return;
    }
    CMD::TellMe("invade succeeded");
    FEATURES::Open(FEATURES::kColonyNews, reply);
  });
}

void clearEnemy(const std::string&, const CMD::Arguments&) {
  NETWORK::Send(ClearEnemy{}, [](const ClearEnemy::Reply& reply) {
    if (!reply.ok) {
      CMD::TellMe("clear enemy failed");
      return;
    }
    CMD::TellMe("clear enemy succeeded");
    // The player's colony data is replaced from the reply, and only after a success; the early
    // return above leaves it untouched on failure.
    USER::GetPlayer().SetColonyData(reply.colonyData);
  });
}

void clearDayData(const std::string&, const CMD::Arguments&) {
  NETWORK::Send(ClearDayData{}, tellVerdict("clear DayData succeeded", "clear DayData failed"));
}

}  // namespace

// Groups the commands into four command files. Any command that reads a number through whole or
// WideAt must be wrapped in Checked, or its Refusal would leave the command as an exception
// instead of a note.
void Init() {
  CMD::RegisterCommandFile("cmd/item", [](CMD::CmdTbl& table) {
    table["itemadd"] = {.Func = Checked(itemAdd), .argtype = {"number", "number"}, .Desc = "item add"};
  });
  CMD::RegisterCommandFile("cmd/user_prop", [](CMD::CmdTbl& table) {
    table["userpropadd"] = {.Func = Checked(userPropAdd), .argtype = {"string", "number"}, .Desc = "user prop add"};
    table["setstarskill"] = {
        .Func = Checked(setStarSkill), .argtype = {"number", "number"}, .Desc = "set star skill grade"};
  });
  CMD::RegisterCommandFile("cmd/role", [](CMD::CmdTbl& table) {
    table["addrole"] = {.Func = Checked(addRole), .argtype = {"number"}, .argc = 1, .Desc = "add role"};
    table["setrolequality"] = {
        .Func = Checked(setRoleQuality), .argtype = {"number", "number"}, .Desc = "set role quality"};
    table["setrolestar"] = {.Func = Checked(setRoleStar), .argtype = {"number", "number"}, .Desc = "set role star"};
    table["setrolegrade"] = {.Func = Checked(setRoleGrade), .argtype = {"number", "number"}, .Desc = "set role grade"};
    table["addroleitem"] = {.Func = Checked(addRoleItem), .argtype = {"number", "number"}, .Desc = "add role item"};
    table["setrolenpcskill"] = {
        .Func = Checked(setRoleNpcSkill), .argtype = {"number", "number", "number"}, .Desc = "set role npc skill"};
  });
  CMD::RegisterCommandFile("cmd/gameplay", [](CMD::CmdTbl& table) {
    table["InvadeCmd"] = {
        .Func = Checked(invade), .argtype = {"number"}, .argc = 1, .Desc = "require colony enemy invade"};
    // ClearEnemy and ClearDayData read no arguments, so they have nothing to refuse and are
    // registered bare.
    table["ClearEnemy"] = {.Func = clearEnemy, .Desc = "clear colony enemy"};
    table["ClearDayData"] = {.Func = clearDayData, .Desc = "clear colony DayData"};
  });
}

}  // namespace tormelix::GM_CMD
