// The HTTP interface of the publisher's own account backend. An answer that cannot be read counts as a failure.
#pragma once

#include "account/platform.h"

namespace tormelix::PLATFORM {

void PSolbrinRegister(const Params& params, PlatformLoginCallback callback);
void PSolbrinLogin(const Params& params, PlatformLoginCallback callback);
void PSolbrinCheckUUID(const Params& params, std::function<void(const NameCheck&)> callback);

}  // namespace tormelix::PLATFORM
