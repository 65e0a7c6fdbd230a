// A child process that acts as another OS user, `nobody`, as a stranger's program on this machine would.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace tormelix
