// The HTTP interface of the publisher's own account backend. An answer that cannot be read counts as a failure.
#pragma once

#include "account/platform.h"

namespace tormelix::PLATFORM {

void PSolbrinRegister(const Params& params, PlatformLoginCallback callback);
void PSolbrinLogin(const Params& params, PlatformLoginCallback callback);
// The OS user of the backend's server that let the player in, where that is this machine's loopback: the one learned
// at this run's login there, or else the one remembered. None where neither is known.
std::optional<uid_t> PSolbrinAdmittingServerUser();
void PSolbrinCheckUUID(const Params& params, std::function<void(const NameCheck&)> callback);

}  // namespace tormelix::PLATFORM
