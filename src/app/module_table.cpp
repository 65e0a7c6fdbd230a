#include "app/module_table.h"

#include "account/account.h"
#include "core/debug_dump.h"
#include "core/event.h"
#include "core/profiler.h"
#include "net/network.h"

namespace tormelix {
namespace {

struct Module {
  void (*Init)() = nullptr;
  void (*SystemStartup)() = nullptr;
};

constexpr Module kModules[] = {
    {.SystemStartup = PROFILER::SystemStartup},
    {.SystemStartup = ACCOUNT::SystemStartup},
    {.Init = NETWORK::Init},
    {.SystemStartup = EVENT::SystemStartup},
    {.Init = DEBUG_DUMP::Init},
};

}  // namespace

void InitModules() {
  for (const Module& entry : kModules) {
    if (entry.Init) entry.Init();
  }
}

void GSystemStartup() {
  for (const Module& entry : kModules) {
    if (entry.SystemStartup) entry.SystemStartup();
  }
}

}  // namespace tormelix
