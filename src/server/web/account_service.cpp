#include "server/web/account_service.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace tormelix::server {
namespace {

using web::ParamOf;

constexpr size_t kMinLength = 6, kMaxNameLength = 50, kMaxPasswordLength = 20;

Value answer(std::string_view status, std::string_view message, Value data = Value::Map()) {
  return Value::Map{{"s", status}, {"m", message}, {"d", std::move(data)}};
}

Value accountData(int64_t id, std::string key) { return Value::Map{{"uid", id}, {"key", std::move(key)}}; }

bool hasLength(std::string_view text, size_t maxLength) {
  return text.size() >= kMinLength && text.size() <= maxLength;
}

bool isWord(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); });
}

Value registerAccount(const UrlParamMap& params, Store& store, std::mutex& mutex, const Options& options) {
  const std::string name = ParamOf(params, "uname");
  const std::string password = ParamOf(params, "upwd");
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignRegistration(params, options.keys))) {
    return answer("1001", "签名错误");
  }
  if (!hasLength(name, kMaxNameLength)) return answer(web::kBadNameLength, "用户名长度不当");
  if (!isWord(name) || !hasLength(password, kMaxPasswordLength)) return answer("1005", "用户名或密码格式不当");
  const std::string hash = secrets::HashPassword(password, options.passwordCost);

  const std::scoped_lock lock(mutex);
  if (store.FindAccount(name)) return answer(web::kNameTaken, "账号已经存在");
  auto transaction = store.Begin();
  const int64_t id = store.AddAccount(name, hash);
  Value data = accountData(id, store.IssueLoginKey(id, options.clock.Seconds()));
  transaction.Commit();
  return answer(web::kRegistered, "注册成功", std::move(data));
}

Value checkName(const UrlParamMap& params, Store& store, std::mutex& mutex) {
  const std::string name = ParamOf(params, "uname");
  if (!hasLength(name, kMaxNameLength) || !isWord(name)) return answer("2001", "用户名格式不当");
  const std::scoped_lock lock(mutex);
  return store.FindAccount(name) ? answer("2002", "账号已经存在") : answer(web::kNameFree, "用户名可以使用");
}

Value logIn(const UrlParamMap& params, Store& store, std::mutex& mutex, const Options& options) {
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignLogin(params, options.keys))) {
    return answer("4001", "签名错误");
  }
  std::optional<Store::Account> account;
  {
    const std::scoped_lock lock(mutex);
    account = store.FindAccount(ParamOf(params, "uname"));
  }
  if (!account || !secrets::VerifyPassword(ParamOf(params, "upwd"), account->passwordHash)) {
    return answer("4004", "账号或密码错误");
  }
  const std::scoped_lock lock(mutex);
  auto transaction = store.Begin();
  Value data = accountData(account->id, store.IssueLoginKey(account->id, options.clock.Seconds()));
  transaction.Commit();
  return answer(web::kLoggedIn, "登录成功", std::move(data));
}

}  // namespace

Value ServeAccountRequest(const UrlParamMap& params, Store& store, std::mutex& mutex, const Options& options) {
  const std::string action = ParamOf(params, "ac");
  try {
    if (action == web::kRegisterAction) return registerAccount(params, store, mutex, options);
    if (action == web::kCheckNameAction) return checkName(params, store, mutex);
    if (action == web::kLoginAction) return logIn(params, store, mutex, options);
  } catch (const StorageFault& fault) {
    options.log(fmt::format("the account backend failed: {}", EscapeForLog(fault.what())));
    return answer(web::kStorageFailed, fault.ForPlayer());
  }
  return answer("0", "未知的操作");
}

}  // namespace tormelix::server
