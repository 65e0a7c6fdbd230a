// tormelix-trial: how long a player of this OS user waits at the real server while it is pressed, most of it by
// another user's processes, which only root can run. Each figure is of several tries: the quickest, the middle one
// and the slowest, in milliseconds. The tests ask whether each wait is behind the press; this says how long it was.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/link_clients.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"
#include "trial.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Times `tries` runs of `act`, which says whether it got what a player asks.
void measure(std::string_view what, int tries, const std::function<bool(int)>& act) {
  std::vector<double> took;
  int refused = 0;
  for (int each = 0; each < tries; ++each) {
    const auto started = steady_clock::now();
    refused += act(each) ? 0 : 1;
    took.push_back(std::chrono::duration<double, std::milli>(steady_clock::now() - started).count());
  }
  PrintFigure(what, std::move(took), refused, tries, "refused");
}

bool logsIn(int port, const std::string& name) {
  return StatusOf(AskAccounts(port, LoginOf(name, "secret1"))) == web::kLoggedIn;
}

void beside64Guessers(const OtherUser& other) {
  const TempDir data;
  const ServerProgram program(data.Path());
  for (const char* name : {"captain", "bystander"}) AskAccounts(program.WebPort(), RegistrationOf(name, "secret1"));
  Stranger guessers(other, 64, 3, [&](int thread, int round) {
    const std::string from = fmt::format("127.{}.{}.{}", 10 + thread, round / 250, 1 + round % 250);
    AskAccounts(program.WebPort(), LoginOf("captain", "guess1"), from.c_str());
    return false;
  });
  guessers.Counted();
  measure("a login beside 64 guessers of another user", 8,
          [&](int each) { return logsIn(program.WebPort(), each % 2 ? "captain" : "bystander"); });
}

void besideTricklers() {
  const TempDir data;
  const ServerProgram program(data.Path());
  const Tricklers tricklers(program.WebPort(), 40);
  measure("a registration beside 40 tricklers", 5, [&](int each) {
    return StatusOf(AskAccounts(program.WebPort(), RegistrationOf(fmt::format("pilot{}", each), "secret1"))) ==
           web::kRegistered;
  });
}

void besideAnotherUsersCrowd(const OtherUser& other) {
  constexpr int kLogins = 12;
  const TempDir data;
  const std::vector<std::string> keys = KeysOfNewAccounts(data, kLogins);
  const ServerProgram program(data.Path());
  const AsOtherUser crowd(other, [&] {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([&] { RedialForever(program.GamePort(), 9, 8, 2min); });
    }
    return 0;
  });
  std::this_thread::sleep_for(1s);
  measure("an owner's game login beside another user's crowd", kLogins, [&](int each) {
    return LoginOnce(program.GamePort(), GameLoginOf(std::to_string(each + 1), keys.at(each)), 20s) ==
           KX_NETWORK_CODE::SUCCESS;
  });
}

void besideSlowReaders() {
  const TempDir data, patches;
  patches.Write("common/res.zip", std::string(4 << 20, 'p'));
  const ServerProgram program(data.Path(), {"--patches", patches.Path()});
  AskAccounts(program.WebPort(), RegistrationOf("captain", "secret1"));
  const std::vector<int> readers = OpenIdleReaders(program.WebPort(), "/patch/common/res.zip", 20);
  std::this_thread::sleep_for(200ms);
  measure("a login beside 20 readers that take nothing", 9, [&](int) { return logsIn(program.WebPort(), "captain"); });
  for (const int socket : readers) close(socket);
}

