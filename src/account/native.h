// The client's one door to native code: platform logins, payments, the device, video and analytics.
// An operation that the running platform lacks returns at once, and never calls back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/messages/foreign_id.h"

namespace tormelix {

// Which fields a success fills depends on the platform.
struct PlatformLoginResult {
  bool success = false;
  std::optional<std::string> msg;  // For the player, after some failures.
  std::optional<ForeignId> platformId;
  std::optional<std::string> platformKey;
  std::optional<std::string> session;

  // UC only.
  std::optional<std::string> sid;
  std::optional<ForeignId> accountId;
  std::optional<std::string> creator;
  std::optional<std::string> nickName;
};

struct PlatformUserInfo {
  bool success = false;
  std::optional<std::string> nickName;
  std::optional<std::string> headPic;
};

using PlatformLoginCallback = std::function<void(const PlatformLoginResult&)>;

namespace NATIVE {

using OutcomeCallback = std::function<void(bool success)>;

struct DeviceInfo {
  std::string device;
  std::string os;
};

void OpenURL(const std::string& url);
std::string GetDeviceId();
// The music stops for the video. A desktop plays none, and calls back at once without a text.
void PlayVideo(const std::string& videoPath,
               std::function<void(const std::optional<std::string>& answer)> callback = {});

// Android only.
void InstallApk(const std::string& apkPath);
std::optional<DeviceInfo> GetDeviceInfo();
std::optional<std::string> IsWifiConnect();
void RequestMId(OutcomeCallback callback);
std::optional<std::string> GetMId();

// The platforms' logins, on Android only. A session that its platform does not confirm ends without a callback.
void PlatformLogin(std::string_view platformName, PlatformLoginCallback callback);
void PlatformSwitchAccount(std::string_view platformName, PlatformLoginCallback callback);
void PlatformAutoLogin(std::string_view platformName, PlatformLoginCallback callback);
std::optional<std::string> GetPlatformLoginData(std::string_view platformName);
void QueryPlatformUserInfo(std::string_view platformName, std::function<void(const PlatformUserInfo&)> callback);
std::optional<std::string> GetPlatformUserInfo(std::string_view platformName);
void MakeFloatButtonShow();
void PassLoginData(int64_t userId, const std::string& nickName, int level, int serverId, const std::string& serverName);

// Android takes the parameters in order; iOS takes the first, a record.
void Pay(OutcomeCallback callback, const Value::Array& params);
// A text of fields on Android, the bill's check record on iOS.
std::optional<Value> GetPayInfo(const ForeignId& billId);

// Apple's store, on iOS only. `callback` runs once for each bill that the store knows of.
void PaymentRestore(const std::string& billInfoMapJson,
                    std::function<void(bool success, const ForeignId& billId)> callback);
void OnCancelBill(const ForeignId& billId);
std::optional<Value> OnCheckBill(const ForeignId& billId);

// Analytics events, on iOS only.
void TDOnRegister(const ForeignId& account);
void TDOnLogin(const ForeignId& account);
void TDOnCreateRole(int64_t name);
void TDOnPay(const ForeignId& account, const ForeignId& orderId, double amount, std::string_view currencyType,
             std::string_view payType);

// Native code answers with several values as one text of fields; `position` counts from 0.
std::optional<std::string> FieldOf(const std::optional<std::string>& text, size_t position);

}  // namespace NATIVE
}  // namespace tormelix
