/*
 * Sends requests over the game connection, and hands each packet from the server to the handler
 * registered for its module and function names. A reply arrives as such a push too: its handler
 * finds the waiting completion by message id in the shared state, where the connection put it
 * before sending. Init has to run before packets arrive, since without its handlers replies are
 * dropped and no completion runs.
 */
#include "net/network.h"

#include <cmath>

#include "core/log.h"
#include "core/native_layer.h"
#include "core/time.h"
#include "core/traceback.h"
#include "net/completions.h"
#include "ui/window/loading_mask.h"
#include "ui/window/msg_box.h"

namespace tormelix::NETWORK {
namespace {

using namespace msg::network;
using enum KX_NETWORK_CODE;

// 5000 / 1000.0 * 2 gives 10 seconds. It only delays a tip; the request itself is not given up.
constexpr double SEND_TIME_OUT = MIN_TIMEOUT / 1000.0 * 2;
constexpr double kLatestServerTime = 1e11;  // Past the year 5000; anything later would only overflow the calendar.

struct State {
  int64_t lastMsgId = 0;
  std::map<int64_t, Completion> msgCallbackMap;
  std::map<std::pair<std::string, std::string>, PushHandler> pushHandlers;
  std::optional<Session> session;
  std::function<void(const Value&)> updateSink;
};

State& state() { return ModuleState<State>(); }

void showAndRestart(const std::string& text, bool isAlert = false) {
  MSG_BOX::Info("", text, MSG_BOX::OnOk(CExternal::restart), isAlert);
}

// Cuts after the last folder mark: "x/script/ui/a.lua:3" has it at 1, and 1 + 8 leaves
// "ui/a.lua:3". Text without the mark, or with its last one at the very start, comes back whole.
std::string_view withoutScriptFolder(std::string_view errorInfo) {
  constexpr std::string_view kFolder = "/script/";
  const size_t at = errorInfo.rfind(kFolder);
  return at == std::string_view::npos || at == 0 ? errorInfo : errorInfo.substr(at + kFolder.size());
}

// The order of the tests matters: KICKED returns before the error is logged, and error_info
// outranks the remaining codes. A failure with error_info shows a plain box, while the other
// branches restart on OK.
void showFailure(KX_NETWORK_CODE code, const ServerReply& reply) {
  const std::string_view codeText = KX_NETWORK_CODE_STRING(code);
  if (code == KICKED) return showAndRestart(fmt::format("{}\n{}", codeText, reply.err_msg.value_or("")));

  GPerrorf("network error:{},{}", static_cast<int>(code), codeText);
  if (reply.error_info) {
    MSG_BOX::Info("", fmt::format("server error:\n[\"{}", withoutScriptFolder(*reply.error_info)));
  } else if (code == SESSION_ERROR) {
    showAndRestart("您的账号已经在别处登录。", true);
  } else if (code == SESSION_NULL) {
    showAndRestart("服务器刚刚在维护，请重新登录。");
  } else if (code == AUTH_ERROR) {
    showAndRestart("登录校验失败，请重新登录。");
  } else {
    showAndRestart(fmt::format("{}，请重新登录。\n{}", codeText, reply.err_msg.value_or("")));
  }
}

void GDoCallback(const DoCallback& push) {
  Decoder decoder = detail::ReplyDecoder("reply");
  ServerReply reply;
  Decode(push.ret, reply, decoder);
  detail::LogProblems(decoder);
  if (reply.server_time && std::abs(*reply.server_time) < kLatestServerTime) {
    TIME::SetServerClientTimeDiff(static_cast<int64_t>(*reply.server_time));
  }

  const KX_NETWORK_CODE code = reply.code.value_or(SERVER_ERROR);
  if (code != SUCCESS) showFailure(code, reply);
  // Taking the entry out before the call makes a completion run once, even if a resent request is
  // answered twice, and lets it send new requests while it runs.
  if (const auto waiting = state().msgCallbackMap.extract(push.msgId)) {
    // The server has made its changes, so an error in a screen must not keep them from the player.
    ProtectedCall([&] { waiting.mapped()(code == SUCCESS, push.ret); });
  }
  // This comes after the completion, which therefore runs before the sink has seen the update.
  if (code == SUCCESS && !reply.globalUpdate.IsNil() && state().updateSink) state().updateSink(reply.globalUpdate);
}

void onKicked(const KickByServer& push) {
  // Otherwise the poll would dial again after the link is lost. Passing false means that a
  // connection created here would not start its loop.
  GetClientHostByTag(DEFAULT_SERVER_TAG, false).SetIsAutoDial(false);
  showAndRestart(push.msg.value_or(""));
}

void GRestartVM(const RestartVM& push) { showAndRestart(push.msg.value_or("")); }

// Locks the screen, and answers the function that unlocks it.
std::function<void()> lockUntilReply() {
  const auto mask = LOADING_MASK_WINDOW::Create();
  mask->Lock();
  TIMER::ObjCallOnce(mask.get(), SEND_TIME_OUT, [] { MSG_BOX::CreateTips("似乎网络已经断开了o(︶︿︶)o再等等吧。"); });
  return [mask] { mask->Unlock(); };
}

}  // namespace

void Init() {
  OnPush<DoCallback>(GDoCallback);
  OnPush<KickByServer>(onKicked);
  OnPush<RestartVM>(GRestartVM);
}

void Send(std::string_view moduleName, std::string_view actionName, int channelId, ReplyCallback onReply,
          Value::Array arguments, FailureCallback onFailure, Mask mask) {
  GPrintf("Network Send module:{} action:{}", moduleName, actionName);
  const std::function<void()> unlock = onReply && mask == Mask::Masked ? lockUntilReply() : nullptr;
  auto complete = [unlock, onReply = std::move(onReply), onFailure = std::move(onFailure)](bool success,
                                                                                           const Value& reply) {
    // Unlocking comes first, so an error thrown by onReply cannot leave the screen locked.
    if (unlock) unlock();
    if (success && onReply) onReply(reply);
    if (!success && onFailure) onFailure();
  };
  GetClientHostByTag(DEFAULT_SERVER_TAG, true)
      .Send(moduleName, actionName, channelId, std::move(complete), std::move(arguments));
}

void OnPush(std::string_view moduleName, std::string_view functionName, PushHandler handler) {
  state().pushHandlers[{std::string(moduleName), std::string(functionName)}] = std::move(handler);
}

void SetSession(Session session) { state().session = std::move(session); }

const std::optional<Session>& GetSession() { return state().session; }

void SetUpdateSink(std::function<void(const Value&)> sink) { state().updateSink = std::move(sink); }

bool IsAwaitingReply() {
  const clsConn* connection = FindClientHostByTag(DEFAULT_SERVER_TAG);
  return connection && connection->HasUnansweredRequests();
}

void GDoProtocol(std::string_view packet) {
  PushMessage push;
  // Only unpacking is guarded: a malformed packet is logged and dropped, while an error that
  // leaves a handler goes on to the caller. A push that has no handler is dropped without a log
  // line.
  try {
    push = PushMessage::Unpack(packet);
  } catch (const Error& error) {
    GPerrorf("dropped a packet from the server: {}", EscapeForLog(error.what()));
    return;
  }
  const auto handler = state().pushHandlers.find({push.module, push.function});
  // A copy, since a handler may replace itself.
  if (handler != state().pushHandlers.end()) PushHandler(handler->second)(push.arguments);
}

// Ids start at 1 and rise, which the connection relies on to resend requests in the order they
// were made.
int64_t genMsgId() { return ++state().lastMsgId; }

void AwaitReply(int64_t msgId, Completion completion) { state().msgCallbackMap[msgId] = std::move(completion); }

Decoder detail::ReplyDecoder(std::string_view actionName) {
  Decoder decoder(std::string(actionName), Decoder::Mode::Lenient);
  decoder.IgnoreUnknownFields();
  return decoder;
}

// Has to follow the decoding, which is what fills the decoder's list of problems.
void detail::LogProblems(const Decoder& decoder) {
  for (const std::string& problem : decoder.Problems()) GPerrorf("skipped part of a reply: {}", EscapeForLog(problem));
}

void detail::LogRefusedPush(std::string_view functionName, const Error& error) {
  GPerrorf("dropped the server's call of {}: {}", EscapeForLog(functionName), EscapeForLog(error.what()));
}

}  // namespace tormelix::NETWORK
