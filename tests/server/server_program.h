// The real tormelix-server: run until it ends or greets, or on ports of its own choosing until an object goes.
#pragma once

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "server/other_user.h"

namespace tormelix {

struct Ending {
  bool hasStarted = false;  // It greeted as a server does, and was stopped.
  int status = 0;
  std::string output;
};

// Runs tormelix-server with the options, with its home in `home` and in the folder `here` if they are given, and as
// the other user if one is given, until it ends by itself, or greets and is stopped once `meanwhile` has had its web
// port; or, where it `endsByItself`, ends by itself then too, within a bound that only one that never ends meets.
inline Ending RunServerWith(std::vector<std::string> options, const std::string& home = "",
                            const std::string& here = "", const std::optional<OtherUser>& user = std::nullopt,
                            const std::function<void(int webPort)>& meanwhile = {}, bool endsByItself = false) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelix-server");
  int output[2];
  Assert(pipe(output) == 0, "cannot make a pipe");
  const pid_t process = fork();
  Assert(process >= 0, "cannot start a process");
  if (process == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    if (!home.empty()) {
      setenv("HOME", home.c_str(), 1);
      unsetenv("XDG_DATA_HOME");
    }
    if (!here.empty() && chdir(here.c_str()) != 0) _exit(126);
    if (user && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0)) _exit(125);
    options.insert(options.begin(), program);
    for (const char* port : {"--port", "0", "--game-port", "0"}) options.emplace_back(port);
    std::vector<char*> argv;
    for (std::string& option : options) argv.push_back(option.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(output[1]);
  Ending ending;
  // Until the greeting, or, with `untilEnd`, until the output ends; false where the time is up first.
  const auto read = [&](bool untilEnd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (char chunk[512]; std::chrono::steady_clock::now() < deadline;) {
      pollfd polled{.fd = output[0], .events = POLLIN, .revents = 0};
      if (poll(&polled, 1, 1000) <= 0) continue;
      const ssize_t count = ::read(output[0], chunk, sizeof chunk);
      if (count <= 0) return true;
      ending.output.append(chunk, static_cast<size_t>(count));
      if (const size_t greeting = ending.output.find("Game port");
          !untilEnd && greeting != std::string::npos && ending.output.find('\n', greeting) != std::string::npos) {
        ending.hasStarted = true;
        return true;
      }
    }
    return false;
  };
  read(false);
  int webPort = 0;
  if (const size_t url = ending.output.find("http://127.0.0.1:"); ending.hasStarted && url != std::string::npos) {
    webPort = std::stoi(ending.output.substr(url + std::strlen("http://127.0.0.1:")));
  }
  if (!endsByItself) close(output[0]);
  if (ending.hasStarted && meanwhile) meanwhile(webPort);
  if (endsByItself) {
    if (!read(true)) ending.output += "\n(it did not end by itself)";
    close(output[0]);
  }
  if (ending.hasStarted) kill(process, SIGKILL);
  waitpid(process, &ending.status, 0);
  return ending;
}

inline Ending RunServer(const std::string& dataDir) { return RunServerWith({"--data", dataDir}); }

class ServerProgram {
 public:
  // The options after the data folder and the ports.
  explicit ServerProgram(const std::string& dataDir, const std::vector<std::string>& options = {}) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelix-server");
    std::vector<std::string> arguments{program, "--data", dataDir, "--port", "0", "--game-port", "0"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    Assert(pipe(output) == 0 && (process_ = fork()) >= 0, "cannot start a process");
    if (process_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      execv(program.c_str(), argv.data());
      _exit(1);
    }
    close(output[1]);
    char greeting[200] = {};
    Assert(read(output[0], greeting, sizeof greeting - 1) > 0 &&
               sscanf(greeting, "Game port %d. To play: tormelix --server http://127.0.0.1:%d", &gamePort_,
                      &webPort_) == 2,
           "no server");
    close(output[0]);
  }
  ServerProgram(const ServerProgram&) = delete;

  // As rudely as can be.
  ~ServerProgram() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  pid_t Pid() const { return process_; }
  int GamePort() const { return gamePort_; }
  int WebPort() const { return webPort_; }
  // How many files it holds open.
  size_t OpenFiles() const {
    std::error_code error;
    const std::filesystem::directory_iterator files("/proc/" + std::to_string(process_) + "/fd", error);
    return error ? 0 : static_cast<size_t>(std::distance(files, std::filesystem::directory_iterator()));
  }

 private:
  pid_t process_ = 0;
  int gamePort_ = 0;
  int webPort_ = 0;
};

}  // namespace tormelix
