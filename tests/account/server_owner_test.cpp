// The password goes only to the server that the player registered or logged in with: while it is down, a process of
// another user that took its port gets nothing, and a shared server of another user that the player chose still serves.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cctype>
#include <cstring>

#include "account/auth.h"
#include "account/platform.h"
#include "drive/driver.h"
#include "player/user.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

// Forked before the test starts any thread, it waits for its orders.
class Stranger {
 public:
  // `act` is given the port that the test sends, and its answer is the child's exit code.
  Stranger(const OtherUser& user, const std::function<int(int port, int done)>& act)
      : pipes_(makePipes()), process_(user, [this, act] {
          // Only the test's own ends stay open on its side, so that it sees the test close them.
          close(orders_[1]);
          close(reports_[0]);
          int port = 0;
          if (read(orders_[0], &port, sizeof port) != sizeof port) return 100;
          return act(port, orders_[0]);
        }) {}
  ~Stranger() {
    for (const int end : {orders_[0], orders_[1], reports_[0], reports_[1]}) close(end);
  }

  void Start(int port) { ASSERT_EQ(write(orders_[1], &port, sizeof port), static_cast<ssize_t>(sizeof port)); }
  // What the child reports once it is ready.
  int Report() {
    int report = -1;
    return read(reports_[0], &report, sizeof report) == sizeof report ? report : -1;
  }
  bool HasReport() const {
    pollfd polled{reports_[0], POLLIN, 0};
    return poll(&polled, 1, 0) > 0;
  }
  void Tell(int report) const { (void)!write(reports_[1], &report, sizeof report); }
  // Tells it that the test is done, and answers its exit code.
  int Finish() {
    close(std::exchange(orders_[1], -1));
    return process_.Wait();
  }

 private:
  bool makePipes() { return pipe(orders_) == 0 && pipe(reports_) == 0; }

  int orders_[2] = {-1, -1}, reports_[2] = {-1, -1};
  bool pipes_;
  AsOtherUser process_;
};

sockaddr_in loopback(int port) {
  return {.sin_family = AF_INET,
          .sin_port = htons(static_cast<uint16_t>(port)),
          .sin_addr = {htonl(INADDR_LOOPBACK)},
          .sin_zero = {}};
}

PlatformLoginResult attempt(drive::Driver& driver, auto how, const PLATFORM::Params& params) {
  std::optional<PlatformLoginResult> result;
  how(mPLATFORM_SOLBRIN, params, [&](const PlatformLoginResult& answer) { result = answer; });
  driver.WaitUntil([&] { return result.has_value(); }, "the answer");
  return *result;
}

const PLATFORM::Params kCaptain{.uuid = "captain", .password = "hunter2"};

// Each way of writing this machine's loopback that the client dials there.
class PasswordAt : public testing::TestWithParam<const char*> {};

TEST_P(PasswordAt, AnotherUsersProcessOnThePortOfTheServerThatIsDownGetsNoPassword) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can listen as another user";
  // Listens at the port once told, and tells what it was sent: 1 if it was dialled, 2 if it got the password.
  Stranger stranger(*other, [&stranger](int port, int done) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in address = loopback(port);
    const bool isListening =
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(listener, 4) == 0;
    stranger.Tell(isListening ? 1 : 0);
    int heard = 0;
    for (pollfd polled[2] = {{done, POLLIN, 0}, {listener, POLLIN, 0}}; isListening;) {
      if (poll(polled, 2, -1) <= 0 || polled[0].revents != 0) break;
      const int caller = accept(listener, nullptr, nullptr);
      if (caller < 0) continue;
      heard = std::max(heard, 1);
      char request[4096];
      pollfd reading{caller, POLLIN, 0};
      if (poll(&reading, 1, 10'000) > 0) {
        const ssize_t size = read(caller, request, sizeof request);
        if (size > 0 && memmem(request, static_cast<size_t>(size), "upwd", 4)) heard = 2;
      }
      close(caller);
    }
    return heard;
  });

  const TempDir home, data;
  std::optional<server::LocalServer> server;
  server.emplace(server::Options{.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal});
  const int port = server->WebPort();
  drive::Driver driver({.settings = {.server = fmt::format("http://{}:{}", GetParam(), port), .home = home.Path()},
                        .opening = Opening::EmptyScene});
  ASSERT_TRUE(attempt(driver, PLATFORM::Register, kCaptain).success);

  server.reset();
  stranger.Start(port);
  ASSERT_EQ(stranger.Report(), 1) << "the other user could not listen at the port";
  const PlatformLoginResult refused = attempt(driver, PLATFORM::Login, kCaptain);
  EXPECT_FALSE(refused.success);
  EXPECT_TRUE(refused.msg.value_or("").starts_with("服务器不是原来的服务器")) << refused.msg.value_or("");
  EXPECT_EQ(stranger.Finish(), 0) << "1: the client dialled the other user's process, 2: and sent it the password";

  // The player's own server, back on its port, has the password again.
  server.emplace(server::Options{.dataDir = data.Path(), .webPort = port, .passwordCost = secrets::HashCost::Minimal});
  EXPECT_TRUE(attempt(driver, PLATFORM::Login, kCaptain).success);
}

