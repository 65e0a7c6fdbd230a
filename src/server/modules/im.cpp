// Server module IM: the world channel and the private talks. The lines themselves live in the chat world.
#include "content/messages/im.h"

#include "base/utf8.h"
#include "content/name_check.h"
#include "content/rules/chat.h"
#include "server/im/chat_world.h"
#include "server/modules/modules.h"
#include "server/player/stock.h"

namespace tormelix::server {
namespace {

using namespace msg::im;

using namespace CHAT_RULES;

// When the player last spoke in the world; the client's cooldown, checked again.
struct WorldVoice {
  static constexpr std::string_view kName = "im_world_voice";
  int64_t lastLine = 0;
  TORMELIX_FIELDS(lastLine)
};

ChatWorld& chatOf(const Context& context) {
  // An Assert and not a Require, since a chat world that isn't there is a matter of server setup,
  // not of the player's request.
  Assert(context.chat, "the server has no chat world");
  return *context.chat;
}

// Built afresh from the save for each line posted, so a line carries the name, icon and levels of
// that moment.
From senderOf(const UserSaveData& save) {
  return {.Id = save.Id, .Name = save.NickName, .Icon = save.HeadId, .Level = save.Level, .VipLevel = save.VipLevel};
}

RequestMsg::Reply requestMsg(const RequestMsg&, Context& context) {
  return {.MsgMap = chatOf(context).OpenStream(context.save.Id, context.now)};
}

ShutdownIM::Reply shutdownIM(const ShutdownIM&, Context& context) {
  chatOf(context).CloseStream(context.save.Id);
  return {};
}

ReqSendMsg::Reply reqSendMsg(const ReqSendMsg& request, Context& context) {
  ChatWorld& chat = chatOf(context);
  const std::string& text = request.msg.Content;
  const bool isWorld = request.to.Channel == mIM_CHANNEL_TYPE_WORLD;
  Require(isWorld || request.to.Channel == mIM_CHANNEL_TYPE_USER, "没有这个频道");

  WorldVoice voice = context.Load<WorldVoice>();
  // A clock put back lets the next line through, and counts from it.
  if (isWorld) {
    // The clock needs its own test: with lastLine 1000 and now 400 the difference is -600, which
    // would block the player until the clock caught up.
    Require(context.now - voice.lastLine >= kWorldCooldownSeconds || context.now < voice.lastLine, "请不要说话太快");
  }
  // Malformed bytes don't survive decoding and encoding again, so equality shows that the text is
  // well-formed UTF-8.
  Require(EncodeUtf8(DecodeUtf8(text)) == text, "发言中含有非法字符");
  Require(NAME_CHECK::IsNameValid(context.tables, text), "发言中含有非法字符");
  Require(!IsTooWide(text), "输入字符超过上限");
  Require(!text.empty(), "请输入要发送的信息");

  std::optional<From> addressee;
  if (!isWorld) {
    Require(request.to.Id && *request.to.Id != context.save.Id, "请先选择私聊对象");
    // Looked up before any payment, so a line to an unknown player costs neither gas nor a free
    // line.
    addressee = chat.FindPlayer(*request.to.Id);
    Require(addressee, "没有这个玩家");
  }

  // A copy, written back to the save below. Only free lines raise the counter; paid ones leave it
  // as it is.
  ChatRecord record = context.save.ChatData.value_or(ChatRecord());
  if (CostsGas(record.freeChatTimes)) {
    Pay(context, ResourceType::mRESOURCE_TYPE_GAS, kPriceInGas);
  } else {
    ++record.freeChatTimes;
  }
  if (isWorld) {
    Require(context.save.VipLevel >= kWorldVip, fmt::format("VIP{}以上才能发言", kWorldVip));
    voice.lastLine = context.now;
    context.Keep(voice);
  }
  context.save.ChatData = record;

  // A world line carries the channel alone. For a private one, name and VIP level come from the
  // chat world's entry, not from the request.
  To to{.Channel = request.to.Channel};
  if (addressee)
    to = {.Channel = mIM_CHANNEL_TYPE_USER,
          .Id = addressee->Id,
          .Name = addressee->Name,
          .VipLevel = addressee->VipLevel};
  chat.Post({.From = senderOf(context.save), .To = to, .Msg = {.Content = text, .Time = context.now}});
  return {.ok = true};
}

}  // namespace

void AddImHandlers(Handlers& handlers) {
  handlers.Add(requestMsg);
  handlers.Add(shutdownIM);
  handlers.Add(reqSendMsg);
}

}  // namespace tormelix::server
