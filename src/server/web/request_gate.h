// Where HTTP connections wait until their request has arrived whole, and then until their reply has gone. One thread
// reads and writes them all, so a client that trickles its bytes, or takes its reply slowly, holds no worker; each has
// a deadline for its whole request and another for its whole reply, which a reader that keeps taking it moves on.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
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
    // Beyond it, the longest waiting connection of the party that holds the most is let go.
    size_t maxWaiting;
    // For a reply, and more for each `replyBytesPerSecond` that its reader takes, so that a download that flows
    // is never cut.
    std::chrono::milliseconds replyDeadline;
    size_t replyBytesPerSecond;
    // Of replies not yet taken; beyond it, those whose readers have taken least of late are let go.
    size_t maxHeldReplyBytes;
    // Of connections held, each a descriptor from its accepting to its close. The next one to be accepted waits in the
    // kernel's queue, which costs the server nothing, until one of them goes.
    size_t maxConnections;
  };
  // Gets a connection and its whole request, on the gate's thread, and owns the socket from then on. An
  // "Expect: 100-continue" has been answered, and is no longer in the request.
  using Pass = std::function<void(int socket, std::string request)>;
  // Who is on the other end of a connection (see server/peer_party.h).
  using PartyOf = std::function<std::string(int socket)>;

  RequestGate(const Limits& limits, Pass pass, PartyOf partyOf);
  RequestGate(const RequestGate&) = delete;
  RequestGate& operator=(const RequestGate&) = delete;
  // Closes the connections that are still waiting.
  ~RequestGate();

  // From the thread that accepts connections, which waits here while the gate holds the most it may; the gate owns the
  // socket from then on.
  void Admit(int socket);
  // Sends a reply and closes its connection: at once as far as the socket takes it, and the rest from the gate's
  // thread as the reader takes it. From any thread; the gate owns the socket from then on.
  void Reply(int socket, std::string bytes);
  // Passes no more requests on, and admits no more connections. Replies that come later are sent only as far as their
  // socket takes them at once.
  void StopPassing();

 private:
  struct Waiting {
    int socket;
    std::chrono::steady_clock::time_point deadline;
    std::string bytes{};
    bool isContinued = false;
    // Found once the gate is full.
    std::optional<std::string> party{};
  };

  struct Replying {
    int socket;
    std::chrono::steady_clock::time_point came;
    std::chrono::steady_clock::time_point deadline;  // Before its reader took anything.
    std::string bytes;
    size_t sent = 0;
    // What its reader has taken in all when last looked at: what was sent, less what still waits in the socket's
    // queue, which the kernel fills at once whether the reader reads or not. And how much it had taken when this span
    // of the gate's clock of progress began, and when the one before it began.
    size_t taken = 0;
    size_t takenAtSpan = 0;
    size_t takenAtSpanBefore = 0;
  };

  void run(const std::stop_token& stop);
  void takeAdmitted();
  // Lets go of the connections beyond the most that may wait.
  void makeRoom();
  void takeReplies();
  // Starts a new span of progress once the current one is over.
  void measureProgress(std::chrono::steady_clock::time_point now);
  std::chrono::steady_clock::time_point deadlineOf(const Replying& replying) const;
  // Whether the reply has gone whole, or its reader is gone.
  static bool send(Replying& replying);
  static void lookAtTaken(Replying& replying);
  // Whether the connection is done with, passed on or refused.
  bool receive(Waiting& waiting);
  bool judge(Waiting& waiting);
  void refuse(int socket, std::string_view status);
  // Closes a connection that the gate holds.
  void letGo(int socket);

  const Limits limits_;
  const Pass pass_;
  const PartyOf partyOf_;
  int wake_;
  std::mutex mutex_;
  std::condition_variable room_;
  std::atomic<size_t> held_ = 0;
  std::vector<int> admitted_;
  std::vector<Replying> replied_;
  bool isPassing_ = true;
  std::vector<Waiting> waiting_;
  std::vector<Replying> replying_;
  size_t heldReplyBytes_ = 0;
  std::chrono::steady_clock::time_point spanStart_ = std::chrono::steady_clock::now();
  std::jthread thread_;
};

}  // namespace tormelix::server
