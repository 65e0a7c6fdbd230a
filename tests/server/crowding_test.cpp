// Peers that connect and say nothing, or take their time, while players go about their business.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/transport.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/web.h"
#include "server/local_server.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Transport::Liveness kLiveness{1000, 32, 5000, 15000};

// Services every link until the condition holds, or the time is up.
bool serveUntil(const std::vector<std::unique_ptr<Transport>>& links, std::chrono::milliseconds limit,
                const std::function<bool(size_t link, const Transport::Event&)>& onEvent = {}) {
  const auto deadline = steady_clock::now() + limit;
  while (steady_clock::now() < deadline) {
    for (size_t link = 0; link < links.size(); ++link) {
      while (const std::optional<Transport::Event> event = links[link]->Service()) {
        if (onEvent && onEvent(link, *event)) return true;
      }
    }
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// A TCP connection that sends the start of a request, and then nothing.
class SlowClient {
 public:
  explicit SlowClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    Assert(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    Assert(send(socket_, "GET /openapi.php?op=", 20, 0) == 20, "cannot send");
  }
  SlowClient(const SlowClient&) = delete;
  ~SlowClient() { close(socket_); }

  // Whether the server has hung up on it.
  bool IsDropped() const {
    char byte = 0;
    return recv(socket_, &byte, 1, MSG_DONTWAIT) == 0;
  }

 private:
  int socket_;
};

TEST(Crowding, SilentPeersNeitherFillTheGameServerNorStay) {
  LocalServer server({.passwordCost = secrets::HashCost::Minimal});
  const int64_t captain = server.CreateAccount("captain", "secret1");

  std::vector<std::unique_ptr<Transport>> silent;
  for (int count = 0; count < 70; ++count) {
    silent.push_back(Transport::CreateClient());
    silent.back()->Connect("127.0.0.1", server.GamePort(), kLiveness);
  }
  // Whether each is connected now.
  std::vector<bool> isConnected(silent.size() + 1);
  const auto follow = [&](size_t link, const Transport::Event& event) {
    isConnected.at(link) = event.kind == Transport::Event::Kind::Connect ||
                           (isConnected[link] && event.kind == Transport::Event::Kind::Receive);
  };
  serveUntil(silent, 1s, [&](size_t link, const Transport::Event& event) {
    follow(link, event);
    return false;
  });

  // The silent peers are kept alive while the player logs in, on the last link.
  silent.push_back(Transport::CreateClient());
  const Transport::PeerId peer = silent.back()->Connect("127.0.0.1", server.GamePort(), kLiveness).value();
  const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                   .platformId = ForeignId{captain},
                                   .platformKey = server.IssueLoginKey("captain")};
  const auto started = steady_clock::now();
  EXPECT_TRUE(serveUntil(silent, 3s, [&](size_t link, const Transport::Event& event) {
    follow(link, event);
    if (link + 1 != silent.size()) return false;
    if (event.kind == Transport::Event::Kind::Connect) {
      silent.back()->Send(peer, RequestMessage{1, std::nullopt, "AUTH", "GSUserLogin", ArgumentsOf(login)}.Pack());
    }
    return event.kind == Transport::Event::Kind::Receive;
  })) << "the player could not log in";
  EXPECT_LT(steady_clock::now() - started, 2s);

  const std::unique_ptr<Transport> playing = std::move(silent.back());
  silent.pop_back();
  isConnected.pop_back();
  EXPECT_GT(std::ranges::count(isConnected, true), 0);
  serveUntil(silent, 20s, [&](size_t link, const Transport::Event& event) {
    follow(link, event);
    return std::ranges::count(isConnected, true) == 0;
  });
  EXPECT_EQ(std::ranges::count(isConnected, true), 0) << "silent peers are let go after a few seconds";
}

TEST(Crowding, SlowClientsNeitherStallTheWebServerNorStay) {
  LocalServer server({.passwordCost = secrets::HashCost::Minimal});
  std::vector<std::unique_ptr<SlowClient>> slow;
  for (int count = 0; count < 4; ++count) slow.push_back(std::make_unique<SlowClient>(server.WebPort()));
  std::this_thread::sleep_for(100ms);

  httplib::Client client("127.0.0.1", server.WebPort());
  client.set_read_timeout(10);
  const auto started = steady_clock::now();
  const httplib::Result answer = client.Get(fmt::format("{}/common/server.txt", web::kPatchPath));
  EXPECT_TRUE(answer && answer->status == 200);
  EXPECT_LT(steady_clock::now() - started, 1s);

  std::this_thread::sleep_for(4s);
  EXPECT_TRUE(std::ranges::all_of(slow, [](const auto& each) { return each->IsDropped(); }));
}

// A login hashes the password; the game's requests wait for the store's lock meanwhile, and must not wait for that.
TEST(Crowding, ABurstOfLoginsHoldsUpNoGameRequest) {
  LocalServer server({.passwordCost = secrets::HashCost::Interactive});
  const auto timeOf = [](const std::function<void()>& work) {
    const auto started = steady_clock::now();
    work();
    return steady_clock::now() - started;
  };
  const std::string hash = secrets::HashPassword("secret1", secrets::HashCost::Interactive);
  const auto hashing = timeOf([&] { secrets::VerifyPassword("secret1", hash); });
  server.CreateAccount("captain", "secret1");

  UrlParamMap params{{"ac", std::string(web::kLoginAction)},
                     {"uname", "captain"},
                     {"upwd", "secret1"},
                     {"ulife", "1"},
                     {"gid", "25"},
                     {"utime", "1600000000"},
                     {"umacid", "test"}};
  params["sign"] = web::SignLogin(params, web::SigningKeys());
  const std::string url = fmt::format("{}?{}", web::kAccountPath, EncodeURLParamMap(params));
  std::atomic<int> loggedIn = 0;
  std::vector<std::jthread> players;
  for (int count = 0; count < 4; ++count) {
    players.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.WebPort());
      client.set_read_timeout(30);
      for (int login = 0; login < 3; ++login) {
        const httplib::Result answer = client.Get(url);
        loggedIn += answer && answer->body.find(R"("s":"4000")") != std::string::npos;
      }
    });
  }

  std::vector<steady_clock::duration> waits;
  const auto deadline = steady_clock::now() + 20s;
  while (loggedIn < 12 && steady_clock::now() < deadline) {
    waits.push_back(timeOf([&] { server.EditPlayer("captain", [](Context&) {}); }));
  }
  players.clear();
  EXPECT_EQ(loggedIn, 12);
  ASSERT_GT(waits.size(), 4u);
  std::ranges::nth_element(waits, waits.begin() + waits.size() / 2);
  EXPECT_LT(waits[waits.size() / 2], hashing / 4) << "a game request waited for a password";
}

}  // namespace
}  // namespace tormelix::server
