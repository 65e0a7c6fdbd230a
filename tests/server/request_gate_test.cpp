// Another user's press at the web port, as readers that take nothing or as a flood of dials, while this user's
// players download and log in.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "server/other_user.h"
#include "server/server_program.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kPatchSize = 4 << 20;

int dial(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  return socket;
}

int askForPatch(int port) {
  const int socket = dial(port);
  const std::string_view request = "GET /patch/common/res.zip HTTP/1.1\r\nHost: here\r\n\r\n";
  Assert(send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request), "cannot ask");
  return socket;
}

// The kernel takes megabytes of a reply at once for a reader that reads none of it, so that what the server has
// written says nothing of what its reader took. Readers that take nothing, 64 a second, each as large a reply as the
// download's, hold far more than the server keeps; a download among them, reading a megabyte a second, comes whole.
TEST(RequestGate, ReadersThatTakeNothingCutNoDownloadThatFlows) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run readers as another user";
  const TempDir data, patches;
  patches.Write("common/res.zip", std::string(kPatchSize, 'p'));
  const ServerProgram program(data.Path(), {"--patches", patches.Path()});
  const AsOtherUser readers(*other, [&] {
    std::vector<int> sockets;
    const auto started = steady_clock::now();
    for (int each = 0; each < 64 * 8; ++each) {
      sockets.push_back(askForPatch(program.WebPort()));
      std::this_thread::sleep_until(started + each * 1000ms / 64);
    }
    pause();
    return 0;
  });
  // The download comes once the server holds all that it keeps.
  std::this_thread::sleep_for(1s);
  const int download = askForPatch(program.WebPort());
  size_t received = 0;
  const auto started = steady_clock::now();
  for (char chunk[16 << 10];;) {
    const ssize_t count = recv(download, chunk, sizeof chunk, 0);
    if (count <= 0) break;
    received += static_cast<size_t>(count);
    std::this_thread::sleep_until(started + received * 1us);
  }
  close(download);
  EXPECT_GT(received, kPatchSize) << "the head and the whole patch";
}

}  // namespace
}  // namespace tormelix
