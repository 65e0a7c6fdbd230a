/*
 * Prints a table entry by entry, going down into nested tables while the depth lasts, and at
 * start-up runs a small object test and logs network connects and disconnects through hooks.
 */
#include "core/debug_dump.h"

#include <algorithm>

#include "base/dump.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/object.h"

namespace tormelix::DEBUG_DUMP {
namespace {

constexpr std::string_view kIgnoredKeys[] = {"__sasCbKeys", "__sasMap", "__timers", "__tmp"};

class clsTest : public clsObject {
 public:
  void doTest() { Print("in doTest:"); }
};

struct State {
  std::shared_ptr<clsTest> objTest = New<clsTest>();
};

// Depth 0 still prints this table's own entries but opens none of them. The falling count also
// ends the descent when a table contains itself.
void dumpLevel(const Value& table, const std::string& indent, int depth, bool noIgnore) {
  for (const auto& [key, value] : sys::EntriesOf(table)) {
    const std::string name = sys::PlainText(key);
    // Skipping comes before the descent, so an ignored key hides its whole subtree too.
    if (!noIgnore && std::ranges::count(kIgnoredKeys, name) > 0) continue;
    Printf("\t{}[{}]({})={}", indent, name, key.KindName(), sys::PlainText(value));
    if (value.IsTable() && depth > 0) dumpLevel(value, indent + '\t', depth - 1, noIgnore);
  }
}

}  // namespace

void Init() {
  Print("in init:");
  // The object is made with the module state, on its first use.
  ModuleState<State>().objTest->doTest();
  HOOK::AddHook(HOOK::HookType::NetworkConnect, "onNetworkConnect",
                [](std::string_view hostTag) { GPrintf("hostTag:{} connect", hostTag); });
  HOOK::AddHook(HOOK::HookType::NetworkDisconnect, "onNetworkDisconnect",
                [](std::string_view hostTag) { GPrintf("hostTag:{} disconnect", hostTag); });
}

void DumpTable(const Value& table, std::string_view tableName, int depth, bool noIgnore) {
  Printf("dumping table:\t{}", tableName);
  dumpLevel(table, "", depth, noIgnore);
  Print("end");
}

}  // namespace tormelix::DEBUG_DUMP
