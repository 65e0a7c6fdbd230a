// The account backend's requests as the game makes them, signed with the local servers' keys: a path and its query.
#pragma once

#include <fmt/format.h>

#include <string>

#include "base/text.h"
#include "content/messages/web.h"

namespace tormelix {

// The name and password are the only fields that vary; the time, mail and the rest are constants.
inline std::string RegistrationPath(const std::string& name, const std::string& password) {
  UrlParamMap params{{"ac", std::string(web::kRegisterAction)},
                     {"uname", name},
                     {"upwd", password},
                     {"umail", "0"},
                     {"utime", "1600000000"},
                     {"gid", "25"},
                     {"umacid", "test"}};
  // The right side of an assignment is evaluated first, so the signer gets the map before it has a
  // "sign" key. Inserting the key beforehand would hand the signer an extra, empty entry.
  params["sign"] = web::SignRegistration(params, web::SigningKeys());
  return fmt::format("{}?{}", web::kAccountPath, EncodeURLParamMap(params));
}

inline std::string LoginPath(const std::string& name, const std::string& password) {
  UrlParamMap params{{"ac", std::string(web::kLoginAction)},
                     {"uname", name},
                     {"upwd", password},
                     {"ulife", "1"},
                     {"gid", "25"},
                     {"utime", "1600000000"},
                     {"umacid", "test"}};
  // Login has a signer of its own, over a map with "ulife" and without "umail".
  params["sign"] = web::SignLogin(params, web::SigningKeys());
  return fmt::format("{}?{}", web::kAccountPath, EncodeURLParamMap(params));
}

}  // namespace tormelix
