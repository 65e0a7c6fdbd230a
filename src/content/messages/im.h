// Server module IM: the world channel and the private talks, and the push by which each new line arrives.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/fields.h"
#include "content/messages/replies.h"

namespace tormelix::msg::im {

inline constexpr int mIM_CHANNEL_TYPE_WORLD = 1;
inline constexpr int mIM_CHANNEL_TYPE_USER = 2;
inline const std::map<int, std::string> mIM_CHANNEL_NAME_MAP{{mIM_CHANNEL_TYPE_WORLD, "世界"},
                                                             {mIM_CHANNEL_TYPE_USER, "私聊"}};

// The sender. The system's assistant carries a `HeadId`, and no player does.
struct From {
  int64_t Id = 0;
  std::string Name;
  std::optional<int> Icon;
  int Level = 1;
  int VipLevel = 0;
  std::optional<int> HeadId;
  TORMELIX_FIELDS(Id, Name, Icon, Level, VipLevel, HeadId)
  bool operator==(const From&) const = default;
};

// A world line names only its channel; a private one its addressee.
struct To {
  int Channel = mIM_CHANNEL_TYPE_WORLD;
  std::optional<int64_t> Id;
  std::optional<std::string> Name;
  std::optional<int> VipLevel;
  TORMELIX_FIELDS(Channel, Id, Name, VipLevel)
  bool operator==(const To&) const = default;
};

struct Msg {
  std::string Content;
  std::optional<int64_t> Time;  // Seconds since the epoch.
  std::optional<int> Color;     // 0xRRGGBB.
  TORMELIX_FIELDS(Content, Time, Color)
  bool operator==(const Msg&) const = default;
};

struct Entry {
  msg::im::From From;
  msg::im::To To;
  msg::im::Msg Msg;
  TORMELIX_FIELDS(From, To, Msg)
  bool operator==(const Entry&) const = default;
};

using MsgMap = std::map<int64_t, Entry>;

// Opens the player's stream of world lines, and answers what it has missed.
struct RequestMsg {
  static constexpr std::string_view kModule = "IM", kAction = "GS01RequestMsg";
  TORMELIX_FIELDS()

  struct Reply {
    msg::im::MsgMap MsgMap;
    TORMELIX_FIELDS(MsgMap)
  };
};

// World lines stop; private ones still come.
struct ShutdownIM {
  static constexpr std::string_view kModule = "IM", kAction = "GS01ShutdownIM";
  TORMELIX_FIELDS()

  using Reply = Done;
};

// The server writes the sender and the time itself; of `to` it believes only the channel and the id.
struct ReqSendMsg {
  static constexpr std::string_view kModule = "IM", kAction = "GS01ReqSendMsg";
  msg::im::To to;
  msg::im::Msg msg;
  TORMELIX_FIELDS(to, msg)

  using Reply = Verdict;
};

struct OnReceiveMSG {
  static constexpr std::string_view kModule = "CHAT_WIDGET", kFunction = "OnReceiveMSG";
  int64_t msgId = 0;
  msg::im::From from;
  msg::im::To to;
  msg::im::Msg msg;
  TORMELIX_FIELDS(msgId, from, to, msg)
};

}  // namespace tormelix::msg::im
