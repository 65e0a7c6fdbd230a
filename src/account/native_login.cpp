// The logins of the phone platforms' SDKs, and the checks that turn their sessions into account ids.
#include "account/native.h"
#include "account/native_calls.h"
#include "account/operation.h"
#include "account/web_client.h"
#include "base/json.h"
#include "content/channel.h"
#include "core/http_request.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "core/time.h"

namespace tormelix::NATIVE {
namespace {

using LoginData = std::optional<std::string>;

// Makes the result from the SDK's login data, at once or after asking a server.
using Road = void (*)(const LoginData& data, const PlatformLoginCallback& callback);

constexpr std::string_view kUCVerifyPath = "/cp/account.verifySession";

struct UCAnswer {
  struct State {
    int code = 0;
    TORMELIX_FIELDS(code)
  } state;
  struct Data {
    std::optional<ForeignId> accountId;
    std::optional<std::string> creator, nickName;
    TORMELIX_FIELDS(accountId, creator, nickName)
  } data;
  TORMELIX_FIELDS(state, data)
};

// What a look-up relays: Youku fills the first two, 360 the last.
struct LookedUpUser {
  std::string status;
  std::optional<ForeignId> uid, id;
  TORMELIX_FIELDS(status, uid, id)
};

std::optional<ForeignId> idIn(const LoginData& data) {
  const std::optional<std::string> id = FieldOf(data, 0);
  return id ? std::optional(ForeignId{*id}) : std::nullopt;
}

std::optional<LookedUpUser> userIn(const OPERATION::LookUp& answer) {
  return answer.status ? web::ParseAnswer<LookedUpUser>(answer.msg) : std::nullopt;
}

void byIdAndKey(const LoginData& data, const PlatformLoginCallback& callback) {
  callback({.success = true, .platformId = idIn(data), .platformKey = FieldOf(data, 1)});
}

void byIdAndSession(const LoginData& data, const PlatformLoginCallback& callback) {
  callback({.success = true, .platformId = idIn(data), .session = FieldOf(data, 1)});
}

void bySidAlone(const LoginData& data, const PlatformLoginCallback& callback) {
  callback({.success = true, .sid = data});
}

void byUCVerification(const LoginData& data, const PlatformLoginCallback& callback) {
  const PublisherSettings& settings = GetSettings().publisher;
  const std::string sid = data.value_or("");
  const Value body = Value::Map{{"id", TIME::GetTimeNow()},
                                {"data", Value::Map{{"sid", sid}}},
                                {"game", Value::Map{{"gameId", settings.ucGameId}}},
                                {"sign", Md5("sid=" + sid + settings.ucApiKey)}};
  const auto onAnswer = [sid, callback](const HttpResponse& response) {
    const std::optional<UCAnswer> answer = web::ParseAnswer<UCAnswer>(response.text);
    if (!answer || answer->state.code != 1) return;
    const auto& [accountId, creator, nickName] = answer->data;
    callback({.success = true, .sid = sid, .accountId = accountId, .creator = creator, .nickName = nickName});
    MakeFloatButtonShow();
  };
  HTTP_REQUEST::SendPostWithBody(web::UrlOf(kUCVerifyPath), JSON::Encode(body), onAnswer, true);
}

void byYoukuLookUp(const LoginData& data, const PlatformLoginCallback& callback) {
  const std::string session = FieldOf(data, 0).value_or("");
  OPERATION::RequestUidFromSessionId(session, [session, callback](const OPERATION::LookUp& answer) {
    const std::optional<LookedUpUser> user = userIn(answer);
    if (user && user->status == "success") callback({.success = true, .platformId = user->uid, .session = session});
  });
}

void by360LookUp(const LoginData& data, const PlatformLoginCallback& callback) {
  const std::string token = FieldOf(data, 0).value_or("");
  OPERATION::RequestQidFromToken(token, [token, callback](const OPERATION::LookUp& answer) {
    const std::optional<LookedUpUser> user = userIn(answer);
    if (user && user->id) callback({.success = true, .platformId = user->id, .session = token});
  });
}

Road loginRoad(std::string_view platformName) {
  if (platformName == mPLATFORM_UC) return byUCVerification;
  if (platformName == mPLATFORM_XIAOMI) return byIdAndSession;
  if (platformName == mPLATFORM_YOUKU) return byYoukuLookUp;
  if (platformName == mPLATFORM_360TEST) return by360LookUp;
  return byIdAndKey;
}

void attempt(std::string_view method, std::string_view platformName, Road road, PlatformLoginCallback callback) {
  const Bridge::Callback onAnswer = [platform = std::string(platformName), road,
                                     callback = std::move(callback)](const Value& answer) {
    if (IsSuccess(answer)) return road(GetPlatformLoginData(platform), callback);
    PlatformLoginResult failure;
    if (answer == "WXNotInstall") failure.msg = "您还没有安装微信，请到官方下载";
    callback(failure);
  };
  CallAndroid(method, {platformName, onAnswer});
}

}  // namespace

void PlatformLogin(std::string_view platformName, PlatformLoginCallback callback) {
  attempt("login", platformName, loginRoad(platformName), std::move(callback));
}

void PlatformSwitchAccount(std::string_view platformName, PlatformLoginCallback callback) {
  attempt("switchAccount", platformName, platformName == mPLATFORM_360TEST ? by360LookUp : byIdAndKey,
          std::move(callback));
}

void PlatformAutoLogin(std::string_view platformName, PlatformLoginCallback callback) {
  attempt("autoLogin", platformName, platformName == mPLATFORM_UC ? bySidAlone : byIdAndKey, std::move(callback));
}

std::optional<std::string> GetPlatformLoginData(std::string_view platformName) {
  return AskAndroid("getLoginData", {platformName});
}

void QueryPlatformUserInfo(std::string_view platformName, std::function<void(const PlatformUserInfo&)> callback) {
  const Bridge::Callback onAnswer = [platform = std::string(platformName),
                                     callback = std::move(callback)](const Value& answer) {
    const std::optional<std::string> info = IsSuccess(answer) ? GetPlatformUserInfo(platform) : std::nullopt;
    callback({.success = IsSuccess(answer), .nickName = FieldOf(info, 0), .headPic = FieldOf(info, 1)});
  };
  CallAndroid("queryUserInfo", {platformName, onAnswer});
}

std::optional<std::string> GetPlatformUserInfo(std::string_view platformName) {
  return AskAndroid("getUserInfo", {platformName});
}

void MakeFloatButtonShow() { CallAndroid("makeFloatButtonShow"); }

void PassLoginData(int64_t userId, const std::string& nickName, int level, int serverId,
                   const std::string& serverName) {
  CallAndroid("passLoginData", {userId, nickName, std::to_string(level), std::to_string(serverId), serverName});
}

}  // namespace tormelix::NATIVE
