// Where HTTP connections wait until their request has arrived whole. One thread reads them all, so a client that
// trickles its bytes holds no worker, and each has a deadline for its whole head and body.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tormelix::server {

class RequestGate {
 public:
  struct Limits {
    std::chrono::milliseconds deadline;
    size_t maxHeadSize;
    size_t maxBodySize;
    size_t maxWaiting;  // Beyond it, the longest waiting connection is let go.
  };
  // Gets a connection and its whole request, on the gate's thread, and owns the socket from then on. An
  // "Expect: 100-continue" has been answered, and is no longer in the request.
  using Pass = std::function<void(int socket, std::string request)>;

  RequestGate(const Limits& limits, Pass pass);
  RequestGate(const RequestGate&) = delete;
  RequestGate& operator=(const RequestGate&) = delete;
  // Closes the connections that are still waiting.
  ~RequestGate();

  // From any thread; the gate owns the socket from then on.
  void Admit(int socket);

 private:
  struct Waiting {
    int socket;
    std::chrono::steady_clock::time_point deadline;
    std::string bytes{};
    bool isContinued = false;
  };

  void run(const std::stop_token& stop);
  void takeAdmitted();
  // Whether the connection is done with, passed on or refused.
  bool receive(Waiting& waiting);
  bool judge(Waiting& waiting);
  static void refuse(int socket, std::string_view status);

  const Limits limits_;
  const Pass pass_;
  int wake_;
  std::mutex mutex_;
  std::vector<int> admitted_;
  std::vector<Waiting> waiting_;
  std::jthread thread_;
};

}  // namespace tormelix::server
