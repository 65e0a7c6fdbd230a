// tormelix-trial: how long a player of this OS user waits at the real server while it is pressed, most of it by
// another user's processes, which only root can run. Each figure is of several tries: the quickest, the middle one
// and the slowest, in milliseconds. The tests ask whether each wait is behind the press; this says how long it was.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/link_clients.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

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
  std::ranges::sort(took);
  fmt::print("{:<52} {:>8.0f} {:>8.0f} {:>8.0f}   {} of {} refused\n", what, took.front(), took[took.size() / 2],
             took.back(), refused, tries);
  std::fflush(stdout);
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

}  // namespace
}  // namespace tormelix::server

int main() {
  using namespace tormelix::server;
  fmt::print("{:<52} {:>8} {:>8} {:>8}   (ms)\n", "", "quickest", "middle", "slowest");
  const std::optional<tormelix::OtherUser> other = tormelix::FindOtherUser();
  if (other) beside64Guessers(*other);
  besideTricklers();
  if (other) besideAnotherUsersCrowd(*other);
  besideSlowReaders();
  if (!other) fmt::print("Run as root for the trials of another user's processes.\n");
}
