#include "server/web/account_service.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "server/peer_party.h"

namespace tormelix::server {
namespace {

using web::ParamOf;

constexpr size_t kMinLength = 6, kMaxNameLength = 50, kMaxPasswordLength = 20;

Value answer(std::string_view status, std::string_view message, Value data = Value::Map()) {
  return Value::Map{{"s", status}, {"m", message}, {"d", std::move(data)}};
}

Value accountData(int64_t id, std::string key) { return Value::Map{{"uid", id}, {"key", std::move(key)}}; }

// `what` names the thing refused, such as "尝试次数过多".
Value tryLater(std::string_view what, double seconds) {
  const auto whole = static_cast<int64_t>(std::ceil(seconds));
  const std::string when = whole < 60 ? fmt::format("{}秒", whole) : fmt::format("{}分钟", (whole + 59) / 60);
  return answer(web::kTryLater, fmt::format("{}，请{}后再试", what, when), Value::Map{{"wait", whole}});
}

Value busy() { return answer(web::kTryLater, "服务器繁忙，请稍后再试", Value::Map{{"wait", 1}}); }

bool hasLength(std::string_view text, size_t maxLength) {
  return text.size() >= kMinLength && text.size() <= maxLength;
}

bool isWord(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); });
}

}  // namespace

AccountService::AccountService(Store& store, std::mutex& mutex, const Options& options)
    : store_(store), mutex_(mutex), options_(options), guard_(options.accountLimits, options.steadyClock) {}

void AccountService::addKnownParty(int64_t accountId, const std::string& party) {
  if (party != kUnknownParty) store_.AddLoginParty(accountId, party, options_.clock.Seconds());
}

Value AccountService::registerAccount(const UrlParamMap& params, const std::string& party) {
  const std::string name = ParamOf(params, "uname");
  const std::string password = ParamOf(params, "upwd");
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignRegistration(params, options_.keys))) {
    return answer("1001", "签名错误");
  }
  if (!hasLength(name, kMaxNameLength)) return answer(web::kBadNameLength, "用户名长度不当");
  if (!isWord(name) || !hasLength(password, kMaxPasswordLength)) return answer("1005", "用户名或密码格式不当");
  const auto isTaken = [&] { return store_.FindAccount(name).has_value(); };
  {
    const std::scoped_lock lock(mutex_);
    if (isTaken()) return answer(web::kNameTaken, "账号已经存在");
  }
  if (const std::optional<AccountGuard::Wait> wait = guard_.TryRegistration(party)) {
    return tryLater("注册过于频繁", wait->seconds);
  }
  std::string hash;
  {
    const std::optional<AccountGuard::Hashing> hashing = guard_.StartHashing(party);
    if (!hashing) {
      // Nothing was made: a client that is told to try again later has not used up its registrations.
      guard_.WithdrawRegistration(party);
      return busy();
    }
    hash = secrets::HashPassword(password, options_.passwordCost);
  }

  const std::scoped_lock lock(mutex_);
  if (isTaken()) {
    // Another registration took the name while this one hashed: this one made nothing either.
    guard_.WithdrawRegistration(party);
    return answer(web::kNameTaken, "账号已经存在");
  }
  auto transaction = store_.Begin();
  const int64_t id = store_.AddAccount(name, hash);
  Value data = accountData(id, store_.IssueLoginKey(id, options_.clock.Seconds()));
  addKnownParty(id, party);
  transaction.Commit();
  return answer(web::kRegistered, "注册成功", std::move(data));
}

Value AccountService::checkName(const UrlParamMap& params) {
  const std::string name = ParamOf(params, "uname");
  if (!hasLength(name, kMaxNameLength) || !isWord(name)) return answer("2001", "用户名格式不当");
  const std::scoped_lock lock(mutex_);
  return store_.FindAccount(name) ? answer("2002", "账号已经存在") : answer(web::kNameFree, "用户名可以使用");
}

Value AccountService::logIn(const UrlParamMap& params, const std::string& party) {
  if (!secrets::AreEqual(ParamOf(params, "sign"), web::SignLogin(params, options_.keys))) {
    return answer("4001", "签名错误");
  }
  const std::string name = ParamOf(params, "uname");
  const Value wrong = answer("4004", "账号或密码错误");
  // No account has such a name.
  if (name.size() > kMaxNameLength) return wrong;
  std::optional<Store::Account> account;
  bool isKnown = false;
  {
    const std::scoped_lock lock(mutex_);
    account = store_.FindAccount(name);
    isKnown = account && party != kUnknownParty && store_.IsLoginParty(account->id, party);
  }
  std::variant<AccountGuard::Try, AccountGuard::Wait> attempt =
      guard_.TryLogin(account ? std::string_view(name) : std::string_view(), party, isKnown);
  if (const auto* wait = std::get_if<AccountGuard::Wait>(&attempt)) return tryLater("尝试次数过多", wait->seconds);
  AccountGuard::Try& tried = std::get<AccountGuard::Try>(attempt);
  if (!account) {
    tried.Failed();
    return wrong;
  }
  {
    const std::optional<AccountGuard::Hashing> hashing = guard_.StartHashing(party, name);
    if (!hashing) {
      tried.Withdraw();
      return busy();
    }
    if (!secrets::VerifyPassword(ParamOf(params, "upwd"), account->passwordHash)) {
      tried.Failed();
      return wrong;
    }
  }
  tried.Succeeded();
  const std::scoped_lock lock(mutex_);
  auto transaction = store_.Begin();
  Value data = accountData(account->id, store_.IssueLoginKey(account->id, options_.clock.Seconds()));
  addKnownParty(account->id, party);
  transaction.Commit();
  return answer(web::kLoggedIn, "登录成功", std::move(data));
}

Value AccountService::Serve(const UrlParamMap& params, const std::string& party) {
  const std::string action = ParamOf(params, "ac");
  try {
    if (action == web::kRegisterAction) return registerAccount(params, party);
    if (action == web::kCheckNameAction) return checkName(params);
    if (action == web::kLoginAction) return logIn(params, party);
  } catch (const StorageFault& fault) {
    if (!fault.IsLogged()) options_.log(fmt::format("the account backend failed: {}", EscapeForLog(fault.what())));
    return answer(web::kStorageFailed, fault.ForPlayer());
  }
  return answer("0", "未知的操作");
}

}  // namespace tormelix::server
