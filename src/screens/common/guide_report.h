// Carries the message boxes' reports of finished guides to the server.
#pragma once

namespace tormelix::GUIDE_REPORT {

void Init();

}  // namespace tormelix::GUIDE_REPORT
