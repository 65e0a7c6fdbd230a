// What tormelix-server refuses to start with: a value of an option that means nothing, and a store that it cannot
// open. Either would have it greet its players and then fail or forget them.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "server/local_server.h"
#include "server/server_program.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

bool EndedWithFailure(const Ending& ending) {
  return !ending.hasStarted && WIFEXITED(ending.status) && WEXITSTATUS(ending.status) != 0;
}

// NaN compares false with both ends of a range, and an empty --data, as `--data "$DIR"` gives where DIR is unset,
// would keep every account in memory until the server stops. Each is refused, naming its option.
TEST(ServerStart, AValueThatNamesNoTimeOrNoFolderStopsTheStartNamingItsOption) {
  const TempDir data;
  const struct {
    std::vector<std::string> options;
    const char* named;
  } cases[] = {
      {{"--data", data.Path(), "--newcomer-patience", "nan"}, "--newcomer-patience"},
      {{"--data", data.Path(), "--kick-patience", "-nan"}, "--kick-patience"},
      {{"--data", data.Path(), "--request-deadline", "NaN"}, "--request-deadline"},
      {{"--data", data.Path(), "--reply-deadline", "inf"}, "--reply-deadline"},
      {{"--data", data.Path(), "--reply-deadline", "0.0009"}, "--reply-deadline"},
      {{"--data", data.Path(), "--kick-patience", "86400.5"}, "--kick-patience"},
      {{"--data", ""}, "--data"},
  };
  for (const auto& [options, named] : cases) {
    const Ending refused = RunServerWith(options);
    EXPECT_TRUE(EndedWithFailure(refused)) << named << ": " << refused.output;
    EXPECT_THAT(refused.output, StartsWith(fmt::format("tormelix-server: {}: ", named)));
  }
  EXPECT_TRUE(
      RunServerWith({"--data", data.Path(), "--newcomer-patience", "0.001", "--reply-deadline", "86400"}).hasStarted);
}

// A tmpfs of a megabyte mounted at `path` until this object goes: a disk that can be filled to its last block.
class SmallDisk {
 public:
  explicit SmallDisk(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    isMounted_ = mount("tormelix-test", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
  }
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk() {
    if (isMounted_) umount2(path_.c_str(), MNT_DETACH);
  }

  bool IsMounted() const { return isMounted_; }

  void Fill() const {
    const int file = open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(4096, 'f');
    while (file >= 0 && write(file, block.data(), block.size()) > 0) {
    }
    if (file >= 0) close(file);
  }
  void MakeRoom() const { std::filesystem::remove(filler()); }

 private:
  std::string filler() const { return path_ + "/filler"; }

  std::string path_;
  bool isMounted_ = false;
};

// A store opened on a full disk would fail every request of the run, after the room came back too: the start stops
// and says why. Once there is room, the store serves what it kept; a write that finds the disk full during a run is
// answered as a fault, and the next one, once there is room again, succeeds.
TEST(ServerStart, AFullDiskStopsTheStartAndAStoreServesOnceThereIsRoom) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a disk small enough to fill";
  const TempDir root;
  const SmallDisk disk(root / "disk");
  ASSERT_TRUE(disk.IsMounted()) << std::strerror(errno);
  const std::string data = root / "disk/data";

  // Closed as a server that is stopped closes it, with no journal left to grow into.
  LocalServer({.dataDir = data, .passwordCost = secrets::HashCost::Minimal}).CreateAccount("captain", "secret1");

  disk.Fill();
  const Ending full = RunServerWith({"--data", data});
  EXPECT_TRUE(EndedWithFailure(full)) << full.output;
  EXPECT_THAT(full.output, AllOf(StartsWith("tormelix-server: the store cannot be opened: "),
                                 HasSubstr(data + "/server.db"), HasSubstr("No space left on device")));

  disk.MakeRoom();
  std::string loggedIn, onFullDisk, withRoom;
  const Ending served = RunServerWith({"--data", data}, "", "", std::nullopt, [&](int port) {
    loggedIn = StatusOf(AskAccounts(port, LoginOf("captain", "secret1")));
    disk.Fill();
    const Value refused = AskAccounts(port, RegistrationOf("navigator", "secret1"));
    onFullDisk = fmt::format("{} {}", StatusOf(refused), refused.Find("m") ? refused.Find("m")->AsString() : "");
    disk.MakeRoom();
    withRoom = StatusOf(AskAccounts(port, RegistrationOf("navigator", "secret1")));
  });
  EXPECT_TRUE(served.hasStarted) << served.output;
  EXPECT_EQ(loggedIn, web::kLoggedIn);
  EXPECT_EQ(onFullDisk, fmt::format("{} 服务器的磁盘已满，这次的进度没能保存", web::kStorageFailed));
  EXPECT_EQ(withRoom, web::kRegistered);
}

}  // namespace
}  // namespace tormelix::server
