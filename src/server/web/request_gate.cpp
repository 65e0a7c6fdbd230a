#include "server/web/request_gate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <map>
#include <utility>

#include "base/error.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// Progress is what a reader took in the last one or two of these.
constexpr auto kProgressSpan = std::chrono::seconds(1);

bool isNamed(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line[name.size()] == ':' &&
         std::ranges::equal(line.substr(0, name.size()), name,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string_view valueOf(std::string_view line) {
  line.remove_prefix(line.find(':') + 1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

void sendAll(int socket, std::string_view bytes) {
  // Best effort: a client that cannot take a few bytes at once gets no more.
  send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

RequestGate::RequestGate(const Limits& limits, Pass pass, PartyOf partyOf)
    : limits_(limits),
      pass_(std::move(pass)),
      partyOf_(std::move(partyOf)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  Assert(wake_ >= 0, "the web server cannot make an event");
  thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

RequestGate::~RequestGate() {
  StopPassing();
  for (const Waiting& waiting : waiting_) close(waiting.socket);
  for (const int socket : admitted_) close(socket);
  for (const auto* replies : {&replying_, &replied_}) {
    for (const Replying& replying : *replies) close(replying.socket);
  }
  close(wake_);
}

void RequestGate::StopPassing() {
  {
    const std::scoped_lock lock(mutex_);
    isPassing_ = false;
  }
  room_.notify_all();
  thread_.request_stop();
  const uint64_t one = 1;
  ::write(wake_, &one, sizeof one);
  if (thread_.joinable()) thread_.join();
}

void RequestGate::Admit(int socket) {
  {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return held_ < limits_.maxConnections || !isPassing_; });
    if (!isPassing_) {
      close(socket);
      return;
    }
    ++held_;
    admitted_.push_back(socket);
  }
  const uint64_t one = 1;
  ::write(wake_, &one, sizeof one);
}

void RequestGate::Reply(int socket, std::string bytes) {
  const auto now = steady_clock::now();
  Replying replying{.socket = socket, .came = now, .deadline = now + limits_.replyDeadline, .bytes = std::move(bytes)};
  if (send(replying)) {
    letGo(socket);
    return;
  }
  bool isHeld = false;
  {
    const std::scoped_lock lock(mutex_);
    if (isPassing_) replied_.push_back(std::move(replying));
    isHeld = isPassing_;
  }
  if (!isHeld) {
    letGo(socket);
    return;
  }
  const uint64_t one = 1;
  ::write(wake_, &one, sizeof one);
}

bool RequestGate::send(Replying& replying) {
  while (replying.sent < replying.bytes.size()) {
    const ssize_t count = ::send(replying.socket, replying.bytes.data() + replying.sent,
                                 replying.bytes.size() - replying.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count > 0) {
      replying.sent += static_cast<size_t>(count);
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      lookAtTaken(replying);
      return false;
    } else if (count == 0 || errno != EINTR) {
      return true;  // The reader has gone.
    }
  }
  return true;
}

void RequestGate::lookAtTaken(Replying& replying) {
  int queued = 0;
  if (ioctl(replying.socket, SIOCOUTQ, &queued) == 0 && queued >= 0) {
    replying.taken = replying.sent - std::min(replying.sent, static_cast<size_t>(queued));
  }
}

void RequestGate::run(const std::stop_token& stop) {
  std::vector<pollfd> polled;
  while (!stop.stop_requested()) {
    takeAdmitted();
    takeReplies();
    polled.assign(1, {.fd = wake_, .events = POLLIN, .revents = 0});
    int64_t timeout = -1;  // Milliseconds, to the nearest deadline.
    const auto now = steady_clock::now();
    const auto watch = [&](int socket, short events, steady_clock::time_point deadline) {
      polled.push_back({.fd = socket, .events = events, .revents = 0});
      const int64_t left = std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count());
      timeout = timeout < 0 ? left : std::min(timeout, left);
    };
    for (const Waiting& waiting : waiting_) watch(waiting.socket, POLLIN, waiting.deadline);
    for (const Replying& replying : replying_) watch(replying.socket, POLLOUT, deadlineOf(replying));
    if (poll(polled.data(), polled.size(), static_cast<int>(timeout)) < 0) continue;
    if (polled[0].revents) {
      uint64_t count = 0;
      ::read(wake_, &count, sizeof count);
    }

    const auto later = steady_clock::now();
    size_t index = 1;
    std::erase_if(waiting_, [&](Waiting& waiting) {
      const pollfd& entry = polled.at(index++);
      if (entry.revents && receive(waiting)) return true;
      if (later < waiting.deadline) return false;
      refuse(waiting.socket, "408 Request Timeout");
      return true;
    });
    std::erase_if(replying_, [&](Replying& replying) {
      const pollfd& entry = polled.at(index++);
      const bool isDone = entry.revents && send(replying);
      // A reader that takes a little at a time may have earned more time without waking the poll.
      if (!isDone && later >= deadlineOf(replying)) lookAtTaken(replying);
      if (!isDone && later < deadlineOf(replying)) return false;
      heldReplyBytes_ -= replying.bytes.size();
      letGo(replying.socket);
      return true;
    });
  }
}

steady_clock::time_point RequestGate::deadlineOf(const Replying& replying) const {
  const auto earned = std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(
      static_cast<double>(replying.taken) / static_cast<double>(limits_.replyBytesPerSecond)));
  return replying.deadline + earned;
}

void RequestGate::measureProgress(steady_clock::time_point now) {
  const auto spans = (now - spanStart_) / kProgressSpan;
  if (spans == 0) return;
  for (Replying& replying : replying_) {
    lookAtTaken(replying);
    replying.takenAtSpanBefore = spans == 1 ? replying.takenAtSpan : replying.taken;
    replying.takenAtSpan = replying.taken;
  }
  spanStart_ += spans * kProgressSpan;
}

void RequestGate::takeReplies() {
  std::vector<Replying> replied;
  {
    const std::scoped_lock lock(mutex_);
    replied.swap(replied_);
  }
  measureProgress(steady_clock::now());
  for (Replying& replying : replied) {
    heldReplyBytes_ += replying.bytes.size();
    replying_.push_back(std::move(replying));
  }
  if (heldReplyBytes_ <= limits_.maxHeldReplyBytes) return;
  // Those whose readers took least of late, for the time that they have had since the span before this one began or
  // since they came, go first; then those that took least in all, and of equals the one that came first. A reply that
  // is being read keeps going, whoever else asks, and one that has just come is not let go for having had no time to
  // be read: a reader that reads nothing takes no more than its first few kilobytes. The list is in the order of
  // arrival.
  std::vector<size_t> order(replying_.size());
  for (size_t index = 0; index < order.size(); ++index) order[index] = index;
  for (Replying& replying : replying_) lookAtTaken(replying);
  const auto now = steady_clock::now();
  const auto progress = [&](size_t index) {
    const Replying& replying = replying_[index];
    const auto since = std::max(replying.came, spanStart_ - kProgressSpan);
    const double seconds = std::max(std::chrono::duration<double>(now - since).count(), 1e-3);
    return std::pair(static_cast<double>(replying.taken - replying.takenAtSpanBefore) / seconds, replying.taken);
  };
  std::ranges::stable_sort(order, {}, progress);
  std::vector<bool> isCut(replying_.size());
  for (size_t next = 0; heldReplyBytes_ > limits_.maxHeldReplyBytes && next + 1 < order.size(); ++next) {
    const Replying& cut = replying_[order[next]];
    heldReplyBytes_ -= cut.bytes.size();
    letGo(cut.socket);
    isCut[order[next]] = true;
  }
  size_t index = 0;
  std::erase_if(replying_, [&](const Replying&) { return isCut[index++]; });
}

void RequestGate::takeAdmitted() {
  std::vector<int> admitted;
  {
    const std::scoped_lock lock(mutex_);
    admitted.swap(admitted_);
  }
  for (const int socket : admitted) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    Waiting waiting{.socket = socket, .deadline = steady_clock::now() + limits_.deadline};
    // What has come is read at once: a peer that has hung up already, or sent its whole request, waits for nothing.
    if (!receive(waiting)) waiting_.push_back(std::move(waiting));
  }
  makeRoom();
}

// The waiting connections are shared among parties: the one that holds the most gives up its longest waiting, so that
// no party's crowd, however fast it dials, has another's connections let go. Between parties that hold as many, the
// one whose connection has waited longest. The list is in the order of arrival.
void RequestGate::makeRoom() {
  if (waiting_.size() <= limits_.maxWaiting) return;
  std::map<std::string_view, std::deque<size_t>> parties;
  for (size_t index = 0; index < waiting_.size(); ++index) {
    Waiting& waiting = waiting_[index];
    if (!waiting.party) waiting.party = partyOf_(waiting.socket);
    parties[*waiting.party].push_back(index);
  }
  std::vector<bool> isRefused(waiting_.size());
  for (size_t excess = waiting_.size() - limits_.maxWaiting; excess > 0; --excess) {
    const auto most = std::ranges::max_element(parties, [](const auto& a, const auto& b) {
      if (a.second.size() != b.second.size()) return a.second.size() < b.second.size();
      return a.second.front() > b.second.front();
    });
    const size_t index = most->second.front();
    most->second.pop_front();
    if (most->second.empty()) parties.erase(most);
    refuse(waiting_[index].socket, "503 Service Unavailable");
    isRefused[index] = true;
  }
  size_t index = 0;
  std::erase_if(waiting_, [&](const Waiting&) { return isRefused[index++]; });
}

bool RequestGate::receive(Waiting& waiting) {
  char chunk[16384];
  for (;;) {
    const ssize_t count = recv(waiting.socket, chunk, sizeof chunk, 0);
    if (count > 0) {
      waiting.bytes.append(chunk, static_cast<size_t>(count));
      if (judge(waiting)) return true;
      continue;
    }
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return false;
    // It has hung up, or gone, before its request was whole.
    letGo(waiting.socket);
    return true;
  }
}

bool RequestGate::judge(Waiting& waiting) {
  std::string& bytes = waiting.bytes;
  const size_t headEnd = bytes.find(kHeadEnd);
  if (headEnd == std::string::npos || headEnd + kHeadEnd.size() > limits_.maxHeadSize) {
    if (bytes.size() < limits_.maxHeadSize) return false;
    refuse(waiting.socket, "431 Request Header Fields Too Large");
    return true;
  }

  size_t bodySize = 0;
  std::optional<std::pair<size_t, size_t>> expectLine;
  for (size_t start = bytes.find("\r\n") + 2; start < headEnd + 2;) {
    const size_t end = bytes.find("\r\n", start);
    const std::string_view line(bytes.data() + start, end - start);
    if (isNamed(line, "content-length")) {
      const std::string_view value = valueOf(line);
      const auto [rest, failure] = std::from_chars(value.data(), value.data() + value.size(), bodySize);
      if (failure != std::errc() || rest != value.data() + value.size()) {
        refuse(waiting.socket, "400 Bad Request");
        return true;
      }
    } else if (isNamed(line, "transfer-encoding")) {
      refuse(waiting.socket, "411 Length Required");
      return true;
    } else if (isNamed(line, "expect")) {
      expectLine.emplace(start, end + 2 - start);
    }
    start = end + 2;
  }
  if (bodySize > limits_.maxBodySize) {
    refuse(waiting.socket, "413 Payload Too Large");
    return true;
  }

  const size_t whole = headEnd + kHeadEnd.size() + bodySize;
  if (bytes.size() < whole) {
    if (expectLine && !std::exchange(waiting.isContinued, true))
      sendAll(waiting.socket, "HTTP/1.1 100 Continue\r\n\r\n");
    return false;
  }
  bytes.resize(whole);
  // Answered here, or not needed: the server behind must not answer it again.
  if (expectLine) bytes.erase(expectLine->first, expectLine->second);
  pass_(waiting.socket, std::move(bytes));
  return true;
}

void RequestGate::refuse(int socket, std::string_view status) {
  sendAll(socket, fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status));
  letGo(socket);
}

void RequestGate::letGo(int socket) {
  close(socket);
  // Taken, so that the thread that accepts either sees the room or is waiting for this.
  if (held_.fetch_sub(1) == limits_.maxConnections) {
    const std::scoped_lock lock(mutex_);
    room_.notify_all();
  }
}

}  // namespace tormelix::server
