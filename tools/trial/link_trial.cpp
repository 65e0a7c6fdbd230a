// The game link's trials: a playing peer's round trips and three logins beside 100,000 connect datagrams a second from
// 2,000 sockets of another user, as many that ask nothing, or 60,000 idle UDP sockets of that user while the kernel
// does not tell who owns a socket. Loopback only, and each ends what it starts within seconds.
#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ranges>
#include <string_view>
#include <vector>

#include "base/transport.h"
#include "content/messages/envelope.h"
#include "server/connect_datagram.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "server/peer_party.h"
#include "trial.h"

namespace tormelix::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Transport::Liveness kLiveness{1000, 32, 5000, 15000};
constexpr auto kLength = 8s;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The other user's load, started before the server's threads: it waits for the port, loads until told to stop (or
// for twice the trial's length), and says how many datagrams it sent.
class Load {
 public:
  Load(const OtherUser& user, std::string_view kind) {
    if (pipe(toLoad_) != 0 || pipe(fromLoad_) != 0) throw Error("no pipe");
    const bool isSockets = kind == "sockets";
    std::string datagram = ConnectDatagram();
    // The same bytes addressed to a peer that does not exist: ENet drops them unanswered.
    if (kind == "plain") datagram[0] = datagram[1] = 0;
    process_.emplace(user, [this, isSockets, datagram] {
      rlimit files{};
      getrlimit(RLIMIT_NOFILE, &files);
      files.rlim_cur = files.rlim_max;
      setrlimit(RLIMIT_NOFILE, &files);
      // A process may hold fewer files than that, so three more hold a quarter each, until this one ends.
      int ready[2];
      if (isSockets && pipe(ready) != 0) return 4;
      for (int helper = 0; isSockets && helper < 3; ++helper) {
        if (fork() != 0) continue;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (int each = 0; each < 15000; ++each) {
          if (LoopbackUdpSocket(htonl(INADDR_LOOPBACK + 1 + each % 3)) < 0) _exit(1);
        }
        (void)!write(ready[1], "x", 1);
        pause();
        _exit(0);
      }
      for (int helper = 0; isSockets && helper < 3; ++helper) {
        char done = 0;
        if (read(ready[0], &done, 1) != 1) return 5;
      }
      std::vector<int> sockets;
      const int count = isSockets ? 15000 : 2000;
      for (int each = 0; each < count; ++each) {
        // Over three addresses, since one has fewer free ports than that.
        sockets.push_back(LoopbackUdpSocket(htonl(INADDR_LOOPBACK + 1 + each % 3)));
        if (sockets.back() < 0) return 1;
      }
      uint16_t port = 0;
      if (read(toLoad_[0], &port, sizeof port) != sizeof port || write(fromLoad_[1], "r", 1) != 1) return 2;
      fcntl(toLoad_[0], F_SETFL, O_NONBLOCK);
      const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      long sent = 0;
      const auto start = Clock::now();
      char stop = 0;
      for (size_t next = 0; Clock::now() - start < 2 * kLength && read(toLoad_[0], &stop, 1) != 1;) {
        if (isSockets) {
          std::this_thread::sleep_for(10ms);
          continue;
        }
        // 100 a millisecond.
        const auto due = start + std::chrono::microseconds(10 * (sent + 100));
        for (int each = 0; each < 100; ++each, ++sent, next = (next + 1) % sockets.size()) {
          sendto(sockets[next], datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&server),
                 sizeof server);
        }
        std::this_thread::sleep_until(due);
      }
      return write(fromLoad_[1], &sent, sizeof sent) == sizeof sent ? 0 : 3;
    });
  }

  // Once the load is ready.
  void Start(uint16_t port) {
    char ready = 0;
    Assert(write(toLoad_[1], &port, sizeof port) == sizeof port && read(fromLoad_[0], &ready, 1) == 1, "no load");
  }

  long Stop() {
    Assert(write(toLoad_[1], "x", 1) == 1, "no load");
    long sent = 0;
    Assert(read(fromLoad_[0], &sent, sizeof sent) == sizeof sent, "the load did not answer");
    process_->Wait();
    return sent;
  }

 private:
  int toLoad_[2]{}, fromLoad_[2]{};
  std::optional<AsOtherUser> process_;
};

// A game link that logs in, and logs in again on the same link as its round trip.
struct Link {
  Link(LocalServer& server, const std::string& name)
      : transport(Transport::CreateClient()), login(NewAccountsLogin(server, name)) {
    peer = transport->Connect("127.0.0.1", server.GamePort(), kLiveness).value();
  }

