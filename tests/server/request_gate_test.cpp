// Another user's press at the web port, as readers that take nothing or as a flood of dials, while this user's
// players download and log in.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "server/other_user.h"
#include "server/server_program.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kPatchSize = 4 << 20;

int askForPatch(int port) {
  const int socket = Dial(port);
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
  const Signs underWay;
  const AsOtherUser readers(*other, [&] {
    std::vector<int> sockets;
    const auto started = steady_clock::now();
    for (int each = 0; each < 64 * 8; ++each) {
      sockets.push_back(askForPatch(program.WebPort()));
      // Their replies are then twice what the server keeps of those not yet taken.
      if (each + 1 == 64) underWay.Give();
      std::this_thread::sleep_until(started + each * 1000ms / 64);
    }
    pause();
    return 0;
  });
  // The download comes once the server holds all that it keeps.
  ASSERT_TRUE(underWay.Await(1, 60s)) << "the readers are under way";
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

// The soft and the hard limit of a process's open files.
std::pair<long, long> fileLimitsOf(pid_t process) {
  std::ifstream limits(fmt::format("/proc/{}/limits", process));
  std::pair<long, long> found{};
  for (std::string line; std::getline(limits, line);) {
    if (line.starts_with("Max open files")) std::sscanf(line.c_str() + 14, "%ld %ld", &found.first, &found.second);
  }
  return found;
}

// Another user's processes dial the web port as fast as they can and hang up at once, far more connections than the
// server can look into meanwhile. Started with a soft file limit of 1024 under a hard one of 2048, the server raises
// its own to 2048, holds its descriptors well within that whatever the flood's speed, so that it always has those
// that finding a peer's party takes, and lets every login of this user in.
TEST(RequestGate, AnotherUsersFloodOfDialsLeavesTheServerItsFilesAndLetsLoginsIn) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a flood as another user";
  const TempDir data;
  rlimit own{};
  getrlimit(RLIMIT_NOFILE, &own);
  const rlimit lowered{.rlim_cur = 1024, .rlim_max = 2048};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  const auto program = std::make_unique<ServerProgram>(data.Path());
  setrlimit(RLIMIT_NOFILE, &own);
  const auto [files, mostFiles] = fileLimitsOf(program->Pid());
  EXPECT_EQ(files, mostFiles) << "the soft limit raised to the hard one";
  ASSERT_EQ(StatusOf(AskAccounts(program->WebPort(), RegistrationOf("captain", "secret1"))), web::kRegistered);

  constexpr int kFloods = 4;
  const Signs underWay;
  std::vector<std::unique_ptr<AsOtherUser>> floods;
  for (int each = 0; each < kFloods; ++each) {
    floods.push_back(std::make_unique<AsOtherUser>(*other, [&] {
      DialAndHangUp(program->WebPort(), 120s, [&] { underWay.Give(); });
      return 0;
    }));
  }
  size_t mostHeld = 0;
  std::jthread sampler([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      mostHeld = std::max(mostHeld, program->OpenFiles());
      std::this_thread::sleep_for(10ms);
    }
  });
  ASSERT_TRUE(underWay.Await(kFloods, 60s)) << "the floods are under way";
  for (int login = 0; login < 5; ++login) {
    // A login kept out waits for a second and more on each dial; one refused for want of room is answered 503.
    EXPECT_EQ(StatusOf(AskAccounts(program->WebPort(), LoginOf("captain", "secret1"))), web::kLoggedIn)
        << "login " << login;
  }
  sampler.request_stop();
  sampler.join();
  EXPECT_LT(mostHeld, static_cast<size_t>(files - 128)) << "the server's descriptors at most, of " << files;
}

}  // namespace
}  // namespace tormelix::server
