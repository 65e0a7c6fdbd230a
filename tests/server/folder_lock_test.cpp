// Two servers on one data folder would hand the same players to both: the second refuses to start.
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>

#include "server/folder_lock.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "server/settable_clock.h"
#include "server/store/store.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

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

// The exit status of `body` run in a process of its own, or -1 where it did not exit.
int ExitOfChild(const std::function<int()>& body) {
  const pid_t process = fork();
  Assert(process >= 0, "cannot start a process");
  if (process == 0) _exit(body());
  int status = 0;
  return waitpid(process, &status, 0) == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// No file may grow by a byte, as on a disk with no free block, until the limit that this answers is set again.
rlimit FillTheDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit none{.rlim_cur = 0, .rlim_max = limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
  return limit;
}

// On a full disk the lock is still taken and a second server still refused; only the first's process id is missing.
TEST(FolderLock, AFullDiskKeepsNoServerFromItsFolder) {
  const TempDir data;
  EXPECT_EQ(ExitOfChild([&] {
              FillTheDisk();
              try {
                const FolderLock lock(data.Path());
                try {
                  const FolderLock second(data.Path());
                } catch (const Error& refused) {
                  return std::string_view(refused.what()).find("is in use by another server") != std::string_view::npos
                             ? 0
                             : 3;
                }
                return 2;
              } catch (const Error&) {
                return 1;
              }
            }),
            0)
      << "1: the first refused to start, 2: the second started, 3: another refusal";
}

TEST(FolderLock, EachFolderHasItsOwnServer) {
  const TempDir one, other;
  const LocalServer first({.dataDir = one.Path(), .passwordCost = secrets::HashCost::Minimal});
  EXPECT_TRUE(RunServer(other.Path()).hasStarted);
}

// A server of the game's, stepped, on a data folder, with its steady clock in the test's hand; what it logs, and
// why it was told to stop.
struct HeldServer {
  explicit HeldServer(const std::string& dataDir)
      : server({.dataDir = dataDir,
                .passwordCost = secrets::HashCost::Minimal,
                .isStepped = true,
                .steadyClock = steady.Reading(),
                .log =
                    [this](std::string_view line) {
                      const std::scoped_lock lock(mutex);
                      logged.emplace_back(line);
                    },
                .stop =
                    [this](std::string_view why) {
                      const std::scoped_lock lock(mutex);
                      stops.emplace_back(why);
                    }}) {}

  // The lines that name the folder, and the stops.
  std::pair<size_t, std::vector<std::string>> Told(const std::string& folder) {
    const std::scoped_lock lock(mutex);
    return {std::ranges::count_if(logged, [&](const std::string& line) { return line.find(folder) != line.npos; }),
            stops};
  }

  SettableClock steady;
  std::mutex mutex;
  std::vector<std::string> logged;
  std::vector<std::string> stops;
  LocalServer server;
};

// A data folder removed or replaced under a running server, or its store or lock: what the server would write from
// then on goes where no restart finds it. Found by the next write, or by the server's clock where none comes first,
// it is logged once, naming the folder, the server is told to stop, and every write is refused, as a fault that the
// player is told; what was kept before stays where it was put back.
TEST(FolderLock, AFolderNoLongerTheServersRefusesEveryWriteAndStopsIt) {
  const struct {
    const char* what;
    void (*change)(const std::string& data, const std::string& older);
  } cases[] = {
      {"removed, and an empty folder made in its place",
       [](const std::string& data, const std::string&) {
         std::filesystem::remove_all(data);
         std::filesystem::create_directory(data);
       }},
      {"removed, and an older folder put back in its place",
       [](const std::string& data, const std::string& older) {
         std::filesystem::remove_all(data);
         std::filesystem::rename(older, data);
       }},
      {"an older store put over its own",
       [](const std::string& data, const std::string& older) {
         std::filesystem::rename(older + "/server.db", data + "/server.db");
       }},
      {"moved aside, and an empty folder made in its place",
       [](const std::string& data, const std::string&) {
         std::filesystem::rename(data, data + ".aside");
         std::filesystem::create_directory(data);
       }},
      {"its lock removed",
       [](const std::string& data, const std::string&) { std::filesystem::remove(data + "/server.lock"); }},
  };
  for (const auto& each : cases) {
    for (const bool isByClock : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, found by {}", each.what, isByClock ? "the clock" : "the next write"));
      const TempDir root;
      const std::string data = root / "data", older = root / "older";
      LocalServer({.dataDir = older, .passwordCost = secrets::HashCost::Minimal}).CreateAccount("veteran", "secret1");
      HeldServer held(data);
      held.server.CreateAccount("captain", "secret1");
      held.server.Step();

      each.change(data, older);
      if (isByClock) {
        held.server.Step();
        EXPECT_EQ(held.Told(data).first, 0u) << "before a second of its clock";
        held.steady.Advance(1);
        held.server.Step();
        const auto [lines, stops] = held.Told(data);
        EXPECT_EQ(lines, 1u);
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NE(stops[0].find(data), std::string::npos) << stops[0];
      }
      try {
        held.server.CreateAccount("newcomer", "secret1");
        ADD_FAILURE() << "a write went through";
      } catch (const StorageFault& fault) {
        EXPECT_NE(std::string_view(fault.what()).find(data), std::string_view::npos) << fault.what();
      }
      const Value registered = AskAccounts(held.server.WebPort(), RegistrationOf("newcomer", "secret1"));
      EXPECT_EQ(StatusOf(registered), web::kStorageFailed);
      EXPECT_EQ(*registered.Find("m"), "服务器的存档文件夹被移走或替换了，这次的进度没能保存");
      EXPECT_EQ(StatusOf(AskAccounts(held.server.WebPort(), LoginOf("captain", "secret1"))), web::kStorageFailed)
          << "a login issues a key, which is a write";
      EXPECT_THROW(held.server.EditPlayer("captain", [](Context&) {}), StorageFault);
      held.steady.Advance(10);
      held.server.Step();
      const auto [lines, stops] = held.Told(data);
      EXPECT_EQ(lines, 1u) << "logged once";
      EXPECT_EQ(stops.size(), 1u) << "told to stop once";
    }
  }
}

// A write that the disk refuses for want of room is a fault of that write only: once there is room again, the next
// one is kept, and the server goes on.
TEST(FolderLock, AFullDiskIsNoFolderLost) {
  const TempDir data;
  EXPECT_EQ(ExitOfChild([&] {
              HeldServer held(data.Path());
              held.server.CreateAccount("captain", "secret1");
              const rlimit room = FillTheDisk();
              try {
                held.server.CreateAccount("full", std::string(100000, 'h'));
                return 1;
              } catch (const StorageFault&) {
              }
              setrlimit(RLIMIT_FSIZE, &room);
              held.steady.Advance(1);
              held.server.Step();
              try {
                held.server.CreateAccount("roomy", "secret1");
              } catch (const Error&) {
                return 2;
              }
              return held.Told(data.Path()).second.empty() ? 0 : 3;
            }),
            0)
      << "1: the full disk took the write, 2: the next was refused, 3: the server was stopped";
}

// The program ends once its folder is gone, saying why, rather than answer every player as if it kept what he did.
TEST(FolderLock, TheServerProgramStopsOnceItsFolderIsGone) {
  const TempDir root;
  const std::string data = root / "data";
  std::string registered;
  const Ending ending = RunServerWith(
      {"--data", data}, "", "", std::nullopt,
      [&](int webPort) {
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        // Unless its clock found it first, and it has already gone, or goes while the request is on its way.
        try {
          registered = StatusOf(AskAccounts(webPort, RegistrationOf("captain", "secret1")));
        } catch (const Error&) {
          registered = "gone";
        }
      },
      true);
  ASSERT_TRUE(ending.hasStarted) << ending.output;
  EXPECT_THAT(registered, testing::AnyOf(web::kStorageFailed, "gone", "no answer"));
  EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 1) << ending.status << ending.output;
  EXPECT_NE(ending.output.find("stopped: the data folder " + data), std::string::npos) << ending.output;
  EXPECT_TRUE(std::filesystem::is_empty(data)) << "nothing was made in the folder put in its place";
}