  // Answers whether an answer came.
  bool Serve() {
    bool isAnswered = false;
    while (const std::optional<Transport::Event> event = transport->Service()) {
      if (event->kind == Transport::Event::Kind::Connect) {
        isConnected = true;
        Ask();
      }
      if (event->kind == Transport::Event::Kind::Disconnect) isConnected = false, wasDropped = true;
      if (event->kind == Transport::Event::Kind::Receive &&
          PushMessage::Unpack(event->bytes).function == "GDoCallback") {
        isAnswered = true;
      }
    }
    return isAnswered;
  }
  void Ask() {
    transport->Send(peer, login.Pack());
    transport->Flush();
  }

  std::unique_ptr<Transport> transport;
  Transport::PeerId peer = 0;
  RequestMessage login;
  bool isConnected = false, wasDropped = false;
};

// How long one look through the kernel's UDP table takes with what is open now, and how many sockets it lists.
std::string timeTable() {
  const auto start = Clock::now();
  const int table = open("/proc/net/udp", O_RDONLY | O_CLOEXEC);
  std::string piece(1 << 16, '\0');
  ssize_t size = 0;
  long lines = -1;  // Less the heading.
  while ((size = read(table, piece.data(), piece.size())) > 0)
    lines += std::count(piece.data(), piece.data() + size, '\n');
  const int error = size < 0 ? errno : 0;
  close(table);
  return fmt::format("  one look through /proc/net/udp: {} sockets in {:.0f} ms{}\n", lines, millisecondsSince(start),
                     error ? fmt::format(" (stopped: {})", std::strerror(error)) : "");
}

// One trial, of the load `kind`: "connects", "plain" or "sockets".
void runLink(const OtherUser& other, std::string_view kind, std::string_view press) {
  Load load(other, kind);

  Options options;
  if (kind == "sockets") {
    options.gamePeerParties = [](std::span<const UdpPeer> peers) {
      return PartiesOfUdpPeers(peers, {htonl(INADDR_LOOPBACK), 0}, false);
    };
  }
  LocalServer server(std::move(options));
  Link playing(server, "playing");
  while (!playing.Serve()) std::this_thread::sleep_for(1ms);
  load.Start(static_cast<uint16_t>(server.GamePort()));

  std::vector<double> roundTrips, logins;
  std::vector<std::unique_ptr<Link>> newcomers;
  std::vector<Clock::time_point> loginStarts;
  const auto start = Clock::now();
  auto asked = Clock::now();
  bool isAsking = false;
  int asks = 0;
  while (Clock::now() - start < kLength) {
    if (!isAsking && Clock::now() - asked >= 50ms) {
      asked = Clock::now();
      isAsking = true;
      ++asks;
      playing.Ask();
    }
    if (playing.Serve() && isAsking) {
      roundTrips.push_back(millisecondsSince(asked));
      isAsking = false;
    }
    if (newcomers.size() < 3 && Clock::now() - start >= (1s + 2s * static_cast<int>(newcomers.size()))) {
      loginStarts.push_back(Clock::now());
      newcomers.push_back(std::make_unique<Link>(server, fmt::format("newcomer{}", newcomers.size())));
    }
    for (size_t each = 0; each < newcomers.size(); ++each) {
      if (newcomers[each]->Serve() && logins.size() <= each) logins.push_back(millisecondsSince(loginStarts[each]));
    }
    std::this_thread::sleep_for(200us);
  }
  const std::string table = kind == "sockets" ? timeTable() : "";
  const long sent = load.Stop();

  const int late =
      static_cast<int>(newcomers.size() - std::ranges::count_if(logins, [](double ms) { return ms <= 2000; }));
  PrintFigure(fmt::format("a round trip each 50 ms beside {}", press), roundTrips,
              asks - static_cast<int>(roundTrips.size()), asks,
              playing.wasDropped ? "unanswered, link dropped" : "unanswered");
  PrintFigure(fmt::format("a game login beside {}", press), logins, late, static_cast<int>(newcomers.size()),
              "not within 2 s");
  if (sent > 0) fmt::print("  of {} datagrams sent\n", sent);
  fmt::print("{}", table);
}

}  // namespace

void LinkTrials(const OtherUser& other) {
  runLink(other, "connects", "100,000 connects a second");
  runLink(other, "plain", "100,000 datagrams a second, no connect");
  runLink(other, "sockets", "60,000 idle sockets, the kernel silent");
}

}  // namespace tormelix::server
