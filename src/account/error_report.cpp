/*
 * Takes errors from the error reporting service and sends each to the operation server, with what
 * is known of the device, the build and the player. Init installs the reporter; errors before that
 * do not come through here.
 */
#include "account/error_report.h"

#include "account/operation.h"
#include "account/platform.h"
#include "account/version.h"
#include "base/json.h"
#include "base/text.h"
#include "core/global.h"
#include "core/time.h"
#include "core/traceback.h"
#include "player/user.h"

namespace tormelix::ERROR_REPORT {
namespace {

class Reporter : public ErrorReporter {
  void Report(const ErrorReport& report) override {
    // Device data exists on Android only; elsewhere both texts are empty.
    const NATIVE::DeviceInfo device = NATIVE::GetDeviceInfo().value_or(NATIVE::DeviceInfo());
    const Value tracebackMap = Value::Map{{"revision", VERSION::GetSvnVersion(GIsStartingFromPackage())},
                                          {"device", device.device},
                                          {"os", device.os},
                                          {"simpleTraceback", report.simpleTraceback},
                                          {"traceback", report.traceback}};
    // An error may come before a player is loaded, so each use below has a fallback: a fixed text
    // for the openid, empty texts for the id and name.
    const auto user = USER::GetInstance();
    // The digest covers the simple traceback alone, so errors with the same one share a digest
    // even if message, player or time differ.
    OPERATION::RequestErrorTraceback({.openid = user ? user->GetOpenId() : "unkown",
                                      .serverid = PLATFORM::GetServerId(),
                                      .platformid = PLATFORM::GetOpenId(),
                                      .rid = user ? std::to_string(user->GetId()) : "",
                                      .name = user ? user->GetNickName() : "",
                                      .time = TIME::GetTimeNow(),
                                      .errorInfo = report.message,
                                      .traceback = JSON::Encode(tracebackMap),
                                      .errorMD5 = Md5(report.simpleTraceback)});
  }
};

}  // namespace

void Init() { Service<ErrorReporter>() = std::make_shared<Reporter>(); }

}  // namespace tormelix::ERROR_REPORT
