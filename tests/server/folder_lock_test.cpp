// Two servers on one data folder would hand the same players to both: the second refuses to start.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "server/folder_lock.h"
#include "server/local_server.h"
#include "server/server_program.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

struct Ending {
  bool hasStarted = false;  // It greeted as a server does, and was stopped.
  int status = 0;
  std::string output;
};

// Runs tormelix-server on the folder until it ends by itself, or greets and is stopped.
Ending RunServer(const std::string& dataDir) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelix-server");
  int output[2];
  Assert(pipe(output) == 0, "cannot make a pipe");
  const pid_t process = fork();
  Assert(process >= 0, "cannot start a process");
  if (process == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--data", dataDir.c_str(), "--port", "0", "--game-port", "0", nullptr);
    _exit(127);
  }
  close(output[1]);
  Ending ending;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (char chunk[512]; std::chrono::steady_clock::now() < deadline;) {
    pollfd polled{.fd = output[0], .events = POLLIN, .revents = 0};
    if (poll(&polled, 1, 1000) <= 0) continue;
    const ssize_t count = read(output[0], chunk, sizeof chunk);
    if (count <= 0) break;
    ending.output.append(chunk, static_cast<size_t>(count));
    if (ending.output.find("Game port") != std::string::npos) {
      ending.hasStarted = true;
      break;
    }
  }
  close(output[0]);
  if (ending.hasStarted) kill(process, SIGKILL);
  waitpid(process, &ending.status, 0);
  return ending;
}

TEST(FolderLock, ASecondServerOnTheFolderRefusesToStartAndNamesTheFirst) {
  const TempDir data;
  {
    const ServerProgram first(data.Path());
    const std::string holder = fmt::format("process {}", first.Pid());
    const Ending second = RunServer(data.Path());
    EXPECT_FALSE(second.hasStarted);
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 1) << second.status;
    EXPECT_NE(second.output.find(holder), std::string::npos) << second.output;

    // The game's own server on that folder is refused alike.
    try {
      LocalServer inGame({.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal});
      ADD_FAILURE() << "the game's server started beside another";
    } catch (const Error& error) {
      EXPECT_NE(std::string_view(error.what()).find(holder), std::string_view::npos) << error.what();
    }
  }
  // The first was killed and left its lock file behind, which stops nobody.
  ASSERT_TRUE(std::filesystem::exists(data / "server.lock"));
  const LocalServer inGame({.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal});
  const Ending beside = RunServer(data.Path());
  EXPECT_FALSE(beside.hasStarted);
  EXPECT_NE(beside.output.find(fmt::format("process {}", getpid())), std::string::npos) << beside.output;
  EXPECT_THROW(LocalServer({.dataDir = data.Path(), .passwordCost = secrets::HashCost::Minimal}), Error)
      << "a second server of the same process";
}

// On a full disk the lock is still taken and a second server still refused; only the first's process id is missing.
TEST(FolderLock, AFullDiskKeepsNoServerFromItsFolder) {
  const TempDir data;
  const pid_t process = fork();
  ASSERT_GE(process, 0);
  if (process == 0) {
    // No file may grow by a byte, as on a disk with no free block.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &none);
    try {
      const FolderLock lock(data.Path());
      try {
        const FolderLock second(data.Path());
      } catch (const Error& refused) {
        _exit(std::string_view(refused.what()).find("is in use by another server") != std::string_view::npos ? 0 : 3);
      }
      _exit(2);
    } catch (const Error&) {
      _exit(1);
    }
  }
  int status = 0;
  ASSERT_EQ(waitpid(process, &status, 0), process);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the first refused to start, 2: the second started, 3: another refusal";
}

TEST(FolderLock, EachFolderHasItsOwnServer) {
  const TempDir one, other;
  const LocalServer first({.dataDir = one.Path(), .passwordCost = secrets::HashCost::Minimal});
  EXPECT_TRUE(RunServer(other.Path()).hasStarted);
}

}  // namespace
}  // namespace tormelix::server
