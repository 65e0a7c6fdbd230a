#include "account/own_backend.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <set>
#include <vector>

#include "account/account.h"
#include "account/web_client.h"
#include "base/socket_owner.h"
#include "base/text.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "core/time.h"
#include "core/timer.h"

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

constexpr const char* kOtherServer = "服务器不是原来的服务器，没有发送密码";
constexpr const char* kNoServer = "连接不上服务器，没有发送密码";

// The backend's host and port, from the address of the servers.
struct Authority {
  std::string host;
  uint16_t port = 0;
};

std::optional<Authority> authorityOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return std::nullopt;
  std::string_view rest = url.substr(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  Authority authority{.port = static_cast<uint16_t>(url.starts_with("https") ? 443 : 80)};
  std::string_view port;
  if (rest.starts_with('[')) {
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    authority.host = rest.substr(1, close - 1);
    port = rest.substr(close + 1);
  } else {
    const size_t colon = rest.find(':');
    authority.host = rest.substr(0, colon);
    port = colon == std::string_view::npos ? "" : rest.substr(colon);
  }
  if (port.empty()) return authority;
  const std::optional<int64_t> number = port.starts_with(':') ? ParseInt(port.substr(1)) : std::nullopt;
  if (!number || *number <= 0 || *number > UINT16_MAX) return std::nullopt;
  authority.port = static_cast<uint16_t>(*number);
  return authority;
}

// The name under which the player's server at the backend is remembered: "host:port".
std::string addressOf(const Authority& authority) {
  return fmt::format("{}:{}", ToLowerAscii(authority.host), authority.port);
}

struct State {
  // The backend's address, and the OS user of its server, at this run's last login that learned one.
  struct Admission {
    std::string address;
    uid_t owner = 0;
  };
  std::optional<Admission> admission;
};

State& state() { return ModuleState<State>(); }

// Who listens where the backend is, when that is this machine's loopback. Names are not looked up, which could take
// long, but for "localhost" and the names under it, which the web client dials on loopback itself; an address is read
// in every form that the web client takes, such as "127.1", and the unspecified address, plain or mapped into IPv6, by
// which the kernel dials this machine, stands for loopback. A backend elsewhere is none of the kernel's to tell.
struct Listeners {
  std::string address;  // "host:port", under which the player's server is remembered.
  bool isLoopback = false;
  std::set<uid_t> owners;  // Of the sockets that listen at the backend's addresses.
};

Listeners listenersOf(const std::string& url) {
  const std::optional<Authority> authority = authorityOf(url);
  if (!authority) return {};
  std::string host = ToLowerAscii(authority->host);
  Listeners listeners{.address = addressOf(*authority)};
  if (host.ends_with('.')) host.pop_back();
  sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(authority->port), .sin_addr = {}, .sin_zero = {}};
  sockaddr_in6 v6{.sin6_family = AF_INET6,
                  .sin6_port = htons(authority->port),
                  .sin6_flowinfo = 0,
                  .sin6_addr = {},
                  .sin6_scope_id = 0};
  const bool isLocalhost = host == "localhost" || host.ends_with(".localhost");
  std::vector<const sockaddr*> addresses;
  if (inet_aton(isLocalhost ? "127.0.0.1" : host.c_str(), &v4.sin_addr) == 1) {
    if (v4.sin_addr.s_addr == htonl(INADDR_ANY)) v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addresses.push_back(reinterpret_cast<const sockaddr*>(&v4));
  }
  if (inet_pton(AF_INET6, isLocalhost ? "::1" : host.c_str(), &v6.sin6_addr) == 1) {
    if (IN6_IS_ADDR_UNSPECIFIED(&v6.sin6_addr)) v6.sin6_addr = in6addr_loopback;
    // The unspecified IPv4 address mapped into IPv6 dials this machine as the plain one does.
    if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr) && v6.sin6_addr.s6_addr32[3] == htonl(INADDR_ANY)) {
      v6.sin6_addr.s6_addr32[3] = htonl(INADDR_LOOPBACK);
    }
    addresses.push_back(reinterpret_cast<const sockaddr*>(&v6));
  }
  for (const sockaddr* address : addresses) {
    if (!IsLoopback(address)) continue;
    listeners.isLoopback = true;
    if (const std::optional<uid_t> owner = ListenerOwner(address)) listeners.owners.insert(*owner);
  }
  return listeners;
}

