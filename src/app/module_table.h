// The modules that have start-up work, in the one order in which they do it.
#pragma once

namespace tormelix {

// Every module's Init; then, once all have had theirs, every SystemStartup. An error stops the modules after it.
void InitModules();
void GSystemStartup();

}  // namespace tormelix
