// The HTTP side of the protocol: where each service lives, and how requests to it are signed.
#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/text.h"

namespace tormelix::web {

inline constexpr std::string_view kOperationPath = "/openapi.php";
inline constexpr std::string_view kAccountPath = "/gameapi/api.game.reg.php";
inline constexpr std::string_view kStatisticsPath = "/news/get.game.gameopen.php";
inline constexpr std::string_view kPatchPath = "/patch";

// What a client shares with each service. The defaults are those of the local servers.
struct SigningKeys {
  std::string operation = "local-operation-key0";
  std::string account = "local-accounts0";
  std::string statistics = "local-statistics0";
  std::string customerService = "local-customer-service-key-00";
  TORMELIX_FIELDS(operation, account, statistics, customerService)
};

// Each is the MD5 digest of some of a request's parameters and the key; a missing parameter counts as empty.
std::string SignOperation(const UrlParamMap& params, const SigningKeys& keys);
std::string SignRegistration(const UrlParamMap& params, const SigningKeys& keys);
std::string SignLogin(const UrlParamMap& params, const SigningKeys& keys);
std::string SignStartGame(const UrlParamMap& params, const SigningKeys& keys);
std::string SignCustomerService(const UrlParamMap& params, const SigningKeys& keys);

// Empty when the parameter is missing.
std::string ParamOf(const UrlParamMap& params, const std::string& name);

// The account backend's actions (`ac`) and statuses (`s`).
inline constexpr std::string_view kRegisterAction = "1", kCheckNameAction = "2", kLoginAction = "4";
inline constexpr std::string_view kRegistered = "1000", kBadNameLength = "1004", kNameTaken = "1006";
inline constexpr std::string_view kNameFree = "2000", kLoggedIn = "4000";
// The backend's store failed; `m` says how, for the player.
inline constexpr std::string_view kStorageFailed = "5000";
// Too many tries, or the backend is busy: `m` says when to try again, for the player, and `d.wait` in seconds.
inline constexpr std::string_view kTryLater = "5001";

}  // namespace tormelix::web
