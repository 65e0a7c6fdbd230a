// The form that an account record has on disk: indented JSON, with its secrets sealed.
#pragma once

#include "account/account.h"

namespace tormelix::ACCOUNT {

// Nothing for a file that is missing, broken or of another version. A broken one is logged as an error and moved aside
// as "<name>.broken", which `isBroken` then tells.
std::optional<ConfigData> ReadAccountFile(const std::string& path, bool& isBroken);

// Only its owner can read the file. A failure is logged, and leaves the old file and the cause in `errno`.
bool WriteAccountFile(const std::string& path, const ConfigData& data);

}  // namespace tormelix::ACCOUNT
