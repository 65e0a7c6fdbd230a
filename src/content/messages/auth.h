// Server modules AUTH and TENCENT_MARKET: entering the game server.
#pragma once

#include "content/messages/pay.h"
#include "content/save_data.h"

namespace tormelix::msg {
namespace auth {

struct UserLogin {
  static constexpr std::string_view kModule = "AUTH", kAction = "GSUserLogin";
  std::optional<std::string> platformName;
  std::optional<ForeignId> platformId;
  std::optional<std::string> platformKey;
  std::string deviceId;
  std::string channelName;
  TORMELIX_FIELDS(platformName, platformId, platformKey, deviceId, channelName)

  struct Reply {
    UserSaveData data;
    std::string sessionKey;
    bool payEnabled = false;
    std::optional<BillMap> billMap;  // The bills that are not finished.
    bool newUser = false;
    TORMELIX_FIELDS(data, sessionKey, payEnabled, billMap, newUser)
  };
};

}  // namespace auth

namespace tencent_market {

struct CheckStatus {
  static constexpr std::string_view kModule = "TENCENT_MARKET", kAction = "GS01CheckStatus";
  std::string marketId;
  std::string openId;
  TORMELIX_FIELDS(marketId, openId)

  struct Reply {
    TORMELIX_FIELDS()
  };
};

}  // namespace tencent_market
}  // namespace tormelix::msg
