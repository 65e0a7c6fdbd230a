// The packets of the game link, which carry every message of this folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fields.h"
#include "base/value.h"

namespace tormelix {

// A server may send codes beyond these.
enum class KX_NETWORK_CODE { SUCCESS, KICKED, SESSION_ERROR, SESSION_NULL, AUTH_ERROR, BAD_REQUEST, SERVER_ERROR };

// Empty for a code without a text.
std::string_view KX_NETWORK_CODE_STRING(KX_NETWORK_CODE code);

// Who is asking: given by the login's reply, and carried by every later request.
struct Session {
  int64_t userId = 0;
  std::string key;
};

// Client to server: a 4-byte little-endian length, then [id, user id, session key, module, action, arguments].
struct RequestMessage {
  int64_t id = 0;
  std::optional<Session> session;
  std::string module;
  std::string action;
  Value::Array arguments;

  std::string Pack() const;
  static RequestMessage Unpack(std::string_view packet);  // Throws an Error for anything else.
};

// Server to client, replies included: [module, function, arguments], without a length.
struct PushMessage {
  std::string module;
  std::string function;
  Value::Array arguments;

  std::string Pack() const;
  static PushMessage Unpack(std::string_view packet);  // Throws an Error for anything else.
};

// The fields that every reply record has beside those of its action.
struct ServerReply {
  std::optional<KX_NETWORK_CODE> code;
  std::optional<std::string> err_msg;
  std::optional<double> server_time;
  Value globalUpdate;
  std::optional<std::string> error_info;
  TORMELIX_FIELDS(code, err_msg, server_time, globalUpdate, error_info)
};

namespace msg::network {

struct DoCallback {
  static constexpr std::string_view kModule = "NETWORK", kFunction = "GDoCallback";
  int64_t msgId = 0;
  Value ret;
  TORMELIX_FIELDS(msgId, ret)
};

struct KickByServer {
  static constexpr std::string_view kModule = "NETWORK", kFunction = "KickByServer";
  std::optional<std::string> msg;
  TORMELIX_FIELDS(msg)
};

struct RestartVM {
  static constexpr std::string_view kModule = "NETWORK", kFunction = "GRestartVM";
  std::optional<std::string> msg;
  TORMELIX_FIELDS(msg)
};

// Opens a link that was lost. The connection sends it by itself, before it repeats what had no reply.
struct Resume {
  static constexpr std::string_view kModule = "AUTH", kAction = "GS01Resume";
};

}  // namespace msg::network
}  // namespace tormelix