// What another user made first, or may still change, must not become the store: it could read every account and save,
// and set their passwords. Each case is refused with a message that names what is wrong, and nothing is written.
TEST(DataFolder, AFolderOrAStoreFileThatAnotherUserOwnsOrMayWriteIsRefused) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can give a file to another user";
  const auto giveAway = [&](const std::string& path) { return chown(path.c_str(), other->uid, other->gid) == 0; };
  struct Case {
    const char* what;
    const char* named;  // The file that the message names, in the data folder; the folder itself when empty.
    std::function<bool(const TempDir& root, const std::string& data)> prepare;
    const char* said = "";  // What the message says of it.
  };
  static constexpr const char* kALink = " the store's file is a link";
  const Case cases[] = {
      {"a folder of another user, with an empty store in it", "",
       [&](const TempDir& root, const std::string& data) {
         root.Write("data/server.db", "");
         return giveAway(data) && giveAway(data + "/server.db");
       }},
      {"a folder that others may write", "",
       [](const TempDir&, const std::string& data) {
         return std::filesystem::create_directory(data) && chmod(data.c_str(), 0777) == 0;
       }},
      {"a store of another user", "server.db",
       [&](const TempDir& root, const std::string& data) {
         root.Write("data/server.db", "");
         return giveAway(data + "/server.db");
       }},
      {"a store that others may write", "server.db",
       [](const TempDir& root, const std::string& data) {
         root.Write("data/server.db", "");
         return chmod((data + "/server.db").c_str(), 0666) == 0;
       }},
      {"a store that is a link", "server.db",
       [](const TempDir& root, const std::string& data) {
         return std::filesystem::create_directory(data) &&
                symlink((root / "elsewhere").c_str(), (data + "/server.db").c_str()) == 0;
       },
       kALink},
      {"a journal that is a link", "server.db-wal",
       [](const TempDir& root, const std::string& data) {
         return std::filesystem::create_directory(data) &&
                symlink((root / "elsewhere").c_str(), (data + "/server.db-wal").c_str()) == 0;
       },
       kALink},
      {"a lock file that is a link", "server.lock",
       [](const TempDir& root, const std::string& data) {
         return std::filesystem::create_directory(data) &&
                symlink((root / "elsewhere").c_str(), (data + "/server.lock").c_str()) == 0;
       },
       kALink},
      {"a lock file of another user", "server.lock",
       [&](const TempDir& root, const std::string& data) {
         root.Write("data/server.lock", "");
         return giveAway(data + "/server.lock");
       }},
      {"a journal of another user", "server.db-shm",
       [&](const TempDir& root, const std::string& data) {
         root.Write("data/server.db-shm", "");
         return giveAway(data + "/server.db-shm");
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TempDir root;
    const std::string data = root / "data";
    ASSERT_TRUE(each.prepare(root, data));
    const std::string named = *each.named ? data + "/" + each.named : data;
    try {
      const LocalServer server({.dataDir = data, .passwordCost = secrets::HashCost::Minimal});
      ADD_FAILURE() << "the server took it";
    } catch (const Error& error) {
      EXPECT_NE(std::string_view(error.what()).find(named + ":" + each.said), std::string_view::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(root / "elsewhere")) << "written through a link";
    if (std::filesystem::is_regular_file(data + "/server.db")) {
      EXPECT_EQ(std::filesystem::file_size(data + "/server.db"), 0) << "the store was written";
    }
  }
}

// The default folder is the user's own, made for the owner alone, as are the folders that a server makes.
TEST(DataFolder, TheDefaultIsTheUsersOwnAndANewFolderIsTheOwnersAlone) {
  const TempDir home;
  const Ending started = RunServerWith({}, home.Path(), home.Path());
  EXPECT_TRUE(started.hasStarted) << started.output;
  EXPECT_TRUE(std::filesystem::exists(home / ".local/share/tormelix-server/server.db"));
  for (const char* made : {".local", ".local/share", ".local/share/tormelix-server"}) {
    EXPECT_EQ(std::filesystem::status(home / made).permissions(), std::filesystem::perms::owner_all) << made;
  }

  const LocalServer server({.dataDir = home / "new/data", .passwordCost = secrets::HashCost::Minimal});
  EXPECT_EQ(std::filesystem::status(home / "new/data").permissions(), std::filesystem::perms::owner_all);
  // One made beforehand by its owner and readable by others serves as it always did.
  std::filesystem::create_directory(home / "shared");
  chmod((home / "shared").c_str(), 0755);
  EXPECT_NO_THROW(LocalServer({.dataDir = home / "shared", .passwordCost = secrets::HashCost::Minimal}));
}

// A player who started the server without --data before kept his store in "tormelix-server-data" of the folder he
// started it in. Started there again, the server has his accounts and saves, or says why not and does not start empty.
TEST(DataFolder, TheStoreOfTheEarlierDefaultFolderIsKept) {
  const TempDir home, here;
  const std::string earlier = here / "tormelix-server-data";
  const std::string data = home / ".local/share/tormelix-server";
  const auto keepAnAccount = [&] {
    LocalServer({.dataDir = earlier, .passwordCost = secrets::HashCost::Minimal}).CreateAccount("ann", "ann's word");
  };
  {
    keepAnAccount();
    const Ending started = RunServerWith({}, home.Path(), here.Path());
    ASSERT_TRUE(started.hasStarted) << started.output;
    EXPECT_NE(started.output.find(data), std::string::npos) << started.output;
    LocalServer server({.dataDir = data, .passwordCost = secrets::HashCost::Minimal});
    EXPECT_NO_THROW(server.IssueLoginKey("ann"));
  }
  EXPECT_NO_THROW(LocalServer({.dataDir = earlier, .passwordCost = secrets::HashCost::Minimal}).IssueLoginKey("ann"))
      << "the earlier folder was changed";

  struct Refusal {
    const char* what;
    std::function<std::unique_ptr<ServerProgram>()> prepare;  // What it answers runs until the server is tried.
    std::string named;
  };
  const Refusal refusals[] = {
      {"an earlier folder that others may write",
       [&] {
         chmod(earlier.c_str(), 0777);
         return nullptr;
       },
       earlier + ":"},
      {"an earlier folder in use by a server started before", [&] { return std::make_unique<ServerProgram>(earlier); },
       earlier + " is in use"},
  };
  for (const Refusal& each : refusals) {
    SCOPED_TRACE(each.what);
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(earlier);
    keepAnAccount();
    const std::unique_ptr<ServerProgram> running = each.prepare();
    const Ending refused = RunServerWith({}, home.Path(), here.Path());
    EXPECT_FALSE(refused.hasStarted) << refused.output;
    EXPECT_NE(refused.output.find(each.named), std::string::npos) << refused.output;
    EXPECT_FALSE(std::filesystem::exists(data + "/server.db")) << "a store was made without the player's";
  }
}

// The user's own links above the data folder lead to it: the server starts there, and its players get in.
TEST(DataFolder, AFolderReachedThroughTheUsersOwnLinksServesItsPlayers) {
  const TempDir root;
  std::filesystem::create_directories(root / "real/home");
  std::filesystem::create_directory_symlink(root / "real/home", root / "home");
  std::filesystem::create_directory_symlink(root / "real", root / "linked");
  const struct {
    const char* what;
    std::vector<std::string> options;
    std::string home;
    std::string store;  // Where the store must be made.
  } cases[] = {
      {"a home that is a link", {}, root / "home", root / "real/home/.local/share/tormelix-server/server.db"},
      {"a data folder through a linked folder", {"--data", root / "linked/data"}, "", root / "real/data/server.db"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::string registered, loggedIn;
    const Ending started = RunServerWith(each.options, each.home, root.Path(), std::nullopt, [&](int webPort) {
      registered = StatusOf(AskAccounts(webPort, RegistrationOf("captain", "secret1")));
      loggedIn = StatusOf(AskAccounts(webPort, LoginOf("captain", "secret1")));
    });
    ASSERT_TRUE(started.hasStarted) << started.output;
    EXPECT_EQ(registered, web::kRegistered);
    EXPECT_EQ(loggedIn, web::kLoggedIn);
    EXPECT_TRUE(std::filesystem::is_regular_file(each.store));
  }
}

// Sets or clears the flag by which not even root may change a file; false where the file system has none.
bool MakeImmutable(const std::string& path, bool isImmutable) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  int flags = 0;
  const bool isSet = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                      ioctl(file, FS_IOC_SETFLAGS, &flags) == 0);
  if (file >= 0) close(file);
  return isSet;
}

// A server whose store cannot be opened, or only for reading, does not greet as one that can: it says why, and ends.
TEST(DataFolder, AStoreThatCannotBeOpenedStopsTheStartWithItsReason) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "root bypasses the permissions that keep a store closed, so the server runs as nobody";
  const struct {
    const char* what;
    bool isImmutable;  // Else unreadable.
    const char* said;  // After the store's path.
  } cases[] = {
      {"a store that its user may not read", false, ": Permission denied"},
      {"a store that nobody may change, which SQLite opens for reading only", true, ": Operation not permitted"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const TempDir root;
    chmod(root.Path().c_str(), 0755);
    const std::string data = root / "data";
    const std::string store = data + "/server.db";
    root.Write("data/server.db", "");
    for (const std::string& path : {data, store}) ASSERT_EQ(chown(path.c_str(), other->uid, other->gid), 0);
    if (each.isImmutable && !MakeImmutable(store, true)) {
      ADD_FAILURE() << "the file system keeps no file from being changed";
      continue;
    }
    if (!each.isImmutable) {
      ASSERT_EQ(chmod(store.c_str(), 0), 0);
    }
    const Ending refused = RunServerWith({"--data", data}, "", "", other);
    if (each.isImmutable) {
      EXPECT_TRUE(MakeImmutable(store, false));
    }
    EXPECT_FALSE(refused.hasStarted) << refused.output;
    EXPECT_TRUE(WIFEXITED(refused.status) && WEXITSTATUS(refused.status) == 1) << refused.status;
    EXPECT_NE(refused.output.find(store + each.said), std::string::npos) << refused.output;
  }
}

// A store of its own in `folder`, with one account, all of it given to `user` where one is named.
void MakeStoreWith(const std::string& folder, const std::string& account, const std::optional<OtherUser>& user = {}) {
  std::filesystem::create_directories(folder);
  chmod(folder.c_str(), 0700);
  Store(folder + "/server.db").AddAccount(account, "hash");
  if (!user) return;
  Assert(chown(folder.c_str(), user->uid, user->gid) == 0, "cannot give away " + folder);
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    Assert(chown(file.path().c_str(), user->uid, user->gid) == 0, "cannot give away " + file.path().string());
  }
}

