/*
 * Passes each operation to the Android bridge, the iOS bridge or the native layer, depending on
 * the running platform. Callbacks are wrapped on the way, so callers get a flag, a text or a bill
 * id and not the raw answer. Music and payment analytics are tied in here as well: a video stops
 * and restarts the music, and a successful bill check reports the payment.
 */
#include "account/native.h"

#include "account/native_calls.h"
#include "account/pay.h"
#include "account/platform.h"
#include "base/codec.h"
#include "core/global.h"
#include "core/log.h"
#include "core/native_layer.h"
#include "ui/sound.h"

namespace tormelix::NATIVE {
namespace {

constexpr std::string_view kMainActivityClass = "com/halvinogame/kolvex/tormelix/MainActivity";
constexpr std::string_view kVideoClass = "VideoViewIOSImp";
constexpr std::string_view kStoreClass = "InAppPurchase";
constexpr std::string_view kAnalyticsClass = "TMTalkingData";

// The callback is called without a check, and an empty std::function throws when called, so
// callers must pass a real one.
Bridge::Callback withOutcome(OutcomeCallback callback) {
  return [callback = std::move(callback)](const Value& answer) { callback(IsSuccess(answer)); };
}

// For the store methods whose only argument is the bill's id.
std::optional<Value> callStore(std::string_view method, const ForeignId& billId) {
  return CallIOS({kStoreClass, method, {{"billId", billId.ToValue()}}});
}

}  // namespace

void OpenURL(const std::string& url) { GIsAndroid() ? CallAndroid("openURL", {url}) : CExternal::openURL(url); }

std::string GetDeviceId() {
  // Either source may have no id; the fallback means that callers always get a text, but "unknown"
  // does not tell devices apart.
  return (GIsAndroid() ? AskAndroid("getDeviceId") : CExternal::getDeviceId()).value_or("unknown");
}

void PlayVideo(const std::string& videoPath, std::function<void(const std::optional<std::string>&)> callback) {
  SOUND::StopBg();
  const Bridge::Callback onEnd = [callback = std::move(callback)](const Value& answer) {
    // An answer that is not text reaches the caller as an absent one.
    if (callback) callback(answer.IsString() ? std::optional(answer.AsString()) : std::nullopt);
    // Runs after the caller's callback, and starts the main panel's music whatever was playing
    // before the video.
    SOUND::PlayBg(SOUND::MAIN_PANEL_BG);
  };
  if (GIsAndroid()) {
    CallAndroid("playVideo", {videoPath, onEnd});
  } else if (GIsIOS()) {
    CallIOS({kVideoClass, "static_playVideo", {{"filename", videoPath}, {"funcID", onEnd}}});
  } else {
    // There is no video to wait for, so the callback runs before PlayVideo returns.
    onEnd({});
  }
}

void InstallApk(const std::string& apkPath) { CallAndroid("install", {apkPath}); }

std::optional<DeviceInfo> GetDeviceInfo() {
  if (!GIsAndroid()) return std::nullopt;
  // An answer "9" gives "Android 9"; without an answer the prefix stands alone.
  const DeviceInfo info{AskAndroid("getDevice").value_or(""), "Android " + AskAndroid("getOS").value_or("")};
  GPrintf("device:{} os:{}", info.device, info.os);
  return info;
}

// The method belongs to the main activity, so the class is named here and the empty argument list
// only fills the place before it.
std::optional<std::string> IsWifiConnect() { return AskAndroid("isWifiConnect", {}, kMainActivityClass); }

void RequestMId(OutcomeCallback callback) { CallAndroid("requestMId", {withOutcome(std::move(callback))}); }

std::optional<std::string> GetMId() { return AskAndroid("getMId"); }

void Pay(OutcomeCallback callback, const Value::Array& params) {
  if (GIsAndroid()) {
    // The native method expects the callback first: parameters a and b arrive as callback, a, b.
    std::vector<Bridge::Argument> arguments{withOutcome(std::move(callback))};
    arguments.insert(arguments.end(), params.begin(), params.end());
    CallAndroid("pay", std::move(arguments));
  } else if (GIsIOS()) {
    Bridge::IOSCall call{kStoreClass, "Pay", {{"callback", withOutcome(std::move(callback))}}};
    // The fields of the first parameter join the callback in one dictionary. A field that is
    // itself named "callback" is ignored, as emplace keeps the existing entry. An empty `params`
    // makes at(0) throw.
    for (const auto& [name, argument] : params.at(0).AsMap()) call.arguments.emplace(name.AsString(), argument);
    CallIOS(call);
  }
}

std::optional<Value> GetPayInfo(const ForeignId& billId) {
  // Android's method takes no bill id, so `billId` matters only for the store. The explicit type
  // gives both branches the same one.
  return GIsAndroid() ? std::optional<Value>(AskAndroid("getPayInfo")) : callStore("GetPayInfo", billId);
}

void PaymentRestore(const std::string& billInfoMapJson, std::function<void(bool, const ForeignId&)> callback) {
  const Bridge::Callback onBill = [callback = std::move(callback)](const Value& answer) {
    // An answer without a bill id cannot be matched to a bill, and is dropped without a callback.
    if (const Value* billId = answer.Find("billId")) callback(IsSuccess(answer), DecodeAs<ForeignId>(*billId));
  };
  CallIOS({kStoreClass, "Restore", {{"billInfoMapJson", billInfoMapJson}, {"callback", onBill}}});
}

void OnCancelBill(const ForeignId& billId) { callStore("OnCancelBill", billId); }

std::optional<Value> OnCheckBill(const ForeignId& billId) {
  std::optional<Value> result = callStore("OnCheckBill", billId);
  // The payment is reported only if the store confirms it and PAY still knows the bill, whose
  // price is needed. A price of 6 is reported as 600. The caller gets the store's result in either
  // case.
  if (const Bill* bill = PAY::GetBillById(billId); bill && result && IsSuccess(*result)) {
    TDOnPay(PLATFORM::GetPlatformId().value_or(ForeignId{""}), billId, bill->price * 100, "CNY", "APPSTORE");
  }
  return result;
}

void TDOnRegister(const ForeignId& account) {
  CallIOS({kAnalyticsClass, "onRegister", {{"account", account.ToValue()}}});
}

void TDOnLogin(const ForeignId& account) { CallIOS({kAnalyticsClass, "onLogin", {{"account", account.ToValue()}}}); }

void TDOnCreateRole(int64_t name) { CallIOS({kAnalyticsClass, "onCreateRole", {{"name", name}}}); }

void TDOnPay(const ForeignId& account, const ForeignId& orderId, double amount, std::string_view currencyType,
             std::string_view payType) {
  CallIOS({kAnalyticsClass,
           "onPay",
           {{"account", account.ToValue()},
            {"orderId", orderId.ToValue()},
            {"amount", amount},
            {"currencyType", currencyType},
            {"payType", payType}}});
}

// A position past the last field gives nothing, so callers can ask for fields that a shorter
// answer lacks.
std::optional<std::string> FieldOf(const std::optional<std::string>& text, size_t position) {
  const std::vector<std::string> fields = Split(text.value_or(""));
  return position < fields.size() ? std::optional(fields[position]) : std::nullopt;
}

}  // namespace tormelix::NATIVE
