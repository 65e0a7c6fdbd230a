// The console's test battles, the shortcuts of a running battle, and the campaign's quick win.
#pragma once

namespace tormelix::FIGHT_CMD {

// Registers the command file "cmd/fight".
void Init();

}  // namespace tormelix::FIGHT_CMD
