/*
 * Sends each account request either to the publisher's own backend or to the phone platform's SDK,
 * and records what a successful attempt brings. The functions that log in, register or switch
 * accounts first pass through beginAttempt, which clears the stored id and wraps the caller's
 * callback; a Route tells that wrapper which fields of the result to store and which event to
 * report. The getters read back the stored account, except that the platform's name comes first
 * from this run's memory. The numeric ids depend on the build's settings alone.
 */
#include "account/platform.h"

#include <array>

#include "account/account.h"
#include "account/own_backend.h"
#include "core/global.h"
#include "core/runtime.h"
#include "core/settings.h"

namespace tormelix::PLATFORM {
namespace {

struct ChannelIds {
  std::string_view channel;
  int UAID = 0;
  int UWID = 0;
};

// The declared size must grow with the rows, as a surplus row does not compile. A channel without
// a row gets 0 for both ids.
constexpr std::array<ChannelIds, 9> CHANNEL_DATA_MAP{{
    {mCHANNEL_YYB, 100, 232},
    {mCHANNEL_UC, 28, 69},
    {mCHANNEL_APPSTORE, 127, 302},
    {mCHANNEL_HALVINO, 125, 299},
    {mCHANNEL_XIAOMI, 24, 51},
    {mCHANNEL_BAIDU, 29, 70},
    {mCHANNEL_360, 41, 97},
    {mCHANNEL_VIVO, 102, 259},
    {mCHANNEL_OPPO, 40, 96},
}};

// What becomes of a successful attempt's result: the fields that hold its id and key, and its analytics event.
struct Route {
  // Pointers to members let a route name its fields as plain data, so that one function can serve
  // all platforms.
  std::optional<ForeignId> PlatformLoginResult::*id = &PlatformLoginResult::platformId;
  std::optional<std::string> PlatformLoginResult::*key = &PlatformLoginResult::platformKey;
  // Null stores a missing key as missing; an empty text stores it as empty.
  const char* defaultKey = nullptr;
  void (*report)(const ForeignId&) = nullptr;
};

// The session takes the place of the key, while the id still comes from its usual field.
constexpr Route kSessionRoute{.key = &PlatformLoginResult::session, .defaultKey = ""};
constexpr Route kReportedRoute{.report = NATIVE::TDOnLogin};

struct State {
  std::optional<std::string> platformName;
};

State& state() { return ModuleState<State>(); }

ChannelIds channelIds() {
  const auto ids = std::ranges::find(CHANNEL_DATA_MAP, GetSettings().mCHANNEL_NAME, &ChannelIds::channel);
  return ids == CHANNEL_DATA_MAP.end() ? ChannelIds() : *ids;
}

// Platforms that are not named here, the publisher's own included, take the reported route. It is
// the only one of these that sends an analytics event.
Route loginRoute(std::string_view platformName) {
  if (platformName == mPLATFORM_UC) return {.id = &PlatformLoginResult::accountId, .defaultKey = ""};
  if (IsOneOf(platformName, {mPLATFORM_360, mPLATFORM_BAIDU, mPLATFORM_VIVO})) return {.defaultKey = ""};
  if (IsOneOf(platformName, {mPLATFORM_XIAOMI, mPLATFORM_YOUKU, mPLATFORM_360TEST})) return kSessionRoute;
  return kReportedRoute;
}

// Begins an attempt, and answers the function that ends it.
PlatformLoginCallback beginAttempt(std::string_view platformName, const Route& route, PlatformLoginCallback callback) {
  // Only the id is cleared. After a failure the key and the platform's name are still those of the
  // last success.
  ACCOUNT::SetPlatformId(std::nullopt);
  return
      [platform = std::string(platformName), route, callback = std::move(callback)](const PlatformLoginResult& result) {
        if (result.success) {
          const std::optional<ForeignId>& id = result.*route.id;
          const std::optional<std::string>& key = result.*route.key;
          ACCOUNT::SetPlatformId(id);
          // With a default of "", a missing key is stored as "" and a key "abc" as "abc". Without
          // a default, a missing key overwrites the stored one with nothing.
          ACCOUNT::SetPlatformKey(key || !route.defaultKey ? key : route.defaultKey);
          state().platformName = platform;
          // The event carries the id, so a success without one goes unreported.
          if (route.report && id) route.report(*id);
        }
        // Runs last, so that the callback can already read the new account through the getters. It
        // is told of failures too.
        if (callback) callback(result);
      };
}

}  // namespace

void Login(std::string_view platformName, const Params& params, PlatformLoginCallback callback) {
  const auto finish = beginAttempt(platformName, loginRoute(platformName), std::move(callback));
  // Only the own backend gets the parameters.
  platformName == mPLATFORM_SOLBRIN ? PSolbrinLogin(params, finish) : NATIVE::PlatformLogin(platformName, finish);
}

void AutoLogin(std::string_view platformName, const Params& params, PlatformLoginCallback callback) {
  // The empty route stores the usual id and key but reports nothing, so an automatic login does
  // not count as a login event.
  const auto finish = beginAttempt(platformName, {}, std::move(callback));
  platformName == mPLATFORM_SOLBRIN ? PSolbrinLogin(params, finish) : NATIVE::PlatformAutoLogin(platformName, finish);
}

// Meant for the own backend alone: with another platform the stored id is cleared, nothing is
// asked and the callback does not run.
void Register(std::string_view platformName, const Params& params, PlatformLoginCallback callback) {
  const auto finish = beginAttempt(platformName, {.report = NATIVE::TDOnRegister}, std::move(callback));
  if (platformName == mPLATFORM_SOLBRIN) PSolbrinRegister(params, finish);
}

void SwitchAccount(std::string_view platformName, PlatformLoginCallback callback) {
  // The choice differs from that of loginRoute: Xiaomi and Youku store the session as their key at
  // login, but the platform key here.
  const Route route = platformName == mPLATFORM_360TEST ? kSessionRoute : kReportedRoute;
  NATIVE::PlatformSwitchAccount(platformName, beginAttempt(platformName, route, std::move(callback)));
}

void GetUserInfo(std::string_view platformName, std::function<void(const PlatformUserInfo&)> callback) {
  // For the publisher's own accounts the callback never runs, so nothing may wait for it.
  if (callback && platformName != mPLATFORM_SOLBRIN) NATIVE::QueryPlatformUserInfo(platformName, std::move(callback));
}

void CheckUUID(std::string_view platformName, const Params& params, std::function<void(const NameCheck&)> callback) {
  if (!callback) return;
  // An SDK platform has no name to check here, so the answer is yes, given before this function
  // returns.
  platformName == mPLATFORM_SOLBRIN ? PSolbrinCheckUUID(params, callback) : callback({.success = true});
}

std::optional<std::string> GetPlatformName() {
  return state().platformName ? state().platformName : ACCOUNT::GetLastPlatformName();
}

// A record that was never written holds an empty id, which names no account.
std::optional<ForeignId> GetPlatformId() {
  const std::optional<ForeignId> id = ACCOUNT::GetPlatformId();
  return id && id->Text().empty() ? std::nullopt : id;
}

std::string GetOpenId() { return ACCOUNT::GetPlatformId().value_or(ForeignId{""}).Text(); }

std::optional<std::string> GetPlatformKey() { return ACCOUNT::GetPlatformKey(); }

std::optional<uid_t> GetAdmittingServerUser() {
  // A platform that is not known yet compares unequal, and so gives no user.
  return GetPlatformName() == mPLATFORM_SOLBRIN ? PSolbrinAdmittingServerUser() : std::nullopt;
}

int GetServerId() { return ACCOUNT::GetLastServerId().value_or(0); }

int GetUaid() { return channelIds().UAID; }

int GetUwid() { return channelIds().UWID; }

// The system is tested before the channel: an iOS build gets the iOS id whatever its channel, and
// a system that is neither iOS nor Android gets 0. On Android, UC has an id of its own, the two
// YYB channels share one, and the rest use the general one.
int GetTransportId() {
  const PublisherSettings::TransportIds& ids = GetSettings().publisher.transportIds;
  const std::string& channel = GetSettings().mCHANNEL_NAME;
  if (!GIsAndroid()) return GIsIOS() ? ids.ios : 0;
  if (channel == mCHANNEL_UC) return ids.uc;
  return IsOneOf(channel, {mCHANNEL_YYB, mCHANNEL_YYB_MARKET}) ? ids.tencent : ids.android;
}

int GetGameId() { return GAME_ID; }

}  // namespace tormelix::PLATFORM
