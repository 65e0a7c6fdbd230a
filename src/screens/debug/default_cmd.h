// The console's own commands: help and the debug flag.
#pragma once

namespace tormelix::DEFAULT_CMD {

// Registers the command file "cmd/default_cmd".
void Init();

}  // namespace tormelix::DEFAULT_CMD
