// The console's diagnostic commands: memory reports, leak hunting over the game's objects and over engine nodes, a
// reload of changed tables, node dumps and counts, the release of idle pooled nodes and a sprite-animation check.
// Everything but the reload's note and the check's sprite goes to the log.
#pragma once

namespace tormelix::TEST_CMD {

void Init();

// The memory report of "info", which "lr", "ld" and "lg" end with.
void MemoryReport();

}  // namespace tormelix::TEST_CMD