// Six downloads of a patch at 1 MB/s, while another user's readers ask for it `rate` times a second and take none of
// it: how many came whole.
void besideReadersThatTakeNothing(const OtherUser& other, int rate) {
  constexpr size_t kPatchSize = 4 << 20;
  const TempDir data, patches;
  patches.Write("common/res.zip", std::string(kPatchSize, 'p'));
  const ServerProgram program(data.Path(), {"--patches", patches.Path()});
  const std::string request = "GET /patch/common/res.zip HTTP/1.1\r\nHost: here\r\n\r\n";
  const auto ask = [&] {
    const int socket = Dial(program.WebPort());
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    return socket;
  };
  const AsOtherUser readers(other, [&] {
    std::vector<int> sockets;
    const auto started = steady_clock::now();
    for (int each = 0; each < rate * 8; ++each) {
      sockets.push_back(ask());
      std::this_thread::sleep_until(started + each * 1000ms / rate);
    }
    pause();
    return 0;
  });
  std::this_thread::sleep_for(500ms);
  std::vector<size_t> received(6);
  {
    std::vector<std::jthread> downloads;
    for (size_t& bytes : received) {
      downloads.emplace_back([&] {
        const int socket = ask();
        const auto started = steady_clock::now();
        for (char chunk[16 << 10]; steady_clock::now() - started < 60s;) {
          const ssize_t count = recv(socket, chunk, sizeof chunk, 0);
          if (count <= 0) break;
          bytes += static_cast<size_t>(count);
          std::this_thread::sleep_until(started + bytes * 1us);
        }
        close(socket);
      });
    }
  }
  fmt::print("downloads at 1 MB/s beside {} readers a second that take nothing: {} of {} came whole\n", rate,
             std::ranges::count_if(received, [](size_t bytes) { return bytes > kPatchSize; }), received.size());
}

// Logins while another user's processes dial the web port as fast as they can and hang up at once; with how fast
// they dialled, and the most files that the server held meanwhile.
void besideAFloodOfDials(const OtherUser& other) {
  constexpr int kProcesses = 12;
  constexpr auto kFlood = 8s;
  const TempDir data;
  const ServerProgram program(data.Path());
  AskAccounts(program.WebPort(), RegistrationOf("captain", "secret1"));
  std::array<int, 2> counts{};
  Assert(pipe(counts.data()) == 0, "no pipe");
  std::vector<std::unique_ptr<AsOtherUser>> floods;
  for (int each = 0; each < kProcesses; ++each) {
    floods.push_back(std::make_unique<AsOtherUser>(other, [&] {
      const uint64_t dials = DialAndHangUp(program.WebPort(), kFlood);
      write(counts[1], &dials, sizeof dials);
      return 0;
    }));
  }
  size_t mostHeld = 0;
  std::jthread sampler([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      mostHeld = std::max(mostHeld, program.OpenFiles());
      std::this_thread::sleep_for(20ms);
    }
  });
  std::this_thread::sleep_for(1s);
  measure("a login beside another user's flood of dials", 9, [&](int) { return logsIn(program.WebPort(), "captain"); });
  uint64_t dials = 0;
  for (const auto& flood : floods) {
    flood->Wait();
    uint64_t some = 0;
    read(counts[0], &some, sizeof some);
    dials += some;
  }
  sampler.request_stop();
  sampler.join();
  for (const int end : counts) close(end);
  fmt::print("  of {:.0f} dials a second, the server holding at most {} files\n",
             static_cast<double>(dials) / std::chrono::duration<double>(kFlood).count(), mostHeld);
}

}  // namespace

void PrintFigure(std::string_view what, std::vector<double> took, int failed, int tries, std::string_view failure) {
  std::ranges::sort(took);
  const auto at = [&](size_t index) { return took.empty() ? std::string("-") : fmt::format("{:.0f}", took[index]); };
  fmt::print("{:<68} {:>8} {:>8} {:>8}   {} of {} {}\n", what, at(0), at(took.size() / 2), at(took.size() - 1), failed,
             tries, failure);
  std::fflush(stdout);
}

}  // namespace tormelix::server

int main() {
  using namespace tormelix::server;
  fmt::print("{:<68} {:>8} {:>8} {:>8}   (ms)\n", "", "quickest", "middle", "slowest");
  const std::optional<tormelix::OtherUser> other = tormelix::FindOtherUser();
  if (other) beside64Guessers(*other);
  besideTricklers();
  if (other) besideAnotherUsersCrowd(*other);
  besideSlowReaders();
  if (other) {
    besideAFloodOfDials(*other);
    for (const int rate : {64, 128}) besideReadersThatTakeNothing(*other, rate);
    LinkTrials(*other);
  }
  if (!other) fmt::print("Run as root for the trials of another user's processes.\n");
}
