// The form that an account record has on disk: indented JSON, with its secrets sealed.
#pragma once

#include "account/account.h"

namespace tormelix::ACCOUNT {

// Nothing for a file that is missing, broken or of another version.
std::optional<ConfigData> ReadAccountFile(const std::string& path);

void WriteAccountFile(const std::string& path, const ConfigData& data);

}  // namespace tormelix::ACCOUNT
