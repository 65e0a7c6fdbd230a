// tormelix-web-trial: presses the web port of a tormelix-server beside this program as another OS user would, and
// prints what this user's players got meanwhile. Runs as root, the press as `nobody`, on loopback only, for seconds.
//   tormelix-web-trial readers RATE   readers that take nothing, RATE a second, beside 6 downloads at 1 MB/s
//   tormelix-web-trial dials [PROCESSES]   a flood of dials that hang up at once, beside 9 logins
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "server/account_requests.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kPatchSize = 4 << 20;
constexpr size_t kDownloads = 6;
constexpr double kReadRate = 1 << 20;  // Bytes a second.
constexpr auto kPressTime = 8s;

double secondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double>(steady_clock::now() - start).count();
}

int dial(int port, bool isBlocking) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | (isBlocking ? 0 : SOCK_NONBLOCK), 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
    close(socket);
    return -1;
  }
  return socket;
}

int askForPatch(int port) {
  const int socket = dial(port, true);
  const std::string_view request = "GET /patch/common/res.zip HTTP/1.1\r\nHost: here\r\n\r\n";
  if (socket >= 0) send(socket, request.data(), request.size(), MSG_NOSIGNAL);
  return socket;
}

// Reads the patch at `kReadRate`; answers how many bytes came and when the last did.
std::pair<size_t, double> download(int port) {
  const int socket = askForPatch(port);
  size_t received = 0;
  const auto started = steady_clock::now();
  for (char chunk[16 << 10]; secondsSince(started) < 60;) {
    const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
    if (count <= 0) break;
    received += static_cast<size_t>(count);
    const auto due = started + std::chrono::duration_cast<steady_clock::duration>(
                                   std::chrono::duration<double>(static_cast<double>(received) / kReadRate));
    std::this_thread::sleep_until(due);
  }
  close(socket);
  return {received, secondsSince(started)};
}

int trialOfReaders(const OtherUser& other, int rate) {
  const TempDir data, patches;
  patches.Write("common/res.zip", std::string(kPatchSize, 'p'));
  const ServerProgram server(data.Path(), {"--patches", patches.Path()});
  const AsOtherUser readers(other, [&] {
    std::vector<int> sockets;
    const auto started = steady_clock::now();
    for (int each = 0; secondsSince(started) < std::chrono::duration<double>(kPressTime).count(); ++each) {
      sockets.push_back(askForPatch(server.WebPort()));
      std::this_thread::sleep_until(started + each * 1000ms / rate);
    }
    pause();
    return 0;
  });
  std::this_thread::sleep_for(500ms);
  std::vector<std::pair<size_t, double>> got(kDownloads);
  {
    std::vector<std::jthread> downloads;
    for (auto& each : got) downloads.emplace_back([&] { each = download(server.WebPort()); });
  }
  const auto whole = std::ranges::count_if(got, [](const auto& each) { return each.first > kPatchSize; });
  fmt::print("readers that take nothing, {} a second: {} of {} downloads of {} MB at 1 MB/s came whole\n", rate, whole,
             kDownloads, kPatchSize >> 20);
  for (const auto& [bytes, seconds] : got) fmt::print("  {} bytes in {:.2f} s\n", bytes, seconds);
  return 0;
}

// Dials as fast as it can and hangs up at once, until the time is up; answers how many dials it made. On loopback a
// dial is mostly connected before it returns, so the server has a connection to take for each.
uint64_t flood(int port, std::chrono::seconds limit) {
  uint64_t dials = 0;
  for (const auto started = steady_clock::now(); steady_clock::now() - started < limit; ++dials) {
    const int socket = dial(port, false);
    if (socket >= 0) close(socket);
  }
  return dials;
}

// The registered account's login: its time to answer, and whether it was let in.
std::pair<double, bool> logIn(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(30);
  client.set_read_timeout(30);
  const auto started = steady_clock::now();
  const httplib::Result answer = client.Get(LoginPath("captain", "secret1"));
  const bool isIn = answer && answer->status == 200 && answer->body.find(web::kLoggedIn) != std::string::npos;
  return {secondsSince(started), isIn};
}

size_t descriptorsOf(pid_t process) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(fmt::format("/proc/{}/fd", process), error);
  return error ? 0 : static_cast<size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

int trialOfDials(const OtherUser& other, int processes) {
  const TempDir data;
  const ServerProgram server(data.Path());
  httplib::Client(fmt::format("http://127.0.0.1:{}", server.WebPort())).Get(RegistrationPath("captain", "secret1"));

  int counts[2];
  if (pipe(counts) != 0) return 1;
  std::vector<std::unique_ptr<AsOtherUser>> floods;
  for (int each = 0; each < processes; ++each) {
    floods.push_back(std::make_unique<AsOtherUser>(other, [&] {
      const uint64_t dials = flood(server.WebPort(), kPressTime);
      write(counts[1], &dials, sizeof dials);
      return 0;
    }));
  }
  std::atomic<bool> isDone = false;
  size_t mostHeld = 0;
  std::jthread sampler([&] {
    while (!isDone) {
      mostHeld = std::max(mostHeld, descriptorsOf(server.Pid()));
      std::this_thread::sleep_for(20ms);
    }
  });
  std::this_thread::sleep_for(1s);
  std::vector<std::pair<double, bool>> logins;
  for (int each = 0; each < 9; ++each) {
    logins.push_back(logIn(server.WebPort()));
    std::this_thread::sleep_for(300ms);
  }
  uint64_t dials = 0;
  for (const auto& each : floods) {
    each->Wait();
    uint64_t some = 0;
    read(counts[0], &some, sizeof some);
    dials += some;
  }
  isDone = true;
  const auto prompt = std::ranges::count_if(logins, [](const auto& each) { return each.second && each.first < 2; });
  fmt::print("{:.0f} dials a second from {} processes of another user, the server's descriptors at most {}\n",
             static_cast<double>(dials) / std::chrono::duration<double>(kPressTime).count(), processes, mostHeld);
  fmt::print("{} of {} logins let in within 2 s\n", prompt, logins.size());
  for (const auto& [seconds, isIn] : logins) fmt::print("  {:.2f} s {}\n", seconds, isIn ? "in" : "refused");
  return 0;
}

}  // namespace
}  // namespace tormelix

int main(int argc, char** argv) {
  using namespace tormelix;
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) {
    fmt::print(stderr, "tormelix-web-trial: only root can press the server as another user\n");
    return 2;
  }
  const std::string_view trial = argc > 1 ? argv[1] : "";
  const int figure = argc > 2 ? std::atoi(argv[2]) : 0;
  if (trial == "readers" && figure > 0) return trialOfReaders(*other, figure);
  if (trial == "dials") return trialOfDials(*other, figure > 0 ? figure : 4);
  fmt::print(stderr, "usage: tormelix-web-trial readers RATE | dials [PROCESSES]\n");
  return 2;
}
