#include "content/messages/envelope.h"

#include "base/error.h"
#include "base/msgpack.h"

namespace tormelix {
namespace {

constexpr size_t kLengthSize = 4;

std::string lengthPrefix(size_t length) {
  std::string prefix;
  for (size_t i = 0; i < kLengthSize; ++i) prefix += static_cast<char>(length >> (8 * i));
  return prefix;
}

Value::Array unpackElements(std::string_view bytes, size_t count) {
  Value::Array elements = std::move(MSGPACK::Decode(bytes).AsArray());
  Assert(elements.size() == count, "the envelope has the wrong number of elements");
  return elements;
}

// Some encoders cannot tell an empty list from an empty map.
Value::Array takeArguments(Value& list) {
  return list.IsMap() && list.AsMap().empty() ? Value::Array() : std::move(list.AsArray());
}

}  // namespace

std::string_view KX_NETWORK_CODE_STRING(KX_NETWORK_CODE code) {
  switch (code) {
    case KX_NETWORK_CODE::SUCCESS: return "成功";
    case KX_NETWORK_CODE::KICKED: return "您已被请出服务器";
    case KX_NETWORK_CODE::SESSION_ERROR: return "会话已失效";
    case KX_NETWORK_CODE::SESSION_NULL: return "会话不存在";
    case KX_NETWORK_CODE::AUTH_ERROR: return "登录校验失败";
    case KX_NETWORK_CODE::BAD_REQUEST: return "请求无效";
    case KX_NETWORK_CODE::SERVER_ERROR: return "服务器出错";
  }
  return "";
}

std::string RequestMessage::Pack() const {
  const Value userId = session ? Value(session->userId) : Value(false);
  const Value sessionKey = session ? Value(session->key) : Value(false);
  const std::string body = MSGPACK::Encode(Value::Array{id, userId, sessionKey, module, action, arguments});
  return lengthPrefix(body.size()) + body;
}

RequestMessage RequestMessage::Unpack(std::string_view packet) {
  Assert(packet.size() >= kLengthSize && packet.starts_with(lengthPrefix(packet.size() - kLengthSize)),
         "the packet is not as long as it says");
  Value::Array elements = unpackElements(packet.substr(kLengthSize), 6);
  RequestMessage request{.id = elements[0].AsInt(),
                         .module = elements[3].AsString(),
                         .action = elements[4].AsString(),
                         .arguments = takeArguments(elements[5])};
  if (elements[1] != Value(false)) request.session = {elements[1].AsInt(), elements[2].AsString()};
  return request;
}

std::string PushMessage::Pack() const { return MSGPACK::Encode(Value::Array{module, function, arguments}); }

PushMessage PushMessage::Unpack(std::string_view packet) {
  Value::Array elements = unpackElements(packet, 3);
  return {
      .module = elements[0].AsString(), .function = elements[1].AsString(), .arguments = takeArguments(elements[2])};
}

}  // namespace tormelix