INSTANTIATE_TEST_SUITE_P(Loopback, PasswordAt,
                         testing::Values("127.0.0.1", "LocalHost", "127.1", "0.0.0.0", "[::ffff:127.0.0.1]",
                                         "[::ffff:0.0.0.0]"),
                         [](const auto& spelling) {
                           std::string name = std::string("At") + spelling.param;
                           std::erase_if(name,
                                         [](char each) { return !std::isalnum(static_cast<unsigned char>(each)); });
                           return name;
                         });

TEST(ServerOwner, AnotherUsersProcessOnTheGamePortAtTheFirstConnectIsSentNothing) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can bind a port as another user";
  // Binds the UDP port once told, and reports 1; at the first datagram that comes there, reports 2 and exits 1.
  Stranger stranger(*other, [&stranger](int port, int done) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    const bool isBound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    stranger.Tell(isBound ? 1 : 0);
    for (pollfd polled[2] = {{done, POLLIN, 0}, {socket, POLLIN, 0}}; isBound;) {
      if (poll(polled, 2, -1) <= 0 || polled[0].revents != 0) return 0;
      if (polled[1].revents != 0) return stranger.Tell(2), 1;
    }
    return 2;
  });

  const TempDir home, data;
  std::optional<server::LocalServer> server(
      server::Options{.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal});
  const int webPort = server->WebPort(), gamePort = server->GamePort();
  drive::Driver driver({.settings = {.server = fmt::format("http://127.0.0.1:{}", webPort), .home = home.Path()},
                        .opening = Opening::EmptyScene});
  ASSERT_TRUE(attempt(driver, PLATFORM::Register, kCaptain).success);
  // The server that let the player in goes down before the game link's first connect, and another user takes its
  // game port.
  AUTH::GetHost();
  driver.Settle();
  server.reset();
  stranger.Start(gamePort);
  ASSERT_EQ(stranger.Report(), 1) << "the other user could not bind the game port";
  ASSERT_TRUE(AUTH::UserLogin(1));
  const auto tip = [&] {
    return driver.IsShown("ui_msg_box_modeless:") ? driver.TextOf("ui_msg_box_modeless:bg.text") : "";
  };
  std::string told;
  driver.WaitUntil([&] { return !(told = tip()).empty() || stranger.HasReport(); }, "a tip");
  EXPECT_TRUE(told.starts_with("服务器不是原来的服务器")) << told;
  EXPECT_EQ(stranger.Finish(), 0) << "the other user's process was dialled, and would have been sent the platform key";

  // The player's own server, back on its ports, takes the login that waited.
  server.emplace(server::Options{
      .dataDir = data.Path(), .webPort = webPort, .gamePort = gamePort, .passwordCost = secrets::HashCost::Minimal});
  driver.WaitUntil([] { return USER::GetInstance() != nullptr; }, "the player");
}

TEST(ServerOwner, ASharedServerOfAnotherUserThatThePlayerChoseKeepsServing) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a server as another user";
  // Runs a server of its own on a port of its choice, and reports that port.
  Stranger stranger(*other, [&stranger](int, int done) {
    const server::LocalServer shared({.passwordCost = secrets::HashCost::Minimal});
    stranger.Tell(shared.WebPort());
    char byte = 0;
    return read(done, &byte, 1) >= 0 ? 0 : 1;
  });
  stranger.Start(0);
  const int port = stranger.Report();
  ASSERT_GT(port, 0);

  const TempDir home;
  drive::Driver driver({.settings = {.server = fmt::format("http://127.0.0.1:{}", port), .home = home.Path()},
                        .opening = Opening::EmptyScene});
  EXPECT_TRUE(attempt(driver, PLATFORM::Register, kCaptain).success);
  EXPECT_TRUE(attempt(driver, PLATFORM::Login, kCaptain).success);
  // Its game port is its own user's too, and the game link goes there.
  AUTH::GetHost();
  driver.Settle();
  ASSERT_TRUE(AUTH::UserLogin(1));
  driver.WaitUntil([] { return USER::GetInstance() != nullptr; }, "the player");
  EXPECT_EQ(stranger.Finish(), 0);
}

}  // namespace
}  // namespace tormelix