// Whoever may rename what lies in a folder above the data folder could put his own in its place between its check and
// its opening: a folder above, once links are followed, must be root's or the server's user's and writable by no other,
// unless it is sticky. Each refusal names that folder, and nothing is made or written in it.
TEST(DataFolder, AFolderAboveThatAnotherUserOwnsOrMayWriteIsRefused) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can give a folder to another user";
  const auto giveAway = [&](const std::string& path) { return chown(path.c_str(), other->uid, other->gid) == 0; };
  struct Case {
    const char* what;
    std::function<bool(const TempDir& root)> prepare;  // Of root/above, in which the data folder root/above/data is.
    std::string named;                                 // Under root: the folder that is refused, or none.
  };
  const Case cases[] = {
      {"a folder above of another user", [&](const TempDir& root) { return giveAway(root / "above"); }, "above"},
      {"a folder above of another user, which the data folder is to be made in",
       [&](const TempDir& root) { return std::filesystem::remove(root / "above/data") && giveAway(root / "above"); },
       "above"},
      {"a folder two above of another user", [&](const TempDir& root) { return giveAway(root.Path()); }, ""},
      {"a folder above that others may write",
       [](const TempDir& root) { return chmod((root / "above").c_str(), 0777) == 0; }, "above"},
      {"a folder above that its group may write",
       [](const TempDir& root) { return chmod((root / "above").c_str(), 0770) == 0; }, "above"},
      {"a link to a folder of another user",
       [&](const TempDir& root) {
         std::filesystem::create_directories(root / "theirs/data");
         std::filesystem::remove_all(root / "above");
         std::filesystem::create_directory_symlink(root / "theirs", root / "above");
         return giveAway(root / "theirs");
       },
       "theirs"},
      {"a link of another user to a folder of the server's own user",
       [&](const TempDir& root) {
         std::filesystem::rename(root / "above", root / "owners");
         std::filesystem::create_directory_symlink(root / "owners", root / "above");
         return lchown((root / "above").c_str(), other->uid, other->gid) == 0;
       },
       "above"},
      {"a sticky folder that others may write, as /tmp is",
       [](const TempDir& root) { return chmod((root / "above").c_str(), 01777) == 0; }, "-"},
      {"a folder above of root's, which others may read",
       [](const TempDir& root) { return chmod((root / "above").c_str(), 0755) == 0; }, "-"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TempDir root;
    std::filesystem::create_directories(root / "above/data");
    ASSERT_TRUE(each.prepare(root));
    const std::string data = root / "above/data";
    if (each.named == "-") {
      EXPECT_NO_THROW(LocalServer({.dataDir = data, .passwordCost = secrets::HashCost::Minimal}));
      continue;
    }
    const std::string named = each.named.empty() ? root.Path() : root / each.named;
    try {
      const LocalServer server({.dataDir = data, .passwordCost = secrets::HashCost::Minimal});
      ADD_FAILURE() << "the server took it";
    } catch (const Error& error) {
      EXPECT_NE(std::string_view(error.what()).find(named + ":"), std::string_view::npos) << error.what();
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(named)) {
      EXPECT_TRUE(file.is_directory()) << file.path() << " was written";
    }
  }
}

