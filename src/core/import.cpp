/*
 * Reloads data tables and announces each reload through the ModuleUpdated hook.
 */
#include "core/import.h"

#include "core/global.h"
#include "core/hook.h"
#include "core/log.h"
#include "core/traceback.h"

namespace tormelix {

void GReimport(std::string_view relaPath, std::optional<std::string_view> text) {
  try {
    // When Reload answers false, no hook runs.
    if (!Runtime::Current().GetTables().Reload(relaPath, text)) return;
  } catch (const Error& error) {
    GPerrorf("ERROR!!!\n{}\n{}", error.what(), GSafeExcept(error));
    throw;
  }
  HOOK::DoHook(HOOK::HookType::ModuleUpdated, relaPath);
}

std::vector<std::string> GRuntimeReimport() {
  if (GIsMobile()) return {};
  std::vector<std::string> paths = GetTables().Modified();
  // A broken table throws out of this loop, so the paths after it wait for another call.
  for (const std::string& path : paths) GReimport(path);
  return paths;
}

}  // namespace tormelix
