// Sends the errors that reach the top-level handler to the operation server.
#pragma once

namespace tormelix::ERROR_REPORT {

void Init();

}  // namespace tormelix::ERROR_REPORT
