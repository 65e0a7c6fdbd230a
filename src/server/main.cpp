// tormelix-server: the local servers as a program of their own.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "server/folder_lock.h"
#include "server/local_server.h"
#include "server/store/database.h"

namespace {

// The user's own, beside the game's writable folder: $XDG_DATA_HOME/tormelix-server, or
// ~/.local/share/tormelix-server. Empty where there is no home to put it in.
std::string defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/tormelix-server";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/.local/share/tormelix-server" : "";
}

// Where the server kept its accounts and saves, in the current folder, when it was started without --data.
constexpr const char* kEarlierDataDir = "tormelix-server-data";

bool hasStore(const std::string& dataDir) {
  struct stat status {};
  return lstat((dataDir + "/server.db").c_str(), &status) == 0 || errno != ENOENT;
}

// A player who started the server here before finds his accounts and saves in the default folder: where that has no
// store yet and the earlier folder has one, the store is copied over, under another name first so that a copy cut
// short is never taken for it. The earlier folder must pass every check of a data folder, and is left as it was; where
// it does not, or it is in use, the server does not start empty but says why.
void takeEarlierStore(const std::string& dataDir) {
  using namespace tormelix;
  const std::string earlier = std::filesystem::absolute(kEarlierDataDir);
  if (hasStore(dataDir) || !hasStore(earlier)) return;
  try {
    const server::FolderLock earlierLock(earlier);
    const server::FolderLock lock(dataDir, server::DataFolder::IfMissing::Make);
    const int folder = lock.Folder().Descriptor();
    const std::string copy = lock.Folder().Path() + "/server.db.copy";
    Assert(unlinkat(folder, "server.db.copy", 0) == 0 || errno == ENOENT,
           fmt::format("cannot remove {}: {}", copy, std::strerror(errno)));
    server::Database(earlierLock.Folder().Reach("server.db"))
        .Run("VACUUM INTO ?", {std::string_view(lock.Folder().Reach("server.db.copy"))});
    Assert(renameat(folder, "server.db.copy", folder, "server.db") == 0,
           fmt::format("cannot rename {}: {}", copy, std::strerror(errno)));
  } catch (const Error& error) {
    Fail(
        fmt::format("{}\nThe accounts and saves of the server started here before are in {}: they were not taken "
                    "into {}, and the server does not start without them",
                    error.what(), earlier, dataDir));
  }
  fmt::print("The accounts and saves of {} are now in {}; {} is left as it was.\n", earlier, dataDir, earlier);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tormelix::server;

  Options options{.dataDir = defaultDataDir(), .webPort = 8640, .gamePort = 8641};
  CLI::App app("The game, account, operation and patch servers of Tormelix, on loopback.", "tormelix-server");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("tormelix-server: {} (see --help)\n", error.what());
  });
  app.option_defaults()->always_capture_default();
  // An empty path, as `--data "$DIR"` gives where DIR is unset, would keep every account and save in memory only.
  app.add_option("--data", options.dataDir, "The folder of accounts and saves")
      ->check(CLI::Validator(
          [](const std::string& path) {
            return path.empty() ? std::string("an empty path names no folder: name the folder of accounts and saves")
                                : std::string();
          },
          ""));
  app.add_option("--patches", options.patchDir, "The folder to serve under /patch")->check(CLI::ExistingDirectory);
  app.add_option("--port", options.webPort, "The HTTP port; 0 picks a free one")->check(CLI::Range(0, 65535));
  app.add_option("--game-port", options.gamePort, "The game's UDP port; 0 picks a free one")
      ->check(CLI::Range(0, 65535));
  app.add_flag("--development", options.grantsGmRight, "Grant every account the GM right, for the developer's tools");
  app.add_flag("--guide", options.guidesNewPlayers,
               "Lead each new account through the forced guide, as the game's own server does");
  app.add_flag("--trust-phone-platforms", options.trustsPhonePlatforms,
               "Let in the logins of phone platforms unchecked, which this server cannot verify");
  // In seconds, to the millisecond; at most a day. A range alone would let NaN through, which no bound compares with.
  const CLI::Validator secondsOfADay(
      [](const std::string& input) {
        double value = 0;
        const bool isSeconds =
            CLI::detail::lexical_cast(input, value) && std::isfinite(value) && value >= 0.001 && value <= 86400.0;
        return isSeconds ? std::string() : fmt::format("{} is no number of seconds from 0.001 to 86400", input);
      },
      "SECONDS in [0.001 - 86400]");
  const auto addSeconds = [&](const std::string& name, std::chrono::milliseconds& time, const std::string& what) {
    app.add_option_function<double>(
           name,
           [&time](double seconds) {
             time = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
           },
           what)
        ->check(secondsOfADay)
        ->default_str(fmt::format("{}", std::chrono::duration<double>(time).count()));
  };
  addSeconds("--newcomer-patience", options.newcomerPatience,
             "Seconds that a game peer has to log in once connected, before it is let go");
  addSeconds("--kick-patience", options.kickedPeerPatience,
             "Seconds that a game peer whose session another took has to take the message that says so");
  addSeconds("--request-deadline", options.requestDeadline, "Seconds that an HTTP request has to arrive whole");
  addSeconds("--reply-deadline", options.replyDeadline,
             "Seconds that an HTTP reply has to go whole, with a second more for each 64 KB that its reader takes");
  CLI11_PARSE(app, argc, argv);
  if (options.dataDir.empty()) {
    fmt::print(stderr, "tormelix-server: HOME is not set: name a folder with --data\n");
    return 1;
  }

  // Each connection of the web port holds a file: the server may have as many as the system lets it.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  // Blocked before the servers' threads start, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // A server whose data folder is no longer its own stops itself: the wait below ends, and the program with why.
  std::mutex stopping;
  std::string stoppedFor;
  options.stop = [&](std::string_view why) {
    const std::scoped_lock lock(stopping);
    stoppedFor = why;
    kill(getpid(), SIGTERM);
  };

  try {
    if (app.count("--data") == 0) takeEarlierStore(options.dataDir);
    const LocalServer server(options);
    fmt::print("Game port {}. To play: tormelix --server {}\n", server.GamePort(), server.Url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    if (const std::scoped_lock lock(stopping); !stoppedFor.empty()) {
      fmt::print(stderr, "tormelix-server: stopped: {}\n", stoppedFor);
      return 1;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "tormelix-server: {}\n", error.what());
    return 1;
  }
}
