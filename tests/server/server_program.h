// The real tormelix-server, on ports of its own choosing, until this object goes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error.h"

namespace tormelix {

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
