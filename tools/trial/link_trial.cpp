// A trial of the game link under another user's load: a playing peer's round trips and three logins, beside either a
// flood of connects or many idle sockets while the kernel does not tell who owns a socket. Loopback only; it runs as
// root, with the load as `nobody`, and ends what it starts within seconds.
//   tormelix-link-trial connects [plain]   100,000 connect datagrams a second from 2,000 sockets (or as many that ask
//                                          nothing)
//   tormelix-link-trial sockets            60,000 idle UDP sockets, with the kernel's answer withheld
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
void timeTable() {
  const auto start = Clock::now();
  const int table = open("/proc/net/udp", O_RDONLY | O_CLOEXEC);
  std::string piece(1 << 16, '\0');
  ssize_t size = 0;
  long lines = -1;  // Less the heading.
  while ((size = read(table, piece.data(), piece.size())) > 0)
    lines += std::count(piece.data(), piece.data() + size, '\n');
  const int error = size < 0 ? errno : 0;
  close(table);
  fmt::print("one look through /proc/net/udp: {} sockets in {:.0f} ms{}\n", lines, millisecondsSince(start),
             error ? fmt::format(" (stopped: {})", std::strerror(error)) : "");
}

int run(std::string_view kind) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) {
    std::puts("the trial runs as root, to load as another user");
    return 1;
  }
  Load load(*other, kind);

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
  while (Clock::now() - start < kLength) {
    if (!isAsking && Clock::now() - asked >= 50ms) {
      asked = Clock::now();
      isAsking = true;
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
  if (kind == "sockets") timeTable();
  const long sent = load.Stop();

  std::ranges::sort(roundTrips);
  const auto within = std::ranges::count_if(logins, [](double each) { return each <= 2000; });
  fmt::print("load: {} ({} datagrams sent)\n", kind, sent);
  fmt::print("playing peer: link {}; {} round trips (one every 50 ms asked), median {:.1f} ms, slowest {:.1f} ms\n",
             playing.wasDropped ? "dropped" : "kept", roundTrips.size(),
             roundTrips.empty() ? 0.0 : roundTrips[roundTrips.size() / 2],
             roundTrips.empty() ? 0.0 : roundTrips.back());
  if (isAsking)
    fmt::print("  the last round trip, asked {:.0f} ms before the end, was never answered\n", millisecondsSince(asked));
  fmt::print("logins: {} of 3 within 2 s; {}\n", within,
             fmt::join(logins | std::views::transform([](double ms) { return fmt::format("{:.0f} ms", ms); }), ", "));
  return 0;
}

}  // namespace
}  // namespace tormelix::server

int main(int argc, char** argv) {
  const std::string_view kind = argc > 1 ? argv[1] : "connects";
  const std::string_view mode = argc > 2 && std::string_view(argv[2]) == "plain" ? "plain" : kind;
  if (kind != "connects" && kind != "sockets") {
    std::puts("usage: tormelix-link-trial connects [plain] | sockets");
    return 2;
  }
  return tormelix::server::run(mode);
}