// Why the password may not go, if it may not: it goes only to a server of the OS user with whose server at that
// address the player last registered or logged in, whoever else may have taken the port while that server is down.
const char* refusalOf(const Listeners& listeners) {
  const std::optional<int64_t> remembered =
      listeners.isLoopback ? ACCOUNT::GetRememberedServerUser(listeners.address) : std::nullopt;
  if (!remembered) return nullptr;
  if (listeners.owners.empty()) return kNoServer;
  return std::ranges::all_of(listeners.owners, [&](uid_t owner) { return owner == *remembered; }) ? nullptr
                                                                                                  : kOtherServer;
}

// Sends a request that carries the password, if its server may have it, and remembers that server's user when it
// lets the player in.
void askWithPassword(const UrlParamMap& query, std::function<PlatformLoginResult(const Answer&)> judge,
                     PlatformLoginCallback callback) {
  const Listeners listeners = listenersOf(GetSettings().server);
  if (const char* refusal = refusalOf(listeners)) {
    TIMER::CallOnce(0, [callback = std::move(callback), refusal] { callback({.msg = refusal}); });
    return;
  }
  ask(query, [listeners, judge = std::move(judge), callback = std::move(callback)](const Answer& answer) {
    const PlatformLoginResult result = judge(answer);
    if (result.success && listeners.owners.size() == 1) {
      state().admission = {.address = listeners.address, .owner = *listeners.owners.begin()};
      ACCOUNT::RememberServerUser(listeners.address, *listeners.owners.begin());
    } else if (result.success && listeners.isLoopback) {
      state().admission.reset();
      GPWarnf(
          "the OS user of the server at {} could not be learned, so it is not remembered as the player's: the "
          "password goes to whoever listens there next",
          listeners.address);
    }
    callback(result);
  });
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
  askWithPassword(
      query, [](const Answer& answer) { return resultOf(answer, web::kRegistered, registrationFailure(answer.s)); },
      std::move(callback));
}

void PSolbrinLogin(const Params& params, PlatformLoginCallback callback) {
  UrlParamMap query = credentials(web::kLoginAction, params);
  query.insert({{"ulife", std::to_string(params.islife)}, {"umail", params.mail.value_or("")}});
  query["sign"] = web::SignLogin(query, GetSettings().publisher.keys);
  askWithPassword(
      query,
      [](const Answer& answer) { return resultOf(answer, web::kLoggedIn, "登录失败，请检查账号和密码是否正确"); },
      std::move(callback));
}

std::optional<uid_t> PSolbrinAdmittingServerUser() {
  const std::optional<Authority> authority = authorityOf(GetSettings().server);
  if (!authority) return std::nullopt;
  const std::string address = addressOf(*authority);
  if (state().admission && state().admission->address == address) return state().admission->owner;
  // Only a server on this machine's loopback is ever remembered.
  const std::optional<int64_t> remembered = ACCOUNT::GetRememberedServerUser(address);
  return remembered ? std::optional(static_cast<uid_t>(*remembered)) : std::nullopt;
}

void PSolbrinCheckUUID(const Params& params, std::function<void(const NameCheck&)> callback) {
  ask({{"ac", std::string(web::kCheckNameAction)}, {"gid", std::to_string(GAME_ID)}, {"uname", params.uuid}},
      [callback = std::move(callback)](const Answer& answer) {
        callback({.success = answer.s == web::kNameFree, .msg = answer.m});
      });
}

}  // namespace tormelix::PLATFORM
