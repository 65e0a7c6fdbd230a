// Requests to the operation server: bulletins, the server list and its states, error reports and account look-ups.
// All but the error report lock touches until they are answered. None is retried.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

namespace tormelix {

struct ServerInfo {
  std::string Host;
  std::string HostName;  // The name shown.
  int Port = 0;
  std::optional<int> State;

  bool IsInMaintenance() const { return State == 4 || State == 5; }
};

// By server id.
using ServerMap = std::map<int, ServerInfo>;

namespace OPERATION {

struct Bulletin {
  struct Section {
    std::string title;
    std::string content;
    TORMELIX_FIELDS(title, content)
  };

  std::string title;
  std::vector<Section> content;
  TORMELIX_NAMED_FIELDS("title, data", title, content)
};

struct HostList {
  std::optional<ServerMap> serverMap;  // Absent when the fetch failed.
};

struct ServerState {
  ServerMap serverMap;
  std::string notice;
};

struct LookUp {
  bool status = false;
  std::string msg;  // The platform's own answer, as JSON text.
};

struct ErrorTraceback {
  std::string openid;
  int serverid = 0;
  std::string platformid;
  std::string rid;
  std::string name;
  int64_t time = 0;
  std::string errorInfo;
  std::string traceback;
  std::string errorMD5;
};

// Some channels are answered at once, without a request. No callback follows a failure.
void RequestBulletin(std::function<void(const Bulletin&)> callFunc);

void RequestHost(const std::string& openid, int page, int number, std::function<void(const HostList&)> callFunc);

// No callback follows a failure.
void RequestServerState(const std::string& openid, int serverid, std::function<void(const ServerState&)> callFunc);

void RequestErrorTraceback(const ErrorTraceback& report);

// Whose Youku session, and whose 360 token, this is. No callback follows an answer that cannot be read.
void RequestUidFromSessionId(const std::string& sessionid, std::function<void(const LookUp&)> callFunc);
void RequestQidFromToken(const std::string& accessToken, std::function<void(const LookUp&)> callFunc);

}  // namespace OPERATION
}  // namespace tormelix
