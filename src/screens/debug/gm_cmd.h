// The GM commands that change the player through the server's GM actions.
#pragma once

namespace tormelix::GM_CMD {

// Registers the command files "cmd/item", "cmd/user_prop" and "cmd/role".
void Init();

}  // namespace tormelix::GM_CMD
