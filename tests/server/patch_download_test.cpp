// Replies that wait for slow readers are held within a bound; the readers who take least give way first.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "server/server_program.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// More than the kernel takes into its buffers at once, so that the server holds the rest of each reply.
constexpr size_t kPatchSize = 8 << 20;

// A connection that has asked for the patch, and whose reader keeps no more than `receiveBuffer` bytes unread.
int AskForPatch(int port, int receiveBuffer) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  const std::string_view request = "GET /patch/common/res.zip HTTP/1.1\r\nHost: here\r\n\r\n";
  Assert(send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request), "cannot ask");
  return socket;
}

// Reads the patch 64 KiB at a time with a pause after each, while `slowReaders` readers ask for it in turn once it
// flows and take none of it. Answers how many bytes came.
size_t Download(int port, std::chrono::milliseconds pause, size_t slowReaders) {
  const int download = AskForPatch(port, 64 << 10);
  size_t received = 0;
  std::vector<int> others;
  const auto started = steady_clock::now();
  // Far beyond the download's own pace, which no machine's speed sets.
  for (char chunk[64 << 10]; steady_clock::now() - started < 5min;) {
    if (steady_clock::now() - started > 500ms && others.size() < slowReaders) others.push_back(AskForPatch(port, 4096));
    pollfd polled{.fd = download, .events = POLLIN, .revents = 0};
    if (poll(&polled, 1, 100) <= 0) continue;
    const ssize_t count = recv(download, chunk, sizeof chunk, 0);
    if (count <= 0) break;
    received += static_cast<size_t>(count);
    std::this_thread::sleep_for(pause);
  }
  for (const int socket : others) close(socket);
  close(download);
  return received;
}

TEST(PatchDownload, ADownloadThatFlowsIsNeverCut) {
  const TempDir data, patches;
  patches.Write("common/res.zip", std::string(kPatchSize, 'p'));
  const ServerProgram program(data.Path(), {"--patches", patches.Path()});
  const struct {
    std::chrono::milliseconds pause;
    size_t slowReaders;
    const char* what;
  } cases[] = {
      {30ms, 20, "about 2 MB/s, beside more readers that take nothing than the server holds replies for"},
      {100ms, 0, "about 600 kB/s, for longer than a reply that is not read may wait"},
  };
  for (const auto& each : cases) {
    const auto started = steady_clock::now();
    EXPECT_GT(Download(program.WebPort(), each.pause, each.slowReaders), kPatchSize)
        << each.what << ": the head and the whole patch, after "
        << std::chrono::duration<double>(steady_clock::now() - started).count() << " s";
  }
}

}  // namespace
}  // namespace tormelix
