// Clients of the game server's link as a test or a trial needs them: logins, and crowds of newcomers.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/transport.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/envelope.h"
#include "server/store/store.h"
#include "support/temp_dir.h"

namespace tormelix::server {

// The liveness of a test's links: quick to connect, and to notice a server that has gone.
inline constexpr Transport::Liveness kLiveness{1000, 32, 5000, 15000};
// The liveness of a link that waits out any turn of a slow or busy server: only the server's word lets it go.
inline constexpr Transport::Liveness kPatientLiveness{1000, 32, 120'000, 120'000};

inline RequestMessage GameLoginOf(const std::string& platformId, const std::string& key) {
  const msg::auth::UserLogin login{
      .platformName = std::string(mPLATFORM_SOLBRIN), .platformId = ForeignId{platformId}, .platformKey = key};
  return {1, std::nullopt, "AUTH", "GSUserLogin", ArgumentsOf(login)};
}

// The login keys of accounts 1 to `count`, in the store of a server yet to start in that folder.
inline std::vector<std::string> KeysOfNewAccounts(const TempDir& data, int count) {
  Store store(data.Path() + "/server.db");
  std::vector<std::string> keys;
  for (int account = 1; account <= count; ++account) {
    keys.push_back(
        store.IssueLoginKey(store.AddAccount(fmt::format("player{}", account), "hash"), Clock::System().Seconds()));
  }
  return keys;
}

// Newcomers from many addresses, each of which dials again as soon as it is let go, for at most that long. Once they
// have connected as many times as there are links, they are under way.
inline int RedialForever(int port, int addresses, int perAddress, std::chrono::seconds limit,
                         const std::function<void()>& onUnderWay = {}) {
  std::vector<std::unique_ptr<Transport>> links;
  for (int each = 0; each < addresses * perAddress; ++each) {
    links.push_back(Transport::CreateClient(fmt::format("127.0.0.{}", 2 + each % addresses)));
    links.back()->Connect("127.0.0.1", port, kLiveness);
  }
  size_t connects = 0;
  for (const auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
    for (auto& link : links) {
      while (const std::optional<Transport::Event> event = link->Service()) {
        if (event->kind == Transport::Event::Kind::Connect && ++connects == links.size() && onUnderWay) onUnderWay();
        if (event->kind == Transport::Event::Kind::Disconnect) link->Connect("127.0.0.1", port, kLiveness);
      }
    }
  }
  return 0;
}

// A bare login, with no redial, sent a frame after the link is up, as the game sends it: its reply's code, if one
// comes in time and the link is not let go first.
inline std::optional<KX_NETWORK_CODE> LoginOnce(int port, const RequestMessage& login, std::chrono::milliseconds limit,
                                                const Transport::Liveness& liveness = kLiveness) {
  const std::unique_ptr<Transport> player = Transport::CreateClient();
  const Transport::PeerId peer = player->Connect("127.0.0.1", port, liveness).value();
  std::optional<std::chrono::steady_clock::time_point> sendAt;
  for (const auto deadline = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < deadline;) {
    if (sendAt && std::chrono::steady_clock::now() >= *sendAt) {
      player->Send(peer, login.Pack());
      sendAt = std::chrono::steady_clock::time_point::max();
    }
    while (const std::optional<Transport::Event> event = player->Service(1)) {
      if (event->kind == Transport::Event::Kind::Connect)
        sendAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(17);
      if (event->kind == Transport::Event::Kind::Disconnect) return std::nullopt;
      if (event->kind == Transport::Event::Kind::Receive) {
        return DecodeAs<KX_NETWORK_CODE>(*PushMessage::Unpack(event->bytes).arguments.at(1).Find("code"));
      }
    }
  }
  return std::nullopt;
}

}  // namespace tormelix::server
