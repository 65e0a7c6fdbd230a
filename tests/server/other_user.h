// A child process that acts as another OS user, `nobody`, as a stranger's program on this machine would.
#pragma once

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

namespace tormelix {

// Nobody's ids, when this process may become it: only root may.
struct OtherUser {
  uid_t uid;
  gid_t gid;
};
inline std::optional<OtherUser> FindOtherUser() {
  const passwd* entry = getpwnam("nobody");
  if (geteuid() != 0 || !entry || entry->pw_uid == 0) return std::nullopt;
  return OtherUser{entry->pw_uid, entry->pw_gid};
}

// Runs `act` in a child of the other user until it returns or this object goes. The child's exit code is what `act`
// answers.
class AsOtherUser {
 public:
  AsOtherUser(const OtherUser& user, const std::function<int()>& act) : process_(fork()) {
    if (process_ != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(100);
    _exit(act());
  }
  AsOtherUser(const AsOtherUser&) = delete;
  ~AsOtherUser() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  // Its exit code, once it has ended by itself.
  int Wait() {
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t process_;
};

// Signs that other processes give, such as that their press is under way, for this one to wait for. Made before they
// start, so that each of them has it; any thread of theirs may give one.
class Signs {
 public:
  Signs() {
    if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  Signs(const Signs&) = delete;
  ~Signs() {
    for (const int end : ends_) close(end);
  }

  void Give() const {
    const char sign = 1;
    [[maybe_unused]] const ssize_t written = write(ends_[1], &sign, 1);
  }

  // Whether that many have been given within the time, which only bounds a press that never gets under way.
  bool Await(int count, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int given = 0; given < count;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{.fd = ends_[0], .events = POLLIN, .revents = 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) return false;
      char signs[64];
      const ssize_t read = ::read(ends_[0], signs, std::min<size_t>(sizeof signs, static_cast<size_t>(count - given)));
      if (read <= 0) return false;
      given += static_cast<int>(read);
    }
    return true;
  }

 private:
  int ends_[2];
};

}  // namespace tormelix