// Another user swaps folders under the server's path while it starts, a few hundred times: under a folder of his own,
// the data folder with his own; and two links of his own in a sticky folder, one to the owner's folder and one to his.
// Every start is refused, naming his folder or his link, where the path goes through them; one through the owner's own
// link in that sticky folder runs on the owner's store every time. No start runs on his store, and the owner's store
// stays whole.
TEST(DataFolder, NoStartRunsOnAStoreThatAnotherUserSwapsIn) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can act as another user";
  constexpr int kStarts = 300;
  const struct {
    const char* what;
    const char* data;            // Under the root, for the server.
    const char* owners;          // Under the root: the folder of the owner's store, when nobody has swapped.
    const char* theirs;          // Under the root: the other user's store's folder.
    const char* swapped[2];      // What the other user exchanges, again and again.
    const char* refused;         // The folder or link that every refusal names; none where every start runs.
    const char* storeInSwapped;  // Where a store is, in what the other user exchanges.
  } cases[] = {
      {"a data folder under a folder of the other user's",
       "theirs/data",
       "theirs/data",
       "theirs/own",
       {"theirs/data", "theirs/own"},
       "theirs",
       ""},
      {"a link of the other user's in a sticky folder",
       "sticky/link/data",
       "owners/data",
       "theirs/data",
       {"sticky/link", "sticky/spare"},
       "sticky/link",
       "/data"},
      {"a link of the owner's beside those that the other user swaps in the sticky folder",
       "sticky/mine/data",
       "owners/data",
       "theirs/data",
       {"sticky/link", "sticky/spare"},
       nullptr,
       "/data"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const TempDir root;
    chmod(root.Path().c_str(), 0755);
    const std::string owners = root / each.owners, theirs = root / each.theirs;
    MakeStoreWith(owners, "owner");
    MakeStoreWith(theirs, "intruder", other);
    std::filesystem::create_directories(root / "sticky");
    chmod((root / "sticky").c_str(), 01777);
    std::filesystem::create_directory_symlink(root / "owners", root / "sticky/link");
    std::filesystem::create_directory_symlink(root / "theirs", root / "sticky/spare");
    std::filesystem::create_directory_symlink(root / "owners", root / "sticky/mine");
    for (const char* link : {"sticky/link", "sticky/spare"}) {
      ASSERT_EQ(lchown((root / link).c_str(), other->uid, other->gid), 0);
    }
    ASSERT_EQ(chown((root / "theirs").c_str(), other->uid, other->gid), 0);

    const Signs begun;
    const std::string one = root / each.swapped[0], two = root / each.swapped[1];
    std::optional<AsOtherUser> swapper;
    const pid_t test = getpid();
    swapper.emplace(*other, [&] {
      // It goes with the test, however the test ends.
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != test) return 3;
      for (long count = 0; count < 20'000'000; ++count) {
        if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, two.c_str(), RENAME_EXCHANGE) != 0) return 1;
        if (count == 0) begun.Give();
      }
      return 0;
    });
    ASSERT_TRUE(begun.Await(1, std::chrono::minutes(1))) << "the other user could not swap them";

    int ranOnOwners = 0, refused = 0;
    for (int start = 0; start < kStarts; ++start) {
      try {
        LocalServer server({.dataDir = root / each.data, .passwordCost = secrets::HashCost::Minimal});
        EXPECT_NO_THROW(server.IssueLoginKey("owner")) << "a start ran on the other user's store";
        ++ranOnOwners;
      } catch (const Error& error) {
        EXPECT_TRUE(each.refused &&
                    std::string_view(error.what()).find(root / each.refused + ":") != std::string_view::npos)
            << error.what();
        ++refused;
      }
    }
    EXPECT_EQ(each.refused ? refused : ranOnOwners, kStarts) << ranOnOwners << " ran, " << refused << " refused";
    swapper.reset();

    // Wherever the swaps left them, the owner's store is the one of root's, and holds what it held.
    std::string ownersNow, theirsNow;
    for (const char* name : each.swapped) {
      const std::string folder = std::filesystem::canonical(root / name).string() + each.storeInSwapped;
      struct stat status {};
      ASSERT_EQ(stat(folder.c_str(), &status), 0);
      (status.st_uid == 0 ? ownersNow : theirsNow) = folder;
    }
    ASSERT_FALSE(ownersNow.empty());
    Store store(ownersNow + "/server.db");
    EXPECT_FALSE(store.Fault()) << store.Fault()->what();
    EXPECT_TRUE(store.FindAccount("owner"));
    EXPECT_FALSE(store.FindAccount("intruder"));
    for (const auto& file : std::filesystem::directory_iterator(theirsNow)) {
      struct stat status {};
      ASSERT_EQ(lstat(file.path().c_str(), &status), 0);
      EXPECT_EQ(status.st_uid, other->uid) << file.path() << " was written by the server";
    }
  }
}

}  // namespace
}  // namespace tormelix::server
