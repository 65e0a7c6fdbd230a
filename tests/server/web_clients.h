// Clients of the web server as a test or a trial needs them: requests on connections of their own, and another OS
// user's process that asks the account backend as fast as it can.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"
#include "base/json.h"
#include "base/text.h"
#include "content/messages/web.h"
#include "server/other_user.h"

namespace tormelix::server {

// What the server answers to bytes sent on a connection of their own, up to its hanging up. With a body to follow,
// only the head goes first, and the body once the server has asked for it.
// A client may come from any address of the loopback network.
inline std::string Exchange(int port, std::string_view head, std::string_view body = {},
                            const char* from = "127.0.0.1") {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
  inet_pton(AF_INET, from, &address.sin_addr);
  Assert(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot bind");
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  // Far beyond what a busy server takes to answer, so that only a server that never answers goes without.
  const timeval patience{.tv_sec = 120, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  std::string answer;
  const auto sendAll = [&](std::string_view bytes) {
    for (ssize_t sent = 0; !bytes.empty() && sent >= 0; bytes.remove_prefix(static_cast<size_t>(sent))) {
      sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0) return;
    }
  };
  char bytes[4096];
  sendAll(head);
  if (!body.empty()) {
    const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
    answer.append(bytes, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    sendAll(body);
  }
  for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
  close(socket);
  return answer;
}

// The account backend's answer to a request that is signed as the client signs it.
inline Value AskAccounts(int port, UrlParamMap params, const char* from = "127.0.0.1") {
  const auto sign = params["ac"] == web::kRegisterAction ? web::SignRegistration : web::SignLogin;
  params["sign"] = sign(params, web::SigningKeys());
  const std::string reply = Exchange(
      port, fmt::format("GET {}?{} HTTP/1.1\r\nHost: here\r\n\r\n", web::kAccountPath, EncodeURLParamMap(params)), {},
      from);
  const size_t body = reply.find("\r\n\r\n");
  return body == std::string::npos ? Value() : JSON::Decode(reply.substr(body + 4));
}

inline UrlParamMap LoginOf(const std::string& name, const std::string& password) {
  return {{"ac", std::string(web::kLoginAction)}, {"uname", name}, {"upwd", password}, {"gid", "25"}};
}

inline UrlParamMap RegistrationOf(const std::string& name, const std::string& password) {
  return {{"ac", std::string(web::kRegisterAction)}, {"uname", name}, {"upwd", password}, {"gid", "25"}};
}

inline std::string StatusOf(const Value& answer) {
  const Value* status = answer.Find("s");
  return status ? status->AsString() : "no answer";
}

// Another OS user's process that asks the account backend on a few threads, as fast as it can, until it is ended or
// the time is up: `ask(thread, round)` makes a request and says whether its answer is one to count. Once each thread
// has asked `rounds` times, it tells how many of those answers counted.
class Stranger {
 public:
  Stranger(const OtherUser& user, int threads, int rounds, std::function<bool(int thread, int round)> ask)
      : pipe_(makePipe()),
        process_(user,
                 [&] {
                   std::vector<std::jthread> running;
                   for (int thread = 0; thread < threads; ++thread) {
                     running.emplace_back([&, thread] {
                       int counted = 0;
                       for (int round = 0; std::chrono::steady_clock::now() < started_ + std::chrono::seconds(30);
                            ++round) {
                         counted += ask(thread, round) ? 1 : 0;
                         if (round + 1 == rounds) write(pipe_[1], &counted, sizeof counted);
                       }
                     });
                   }
                   return 0;
                 }),
        threads_(threads) {}
  Stranger(const Stranger&) = delete;
  ~Stranger() {
    for (const int end : pipe_) close(end);
  }

  // The answers that counted, of every thread's first rounds, once they have all come.
  int Counted() {
    int total = 0;
    for (int thread = 0; thread < threads_; ++thread) {
      pollfd ready{.fd = pipe_[0], .events = POLLIN, .revents = 0};
      int counted = 0;
      Assert(poll(&ready, 1, 60'000) == 1 && read(pipe_[0], &counted, sizeof counted) == sizeof counted,
             "the stranger is stuck");
      total += counted;
    }
    return total;
  }

 private:
  static std::array<int, 2> makePipe() {
    std::array<int, 2> ends{};
    Assert(pipe(ends.data()) == 0, "no pipe");
    return ends;
  }

  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::array<int, 2> pipe_;
  AsOtherUser process_;
  int threads_;
};

// A TCP connection that sends the start of a request, and then a byte at a time.
class SlowClient {
 public:
  explicit SlowClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    Assert(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    Assert(send(socket_, "GET /openapi.php?op=", 20, MSG_NOSIGNAL) == 20, "cannot send");
  }
  SlowClient(const SlowClient&) = delete;
  ~SlowClient() { close(socket_); }

  void Trickle() { send(socket_, "x", 1, MSG_NOSIGNAL); }

  // Whether the server has hung up on it, with whatever it said first.
  bool IsDropped() const {
    char bytes[256];
    for (;;) {
      const ssize_t count = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (count <= 0) return count == 0 || errno == ECONNRESET;
    }
  }

 private:
  int socket_;
};

// Slow clients that send a byte each a tenth of a second, much faster than any one read of theirs could be timed
// out, until the object goes.
class Tricklers {
 public:
  Tricklers(int port, int count) {
    for (int each = 0; each < count; ++each) clients_.push_back(std::make_unique<SlowClient>(port));
    thread_ = std::jthread([this](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        for (const auto& client : clients_) client->Trickle();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }

  bool AreAllDropped() const {
    return std::ranges::all_of(clients_, [](const auto& each) { return each->IsDropped(); });
  }

 private:
  std::vector<std::unique_ptr<SlowClient>> clients_;
  std::jthread thread_;
};

// Connections that each ask for the file at `path` and never take any of it, with a small room to receive it.
inline std::vector<int> OpenIdleReaders(int port, std::string_view path, int count) {
  const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: here\r\n\r\n", path);
  std::vector<int> readers;
  for (int each = 0; each < count; ++each) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    Assert(send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()),
           "cannot send");
    readers.push_back(socket);
  }
  return readers;
}

inline sockaddr_in LoopbackAddressOf(int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  return address;
}

// A connection to the web server at `port`.
inline int Dial(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = LoopbackAddressOf(port);
  Assert(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  return socket;
}

// Dials the web server as fast as it can and hangs up at once, for `time`; answers how many dials the kernel took. On
// loopback a dial has mostly been connected by the time that it returns, so the server has a connection to take for
// each. After a thousand of them, it is under way.
inline uint64_t DialAndHangUp(int port, std::chrono::seconds time, const std::function<void()>& onUnderWay = {}) {
  const sockaddr_in address = LoopbackAddressOf(port);
  uint64_t dials = 0;
  for (const auto started = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - started < time;) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS) {
      if (++dials == 1000 && onUnderWay) onUnderWay();
    }
    close(socket);
  }
  return dials;
}

}  // namespace tormelix::server
