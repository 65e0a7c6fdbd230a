#include "account/own_backend.h"

#include "account/web_client.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "core/time.h"

namespace tormelix::PLATFORM {
namespace {

struct Answer {
  std::string s;  // The status.
  std::optional<std::string> m;
  struct Data {
    std::optional<ForeignId> uid;
    std::optional<std::string> key;  // The proof of the login for the game server, where the backend gives one.
    TORMELIX_FIELDS(uid, key)
  } d;
  TORMELIX_FIELDS(s, m, d)
};

void ask(const UrlParamMap& query, std::function<void(const Answer&)> onAnswer) {
  web::Get<Answer>(web::UrlOf(web::kAccountPath, query),
                   [onAnswer = std::move(onAnswer)](const auto& answer) { onAnswer(answer.value_or(Answer())); });
}

UrlParamMap credentials(std::string_view action, const Params& params) {
  return {{"ac", std::string(action)},      {"uname", params.uuid},
          {"upwd", params.password},        {"utime", std::to_string(TIME::GetTimeNow())},
          {"gid", std::to_string(GAME_ID)}, {"umacid", NATIVE::GetDeviceId()}};
}

PlatformLoginResult resultOf(const Answer& answer, std::string_view successStatus, const char* failureText) {
  if (answer.s == successStatus && answer.d.uid) {
    return {.success = true, .platformId = answer.d.uid, .platformKey = answer.d.key};
  }
  // Not the player's fault, so the account and password are not the thing to check: the backend says what is.
  if (answer.s == web::kStorageFailed) return {.msg = answer.m.value_or("存档损坏，暂时无法登录")};
  if (answer.s == web::kTryLater) return {.msg = answer.m.value_or("尝试过于频繁，请稍后再试")};
  return {.msg = failureText};
}

const char* registrationFailure(std::string_view status) {
  if (status == web::kBadNameLength) return "用户名长度不当";
  if (status == web::kNameTaken) return "账号已经存在";
  return "注册失败，请重新注册";
}

}  // namespace

void PSolbrinRegister(const Params& params, PlatformLoginCallback callback) {
  UrlParamMap query = credentials(web::kRegisterAction, params);
  query.insert({{"umail", params.mail.value_or("0")},
                {"sid", std::to_string(GetServerId())},
                {"uaid", std::to_string(GetUaid())},
                {"uwid", std::to_string(GetUwid())},
                {"uadid", "0"},
                {"usite", "0"}});
  query["sign"] = web::SignRegistration(query, GetSettings().publisher.keys);
  ask(query, [callback = std::move(callback)](const Answer& answer) {
    callback(resultOf(answer, web::kRegistered, registrationFailure(answer.s)));
  });
}

void PSolbrinLogin(const Params& params, PlatformLoginCallback callback) {
  UrlParamMap query = credentials(web::kLoginAction, params);
  query.insert({{"ulife", std::to_string(params.islife)}, {"umail", params.mail.value_or("")}});
  query["sign"] = web::SignLogin(query, GetSettings().publisher.keys);
  ask(query, [callback = std::move(callback)](const Answer& answer) {
    callback(resultOf(answer, web::kLoggedIn, "登录失败，请检查账号和密码是否正确"));
  });
}

void PSolbrinCheckUUID(const Params& params, std::function<void(const NameCheck&)> callback) {
  ask({{"ac", std::string(web::kCheckNameAction)}, {"gid", std::to_string(GAME_ID)}, {"uname", params.uuid}},
      [callback = std::move(callback)](const Answer& answer) {
        callback({.success = answer.s == web::kNameFree, .msg = answer.m});
      });
}

}  // namespace tormelix::PLATFORM
