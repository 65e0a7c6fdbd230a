#include "account/operation.h"

#include <fmt/format.h>

#include "account/platform.h"
#include "account/web_client.h"
#include "core/http_request.h"
#include "core/random.h"
#include "core/runtime.h"
#include "core/settings.h"

namespace tormelix::OPERATION {
namespace {

constexpr int kQueryCommand = 101002, kErrorCommand = 100046, kYoukuCommand = 101013, k360Command = 101014;
constexpr int kMaxRandnum = 1000000000;

struct ServersAnswer {
  std::optional<int> ret;
  std::string server;
  std::string notice;
  TORMELIX_FIELDS(ret, server, notice)
};

struct LookUpAnswer {
  std::optional<int> ret;
  std::string msg;
  TORMELIX_FIELDS(ret, msg)
};

UrlParamMap sign(int cmd, const char* mod, const char* op, UrlParamMap params) {
  params.insert(
      {{"cmd", std::to_string(cmd)}, {"mod", mod}, {"op", op}, {"randnum", std::to_string(RandomInt(1, kMaxRandnum))}});
  params["key"] = web::SignOperation(params, GetSettings().publisher.keys);
  return params;
}

std::string signedUrl(int cmd, const char* mod, const char* op, UrlParamMap params) {
  return web::UrlOf(web::kOperationPath, sign(cmd, mod, op, std::move(params)));
}

// Some channels keep their servers in a file on the patch server.
std::string serversUrl(const char* op, UrlParamMap params) {
  const std::string& channel = GetSettings().mCHANNEL_NAME;
  if (IsOneOf(channel, {mCHANNEL_QUDAO, mCHANNEL_QUDAO3, mCHANNEL_COMMON, mCHANNEL_XIAOMI, mCHANNEL_HALVINO,
                        mCHANNEL_VIVO, mCHANNEL_YOUKU, mCHANNEL_360TEST})) {
    return web::UrlOf(fmt::format("{}/{}/server.txt", web::kPatchPath, channel));
  }
  return signedUrl(kQueryCommand, "gamemsg", op, std::move(params));
}

std::optional<int> numberIn(std::string_view text) {
  const std::optional<int64_t> number = ParseInt(Strip(text));
  return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// "host_port_id_name_state,..."; an entry that names no reachable server is skipped.
ServerMap parseServers(std::string_view text) {
  ServerMap servers;
  for (const std::string& entry : QSplit(text, ',')) {
    std::vector<std::string> fields = QSplit(entry, '_');
    fields.resize(5);
    const std::optional<int> port = numberIn(fields[1]), id = numberIn(fields[2]);
    if (port && id)
      servers[*id] = {.Host = fields[0], .HostName = fields[3], .Port = *port, .State = numberIn(fields[4])};
  }
  return servers;
}

void lookUp(const std::string& url, std::function<void(const LookUp&)> callFunc) {
  web::Get<LookUpAnswer>(url, [callFunc = std::move(callFunc)](const auto& answer) {
    if (answer) callFunc({.status = answer->ret == 0, .msg = answer->msg});
  });
}

}  // namespace

void RequestBulletin(std::function<void(const Bulletin&)> callFunc) {
  if (IsOneOf(GetSettings().mCHANNEL_NAME, {mCHANNEL_QUDAO, mCHANNEL_QUDAO3, mCHANNEL_COMMON})) {
    return callFunc({.title = "《Quorrin》测试开启啦！"});
  }
  const UrlParamMap params{{"pf", std::to_string(PLATFORM::GetUaid())}};
  web::Get<Bulletin>(signedUrl(kQueryCommand, "bulletinboard", "bulletinboard", params),
                     [callFunc = std::move(callFunc)](const auto& answer) {
                       if (answer) callFunc(*answer);
                     });
}

void RequestHost(const std::string& openid, int page, int number, std::function<void(const HostList&)> callFunc) {
  const UrlParamMap params{{"page", std::to_string(page)},
                           {"number", std::to_string(number)},
                           {"openid", openid},
                           {"transportid", std::to_string(PLATFORM::GetTransportId())}};
  web::Get<ServersAnswer>(serversUrl("transdetail", params), [callFunc = std::move(callFunc)](const auto& answer) {
    callFunc(answer && answer->ret == 0 ? HostList{parseServers(answer->server)} : HostList{});
  });
}

void RequestServerState(const std::string& openid, int serverid, std::function<void(const ServerState&)> callFunc) {
  const UrlParamMap params{{"openid", openid}, {"zoneid", std::to_string(serverid)}};
  web::Get<ServersAnswer>(serversUrl("gamestate", params), [callFunc = std::move(callFunc)](const auto& answer) {
    if (answer && answer->ret == 0) callFunc({parseServers(answer->server), answer->notice});
  });
}

void RequestErrorTraceback(const ErrorTraceback& report) {
  const UrlParamMap params{{"openid", report.openid},      {"zoneid", std::to_string(report.serverid)},
                           {"terrace", report.platformid}, {"rid", report.rid},
                           {"name", report.name},          {"time", std::to_string(report.time)},
                           {"type", report.errorInfo},     {"content", report.traceback},
                           {"errorid", report.errorMD5}};
  HTTP_REQUEST::SendPost(web::UrlOf(web::kOperationPath), sign(kErrorCommand, "error", "report", params));
}

void RequestUidFromSessionId(const std::string& sessionid, std::function<void(const LookUp&)> callFunc) {
  const UrlParamMap params{{"sessionid", sessionid}, {"appkey", GetSettings().publisher.youkuAppKey}};
  lookUp(signedUrl(kYoukuCommand, "mobilesync", "getYKinfo", params), std::move(callFunc));
}

void RequestQidFromToken(const std::string& accessToken, std::function<void(const LookUp&)> callFunc) {
  const UrlParamMap params{{"pf", std::string(mPLATFORM_360)}, {"access_token", accessToken}};
  lookUp(signedUrl(k360Command, "mobilesync", "getUserInfo", params), std::move(callFunc));
}

}  // namespace tormelix::OPERATION
