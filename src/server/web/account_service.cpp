#include "server/web/account_service.h"

#include <algorithm>
#include <cctype>

namespace tormelix::server {
namespace {

using web::ParamOf;

constexpr size_t kMinLength = 6, kMaxNameLength = 50, kMaxPasswordLength = 20;

Value answer(std::string_view status, std::string_view message, Value data = Value::Map()) {
  return Value::Map{{"s", status}, {"m", message}, {"d", std::move(data)}};
}

Value accountData(int64_t id) { return Value::Map{{"uid", id}}; }

bool hasLength(std::string_view text, size_t maxLength) {
  return text.size() >= kMinLength && text.size() <= maxLength;
}

bool isWord(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); });
}

Value registerAccount(const UrlParamMap& params, Store& store, const Options& options) {
  const std::string name = ParamOf(params, "uname");
  const std::string password = ParamOf(params, "upwd");
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignRegistration(params, options.keys))) {
    return answer("1001", "签名错误");
  }
  if (!hasLength(name, kMaxNameLength)) return answer(web::kBadNameLength, "用户名长度不当");
  if (!isWord(name) || !hasLength(password, kMaxPasswordLength)) return answer("1005", "用户名或密码格式不当");
  if (store.FindAccount(name)) return answer(web::kNameTaken, "账号已经存在");
  const int64_t id = store.AddAccount(name, secrets::HashPassword(password, options.passwordCost));
  return answer(web::kRegistered, "注册成功", accountData(id));
}

Value checkName(const UrlParamMap& params, Store& store) {
  const std::string name = ParamOf(params, "uname");
  if (!hasLength(name, kMaxNameLength) || !isWord(name)) return answer("2001", "用户名格式不当");
  return store.FindAccount(name) ? answer("2002", "账号已经存在") : answer(web::kNameFree, "用户名可以使用");
}

Value logIn(const UrlParamMap& params, Store& store, const Options& options) {
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignLogin(params, options.keys)))
    return answer("4001", "签名错误");
  const std::optional<Store::Account> account = store.FindAccount(ParamOf(params, "uname"));
  if (!account || !secrets::VerifyPassword(ParamOf(params, "upwd"), account->passwordHash)) {
    return answer("4004", "账号或密码错误");
  }
  return answer(web::kLoggedIn, "登录成功", accountData(account->id));
}

}  // namespace

Value ServeAccountRequest(const UrlParamMap& params, Store& store, const Options& options) {
  const std::string action = ParamOf(params, "ac");
  if (action == web::kRegisterAction) return registerAccount(params, store, options);
  if (action == web::kCheckNameAction) return checkName(params, store);
  if (action == web::kLoginAction) return logIn(params, store, options);
  return answer("0", "未知的操作");
}

}  // namespace tormelix::server
