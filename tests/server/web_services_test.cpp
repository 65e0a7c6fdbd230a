#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <chrono>
#include <deque>
#include <fstream>
#include <thread>

#include <poll.h>

#include "base/json.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "server/settable_clock.h"
#include "server/store/database.h"
#include "server/web/account_service.h"
#include "server/web/operation_service.h"
#include "server/web/web_server.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

TEST(AccountService, RegistersAndLogsInOnlySignedAndMatchingRequests) {
  const Options options{.passwordCost = secrets::HashCost::Minimal};
  const TempDir data;
  const std::string path = data / "server.db";
  Store store(path);
  const struct {
    const char *action, *name, *password;
    bool isSigned;
    const char* status;
  } steps[] = {
      {"1", "captain", "secret1", false, "1001"},  {"1", "cap", "secret1", true, "1004"},
      {"1", "x' OR 1=1", "secret1", true, "1005"}, {"2", "captain", "", false, "2000"},
      {"1", "captain", "secret1", true, "1000"},   {"1", "CAPTAIN", "secret2", true, "1006"},
      {"2", "captain", "", false, "2002"},         {"4", "captain", "secret1", false, "4001"},
      {"4", "captain", "secret2", true, "4004"},   {"4", "' OR ''='", "secret1", true, "4004"},
      {"4", "captain", "secret1", true, "4000"},
  };
  std::mutex mutex;
  AccountService service(store, mutex, options);
  std::vector<std::string> keys;
  for (const auto& step : steps) {
    UrlParamMap params{{"ac", step.action}, {"uname", step.name}, {"upwd", step.password}, {"gid", "25"}};
    const auto sign = params["ac"] == "1" ? web::SignRegistration : web::SignLogin;
    params["sign"] = sign(params, step.isSigned ? options.keys : web::SigningKeys{.account = "guessed"});
    const Value answer = service.Serve(params, "127.0.0.1");
    EXPECT_EQ(answer.Find("s")->AsString(), step.status) << step.name;
    if (const Value* key = answer.Find("d")->Find("key")) keys.push_back(key->AsString());
  }
  EXPECT_TRUE(store.FindAccount("captain")->passwordHash.starts_with("$argon2"));
  // The registration and the login each proved the account to the game server.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  for (const std::string& key : keys) EXPECT_TRUE(store.IsLoginKey(1, key, options.clock.Seconds()));
  EXPECT_FALSE(store.IsLoginKey(2, keys[0], options.clock.Seconds()));
  // Whoever reads the store learns no key that would let him in.
  for (const char* suffix : {"", "-wal"}) {
    const std::string stored = ReadFile(path + suffix).value_or("");
    for (const std::string& key : keys) EXPECT_EQ(stored.find(key), std::string::npos) << suffix;
  }
}

// A request that fails inside the server, here on a store written by another version, is answered 500 and logged
// with its cause, but not with the query, which may carry a password.
TEST(WebServer, AFailureInsideIsAnswered500AndLoggedWithItsCause) {
  const TempDir data;
  const std::string path = data / "server.db";
  Store(path).AddAccount("captain", "hash");
  Database(path).RunScript("ALTER TABLE accounts RENAME COLUMN password_hash TO secret");

  std::mutex logMutex;
  std::vector<std::string> logged;
  const Options options{.webPort = 0, .log = [&](std::string_view line) {
                          const std::scoped_lock lock(logMutex);
                          logged.emplace_back(line);
                        }};
  Store store(path);
  std::mutex mutex;
  const Listing listing;
  const WebServer server(store, listing, mutex, options);
  UrlParamMap login{{"ac", std::string(web::kLoginAction)}, {"uname", "captain"}, {"upwd", "secret1"}};
  login["sign"] = web::SignLogin(login, options.keys);
  httplib::Client client("127.0.0.1", server.Port());
  const httplib::Result answer =
      client.Get(std::string(web::kAccountPath), httplib::Params(login.begin(), login.end()), httplib::Headers{});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 500);

  const std::scoped_lock lock(logMutex);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_THAT(logged[0], testing::AllOf(testing::HasSubstr(std::string(web::kAccountPath)), testing::HasSubstr("500"),
                                        testing::HasSubstr(path), testing::HasSubstr("password_hash")));
  EXPECT_THAT(logged[0], testing::Not(testing::HasSubstr("secret1")));
}

// Only a request that has arrived whole reaches the server behind the gate.
TEST(WebServer, ARequestIsServedWhenItIsWholeAndRefusedWhenItIsOutOfBounds) {
  Store store("");
  std::mutex mutex;
  const Listing listing;
  const Options options;
  const WebServer server(store, listing, mutex, options);
  const std::string statistics = fmt::format("POST {} HTTP/1.1\r\nHost: here\r\n", web::kStatisticsPath);
  const std::string form = "sign=x&pad=" + std::string(20000, 'a');
  const auto withBody = [&](std::string_view headers) {
    return fmt::format("{}Content-Length: {}\r\n{}\r\n", statistics, form.size(), headers);
  };
  const struct {
    std::string head, body;
    const char* answer;
  } cases[] = {
      {"GET /patch/common/server.txt HTTP/1.1\r\nHost: here\r\n\r\n", "", "HTTP/1.1 200 OK"},
      {withBody("") + form, "", "HTTP/1.1 200 OK"},
      {withBody("Expect: 100-continue\r\n"), form, "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK"},
      {statistics + "X-Pad: " + std::string(20000, 'a') + "\r\n\r\n", "", "HTTP/1.1 431 "},
      {statistics + "Content-Length: 2000000\r\n\r\n", "", "HTTP/1.1 413 "},
      {statistics + "Content-Length: 12x\r\n\r\n", "", "HTTP/1.1 400 "},
      {statistics + "Transfer-Encoding: chunked\r\n\r\n", "", "HTTP/1.1 411 "},
  };
  for (const auto& [head, body, answer] : cases) {
    SCOPED_TRACE(head.substr(0, 80));
    const std::string reply = Exchange(server.Port(), head, body);
    EXPECT_THAT(reply, testing::StartsWith(answer));
    if (std::string_view(answer).ends_with("OK")) {
      EXPECT_THAT(reply, testing::HasSubstr(R"({"ret")"));
    }
  }
}

// Kilobytes.
[[maybe_unused]] int64_t peakMemoryOf(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
  }
  return -1;
}

// Whether the condition comes to hold, within patience far beyond what a busy machine takes.
bool comesToHold(const std::function<bool()>& condition) {
  for (const auto deadline = steady_clock::now() + 60s; steady_clock::now() < deadline;) {
    if (condition()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return condition();
}

struct Guessing {
  explicit Guessing(const AccountLimits& limits = {}) : guard(limits, [this] { return now; }) {}

  double now = 1000;
  AccountGuard guard;

  // Until so many requests wait for a hash.
  void AwaitInLine(size_t count) {
    ASSERT_TRUE(comesToHold([&] { return guard.Waiting() == count; })) << count << " in line";
  }

  // Nothing when the try was let through and failed, else how long it was told to wait.
  std::optional<double> Fail(const std::string& account, const std::string& address) {
    auto attempt = guard.TryLogin(account, address);
    if (const auto* wait = std::get_if<AccountGuard::Wait>(&attempt)) return wait->seconds;
    std::get<AccountGuard::Try>(attempt).Failed();
    return std::nullopt;
  }
  bool GetsIn(const std::string& account, const std::string& address, bool isKnown = false) {
    auto attempt = guard.TryLogin(account, address, isKnown);
    if (std::holds_alternative<AccountGuard::Wait>(attempt)) return false;
    std::get<AccountGuard::Try>(attempt).Succeeded();
    return true;
  }
};

TEST(AccountGuard, FailedLoginsMakeTheNextTryWaitLongerAndLongerButKeepNoOwnerOutFromElsewhere) {
  Guessing guessing;
  for (int each = 0; each < 5; ++each) EXPECT_EQ(guessing.Fail("captain", "A"), std::nullopt) << each;
  for (const double wait : {1, 2, 4, 8}) {
    EXPECT_EQ(guessing.Fail("captain", "A"), wait);
    guessing.now += wait - 0.5;
    EXPECT_EQ(guessing.Fail("captain", "A"), 0.5) << "not yet";
    guessing.now += 0.5;
    EXPECT_EQ(guessing.Fail("captain", "A"), std::nullopt);
  }
  // One address's guesses, held back already, do not hold back the account: its owner gets in from elsewhere, in
  // whatever letter case.
  EXPECT_TRUE(guessing.GetsIn("CAPTAIN", "B"));
  EXPECT_EQ(guessing.Fail("captain", "A"), 16);

  // Guesses from many addresses hold the account back for the addresses that have failed at it, and for no other.
  for (int each = 0; each < 10; ++each) EXPECT_EQ(guessing.Fail("admiral", fmt::format("X{}", each)), std::nullopt);
  EXPECT_EQ(guessing.Fail("admiral", "X0"), 1);
  EXPECT_EQ(guessing.Fail("admiral", "stranger"), std::nullopt);
  EXPECT_EQ(guessing.Fail("admiral", "stranger"), 2);
  EXPECT_TRUE(guessing.GetsIn("admiral", "elsewhere"));
  for (int each = 0; each < 4; ++each) guessing.Fail("admiral", "home");
  EXPECT_TRUE(guessing.GetsIn("admiral", "home", true)) << "an address that got into it waits for its own guesses only";

  // One address over many accounts: a family's few mistakes are free.
  for (int each = 0; each < 20; ++each) EXPECT_EQ(guessing.Fail(fmt::format("crew{}", each), "D"), std::nullopt);
  EXPECT_EQ(guessing.Fail("crew20", "D"), 1);

  // Failures are forgotten in time.
  guessing.now += 3600 + 60;
  EXPECT_EQ(guessing.Fail("captain", "A"), std::nullopt);
  EXPECT_EQ(guessing.Fail("crew20", "D"), std::nullopt);
}

// Guesses at names that have no account, from ever new addresses.
TEST(AccountGuard, KeepsBoundedFailuresAndTheLongestWaitsOfAFlood) {
  Guessing guessing({.maxParties = 64});
  for (double wait = 0; wait < 16; wait = guessing.Fail("", "guesser").value_or(0)) guessing.now += wait;
  for (int each = 0; each < 1000; ++each) {
    const std::string from = fmt::format("X{}", each);
    // Some of them wait too, if for less long.
    for (int failure = 0; failure < (each % 10 == 0 ? 21 : 1); ++failure) guessing.Fail("", from);
    guessing.Fail("captain", from);
    ASSERT_LE(guessing.guard.Entries(), 2 * 64 + 1) << each;
  }
  EXPECT_EQ(guessing.Fail("", "guesser"), 16);
  EXPECT_EQ(guessing.Fail("", "X990"), 1);
  guessing.now += 16;
  EXPECT_EQ(guessing.Fail("", "guesser"), std::nullopt);
}

// A request waits for a hash far longer than any test runs, unless it is told otherwise: so a request that returns
// before that was turned away, and did not wait its patience out.
constexpr double kHashPatience = 120;

TEST(AccountGuard, TriesUnderWayCountAsFailuresAndOnlyAFewHashesRunAtOnce) {
  Guessing guessing({.concurrentHashes = 4, .hashesPerParty = 3, .hashPatience = kHashPatience});
  AccountGuard& guard = guessing.guard;
  std::vector<AccountGuard::Try> underWay;
  for (int each = 0; each < 5; ++each) {
    underWay.push_back(std::get<AccountGuard::Try>(guard.TryLogin("captain", "A")));
  }
  EXPECT_EQ(guessing.Fail("captain", "A"), 1);
  for (AccountGuard::Try& each : underWay) each.Withdraw();
  EXPECT_EQ(guessing.Fail("captain", "A"), std::nullopt) << "a withdrawn try is no failure";

  std::deque<AccountGuard::Hashing> hashing;
  for (const char* address : {"A", "A", "A", "B"}) hashing.push_back(*guard.StartHashing(address));
  // A has three already, and is told so before any of them ends; told only once it had waited for a hash, it would
  // be told after one ended, or let in.
  std::mutex mutex;
  std::vector<std::string> order;
  const auto note = [&](std::string_view event) {
    const std::scoped_lock lock(mutex);
    order.emplace_back(event);
  };
  {
    std::atomic<bool> isAnswered = false;
    const std::jthread asking([&] {
      note(guard.StartHashing("A") ? "A hashes" : "A is refused");
      isAnswered = true;
    });
    comesToHold([&] { return isAnswered || guard.Waiting() > 0; });
    note("a hash of A ends");
    hashing.pop_front();
  }
  EXPECT_THAT(order, testing::ElementsAre("A is refused", "a hash of A ends"));
  hashing.push_back(*guard.StartHashing("A"));
  bool isHashing = false;
  {
    const std::jthread waiting([&] { isHashing = guard.StartHashing("C").has_value(); });
    guessing.AwaitInLine(1);
    hashing.pop_back();
  }
  EXPECT_TRUE(isHashing) << "C waits for a hash to be free";

  Guessing impatient({.concurrentHashes = 1, .hashPatience = 0.01});
  const std::optional<AccountGuard::Hashing> running = impatient.guard.StartHashing("A");
  EXPECT_FALSE(impatient.guard.StartHashing("C")) << "once its patience runs out";
}

TEST(AccountGuard, AnAddressWithoutFailuresWaitsForAHashAheadOfGuessers) {
  Guessing guessing({.concurrentHashes = 1, .waitingHashes = 1, .hashesPerParty = 4, .hashPatience = kHashPatience});
  AccountGuard& guard = guessing.guard;
  std::optional<AccountGuard::Hashing> running = guard.StartHashing("X");
  guessing.Fail("captain", "guesser");
  std::atomic<bool> guessers = true, players = false, isGuessDone = false;
  std::jthread guessing1([&] {
    guessers = guard.StartHashing("guesser").has_value();
    isGuessDone = true;
  });
  guessing.AwaitInLine(1);
  EXPECT_FALSE(guard.StartHashing("guesser")) << "the line is full, and it would be last";
  std::jthread playing([&] { players = guard.StartHashing("player").has_value(); });
  EXPECT_TRUE(comesToHold([&] { return isGuessDone.load(); })) << "put out of line while the hash still runs";
  EXPECT_FALSE(guessers) << "put out of line";
  running.reset();
  playing.join();
  EXPECT_TRUE(players);
}

// Any local process can guess from a fresh address each time: the guessed account's failures, or its many tries under
// way, put it behind too.
TEST(AccountGuard, AGuessFromAFreshAddressWaitsForAHashBehindPlayers) {
  for (const bool hasFailed : {true, false}) {
    Guessing guessing({.concurrentHashes = 1, .waitingHashes = 1, .hashesPerParty = 4, .hashPatience = kHashPatience});
    AccountGuard& guard = guessing.guard;
    std::optional<AccountGuard::Hashing> running = guard.StartHashing("X", "pilot");
    std::vector<AccountGuard::Try> underWay;
    if (hasFailed) guessing.Fail("captain", "used");
    if (!hasFailed) underWay.push_back(std::get<AccountGuard::Try>(guard.TryLogin("captain", "other")));
    std::atomic<bool> guessers = true, players = false, isGuessDone = false;
    std::jthread guessing1([&] {
      guessers = guard.StartHashing("fresh", "CAPTAIN").has_value();
      isGuessDone = true;
    });
    guessing.AwaitInLine(1);
    std::jthread playing([&] { players = guard.StartHashing("home", "bystander").has_value(); });
    EXPECT_TRUE(comesToHold([&] { return isGuessDone.load(); })) << "while the hash still runs " << hasFailed;
    EXPECT_FALSE(guessers) << "put out of line " << hasFailed;
    running.reset();
    playing.join();
    EXPECT_TRUE(players) << hasFailed;
  }
}

// Between requests with as few failures, the party with fewer hashes running or waiting goes first.
TEST(AccountGuard, APartyWithFewerHashesUnderWayIsFirstInLine) {
  Guessing guessing({.concurrentHashes = 1, .waitingHashes = 2, .hashesPerParty = 4, .hashPatience = kHashPatience});
  AccountGuard& guard = guessing.guard;
  std::optional<AccountGuard::Hashing> running = guard.StartHashing("crowd");
  std::mutex mutex;
  std::vector<std::string> order;
  const auto hash = [&](const std::string& party) {
    const std::optional<AccountGuard::Hashing> hashing = guard.StartHashing(party);
    const std::scoped_lock lock(mutex);
    order.push_back(hashing ? party : "refused");
  };
  std::jthread crowd(hash, "crowd");
  guessing.AwaitInLine(1);
  std::jthread player(hash, "player");
  guessing.AwaitInLine(2);
  running.reset();
  crowd.join();
  player.join();
  EXPECT_THAT(order, testing::ElementsAre("player", "crowd"));
}

TEST(AccountGuard, RegistrationsAreLimitedPerPartyAndTheWholeIsSharedAmongParties) {
  Guessing guessing;
  AccountGuard& guard = guessing.guard;
  for (int each = 0; each < 10; ++each) EXPECT_FALSE(guard.TryRegistration("home")) << each;
  guessing.now += 30;
  ASSERT_TRUE(guard.TryRegistration("home"));
  EXPECT_EQ(guard.TryRegistration("home")->seconds, 30);
  // One that was not made after all is given back.
  guard.WithdrawRegistration("home");
  EXPECT_FALSE(guard.TryRegistration("home"));
  for (int each = 0; each < 50; ++each) EXPECT_FALSE(guard.TryRegistration(fmt::format("X{}", each))) << each;
  // The whole is used up, by parties that have had their share of it, and by none of others.
  EXPECT_TRUE(guard.TryRegistration("X0"));
  EXPECT_FALSE(guard.TryRegistration("elsewhere"));
  EXPECT_TRUE(guard.TryRegistration("elsewhere"));
  guessing.now += 30;
  EXPECT_FALSE(guard.TryRegistration("home"));
}

// The backend says when to try again, in words for the player, and keeps the count in its own letter case.
TEST(AccountService, TooManyTriesAreAnsweredWithWhenToTryAgain) {
  const SettableClock steady;
  Options options{.passwordCost = secrets::HashCost::Minimal, .steadyClock = steady.Reading()};
  options.clock.now = [] { return 1600000000.0; };
  Store store("");
  std::mutex mutex;
  AccountService service(store, mutex, options);
  const auto serve = [&](UrlParamMap params, const char* from) {
    const auto sign = params["ac"] == web::kRegisterAction ? web::SignRegistration : web::SignLogin;
    params["sign"] = sign(params, options.keys);
    return service.Serve(params, from);
  };
  for (int each = 0; each < 10; ++each) {
    EXPECT_EQ(*serve(RegistrationOf(fmt::format("pilot{}", each), "secret1"), "home").Find("s"), web::kRegistered);
  }
  const Value refused = serve(RegistrationOf("pilot10", "secret1"), "home");
  EXPECT_EQ(*refused.Find("s"), web::kTryLater);
  EXPECT_EQ(refused.Find("m")->AsString(), "注册过于频繁，请1分钟后再试");
  for (int each = 0; each < 5; ++each) EXPECT_EQ(*serve(LoginOf("Pilot1", "wrong1"), "away").Find("s"), "4004");
  EXPECT_EQ(serve(LoginOf("pilot1", "wrong1"), "away").Find("m")->AsString(), "尝试次数过多，请1秒后再试");
  EXPECT_EQ(*serve(LoginOf("pilot1", "secret1"), "home").Find("s"), web::kLoggedIn);
}

// The guard counts its waits on a clock that never goes back, whatever the wall clock does.
TEST(AccountService, AWallClockSetBackMakesNoWaitLonger) {
  double wall = 1600000000;
  SettableClock steady;
  Options options{.passwordCost = secrets::HashCost::Minimal,
                  .accountLimits = {.firstDelay = 0.2, .registrationsPerParty = 1},
                  .steadyClock = steady.Reading()};
  options.clock.now = [&] { return wall; };
  Store store("");
  std::mutex mutex;
  AccountService service(store, mutex, options);
  const auto serve = [&](UrlParamMap params) {
    const auto sign = params["ac"] == web::kRegisterAction ? web::SignRegistration : web::SignLogin;
    params["sign"] = sign(params, options.keys);
    return service.Serve(params, "home");
  };
  ASSERT_EQ(*serve(RegistrationOf("pilot1", "secret1")).Find("s"), web::kRegistered);
  for (int each = 0; each < 5; ++each) ASSERT_EQ(*serve(LoginOf("pilot1", "wrong1")).Find("s"), "4004");
  for (const double jump : {-3600, -86400, 3600, -86400}) {
    wall += jump;
    const Value login = serve(LoginOf("pilot1", "wrong1"));
    EXPECT_EQ(login.Find("m")->AsString(), "尝试次数过多，请1秒后再试") << jump;
    const Value registration = serve(RegistrationOf("pilot2", "secret1"));
    EXPECT_EQ(registration.Find("m")->AsString(), "注册过于频繁，请1分钟后再试") << jump;
  }
  steady.Advance(0.2);
  EXPECT_EQ(*serve(LoginOf("pilot1", "secret1")).Find("s"), web::kLoggedIn);
}

// A fresh program, with two accounts registered from the usual address.
class GuardedProgram : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"captain", "bystander"}) {
      ASSERT_EQ(StatusOf(AskAccounts(program.WebPort(), RegistrationOf(name, "secret1"))), web::kRegistered);
    }
    other = FindOtherUser();
  }

  TempDir data;
  // A request has minutes to arrive, so that one that comes slowly on a busy machine is let go only to make room.
  ServerProgram program{data.Path(), {"--request-deadline", "600"}};
  std::optional<OtherUser> other;
};

// From the owner's own address, which every local process shares.
TEST_F(GuardedProgram, TwoHundredGuessesInARowAreMostlyRefusedAndTheOwnerStillGetsIn) {
  if (!other) GTEST_SKIP() << "only root can guess as another user";
  Stranger guesser(*other, 1, 200, [&](int, int) {
    return StatusOf(AskAccounts(program.WebPort(), LoginOf("captain", "guess1"), "127.0.0.1")) == "4004";
  });
  EXPECT_LE(guesser.Counted(), 10) << "checked";
  for (const char* from : {"127.0.0.1", "127.0.0.3"}) {
    EXPECT_EQ(StatusOf(AskAccounts(program.WebPort(), LoginOf("captain", "secret1"), from)), web::kLoggedIn) << from;
  }
}

// Each of its seven threads from an address of its own: they are one party, held to a party's registrations, and the
// newcomer's registrations are its own.
TEST_F(GuardedProgram, AnotherUsersRegistrationsLeaveANewcomerIn) {
  if (!other) GTEST_SKIP() << "only root can register as another user";
  const auto started = steady_clock::now();
  Stranger bots(*other, 7, 12, [&](int thread, int round) {
    const std::string from = fmt::format("127.0.3.{}", 1 + thread);
    const UrlParamMap registration = RegistrationOf(fmt::format("bot{}x{}", thread, round), "secret1");
    return StatusOf(AskAccounts(program.WebPort(), registration, from.c_str())) == web::kRegistered;
  });
  const int registered = bots.Counted();
  // So many in each minute that they may have taken: a slower machine only allows more.
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(steady_clock::now() - started).count();
  EXPECT_LE(registered, AccountLimits().registrationsPerParty * minutes) << "of the other user, in " << minutes;
  EXPECT_EQ(StatusOf(AskAccounts(program.WebPort(), RegistrationOf("newcomer", "secret1"))), web::kRegistered);
}

// Keeps that many connections open and asks nothing on any of them, opening new ones as fast as it can and closing
// the oldest, for ever. Once it has that many, it is under way.
[[noreturn]] void holdIdleConnections(int port, size_t count, const Signs& underWay) {
  std::deque<int> sockets;
  for (bool isUnderWay = false;;) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      sockets.push_back(socket);
    } else {
      close(socket);
    }
    if (sockets.size() == count && !std::exchange(isUnderWay, true)) underWay.Give();
    if (sockets.size() > count) {
      close(sockets.front());
      sockets.pop_front();
    }
  }
}

// The account backend's status for a request posted as a client on a slow link posts it: the head, and the body a
// moment later.
std::string postSlowly(int port, UrlParamMap params) {
  const auto sign = params["ac"] == web::kRegisterAction ? web::SignRegistration : web::SignLogin;
  params["sign"] = sign(params, web::SigningKeys());
  const std::string body = EncodeURLParamMap(params);
  const std::string head = fmt::format(
      "POST {} HTTP/1.1\r\nHost: here\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {}\r\n\r\n",
      web::kAccountPath, body.size());
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  const timeval patience{.tv_sec = 60, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  send(socket, head.data(), head.size(), MSG_NOSIGNAL);
  std::this_thread::sleep_for(1s);
  send(socket, body.data(), body.size(), MSG_NOSIGNAL);
  std::string reply;
  char bytes[4096];
  for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) reply.append(bytes, count);
  close(socket);
  if (!reply.starts_with("HTTP/1.1 200 ")) return reply.substr(0, reply.find("\r\n"));
  return StatusOf(JSON::Decode(reply.substr(reply.find("\r\n\r\n") + 4)));
}

// The connections that wait for their request are shared among parties: when there are too many, the party that
// holds the most gives up its oldest, so another user's crowd of idle connections lets this user's requests through.
TEST_F(GuardedProgram, AnotherUsersIdleConnectionsLeaveRegistrationsAndLoginsIn) {
  if (!other) GTEST_SKIP() << "only root can hold connections as another user";
  // Many threads of it, since each dial may wait for the listener; together they hold more than the server lets wait.
  constexpr int kThreads = 32;
  const Signs underWay;
  const AsOtherUser holder(*other, [&] {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
      threads.emplace_back([&] { holdIdleConnections(program.WebPort(), 30, underWay); });
    return 0;
  });
  ASSERT_TRUE(underWay.Await(kThreads, 60s)) << "the idle connections are under way";
  EXPECT_EQ(postSlowly(program.WebPort(), RegistrationOf("newcomer", "secret1")), web::kRegistered);
  for (int round = 0; round < 3; ++round) {
    for (const char* name : {"newcomer", "captain"}) {
      EXPECT_EQ(postSlowly(program.WebPort(), LoginOf(name, "secret1")), web::kLoggedIn) << name << " " << round;
    }
  }
}

// An account service of its own store and steady clock, which registrations from one party ask with the password
// "secret1".
struct Registrar {
  explicit Registrar(Options limits)
      : options([&] {
          limits.steadyClock = clock.Reading();
          return std::move(limits);
        }()) {}
  Value Register(const std::string& name) {
    UrlParamMap params = RegistrationOf(name, "secret1");
    params["sign"] = web::SignRegistration(params, options.keys);
    return service.Serve(params, "home");
  }
  const SettableClock clock;
  const Options options;
  Store store{""};
  std::mutex mutex;
  AccountService service{store, mutex, options};
};

// Told that the server is busy, a client has not used up its registrations: while one registration hashes its
// password, the party's others are refused at once.
TEST(AccountService, RegistrationsRefusedAsBusyUseUpNone) {
  Registrar registrar({.accountLimits = {.registrationsPerParty = 3, .concurrentHashes = 1, .hashesPerParty = 1}});
  const auto registerAs = [&](const std::string& name) { return registrar.Register(name); };
  std::atomic<int> made = 0, busy = 0;
  const auto count = [&](const Value& answer) {
    if (StatusOf(answer) == web::kRegistered) ++made;
    if (answer.Find("m")->AsString() == "服务器繁忙，请稍后再试") ++busy;
  };
  // Two clients register one name after another until one is refused while the other's hash runs, however the
  // machine's threads take turns.
  {
    const auto registerUntilBusy = [&](const std::string& prefix) {
      for (int each = 0; busy == 0 && made < 3; ++each) count(registerAs(fmt::format("{}{}", prefix, each)));
    };
    const std::jthread other(registerUntilBusy, "other");
    registerUntilBusy("meanwhile");
  }
  ASSERT_GT(busy, 0) << "two registrations came to hash at once";
  for (int each = 0; made < 3 && each < 3; ++each) {
    const Value answer = registerAs(fmt::format("later{}", each));
    EXPECT_EQ(StatusOf(answer), web::kRegistered) << answer.Find("m")->AsString();
    count(answer);
  }
  EXPECT_EQ(made, 3);
  EXPECT_EQ(registerAs("one_more").Find("m")->AsString(), "注册过于频繁，请1分钟后再试");
}

// Registrations of one name at once all hash their passwords, and all but one then find the name taken: those have
// made nothing, and leave the party its registrations.
TEST(AccountService, RegistrationsThatLoseTheirNameWhileHashingUseUpNone) {
  constexpr int kAtOnce = 4, kPerParty = 6;
  Registrar registrar({.accountLimits = {.registrationsPerParty = kPerParty,
                                         .concurrentHashes = kAtOnce,
                                         .hashesPerParty = kAtOnce,
                                         .hashPatience = 600}});
  const auto registerAs = [&](const std::string& name) { return StatusOf(registrar.Register(name)); };
  std::barrier start(kAtOnce);
  std::array<std::string, kAtOnce> answers;
  {
    std::vector<std::jthread> racing;
    for (std::string& answer : answers) {
      racing.emplace_back([&] {
        start.arrive_and_wait();
        answer = registerAs("samepilot");
      });
    }
  }
  EXPECT_EQ(std::ranges::count(answers, web::kRegistered), 1);
  EXPECT_EQ(std::ranges::count(answers, web::kNameTaken), kAtOnce - 1);
  for (int each = 1; each < kPerParty; ++each) {
    EXPECT_EQ(registerAs(fmt::format("pilot{}", each)), web::kRegistered) << each;
  }
  EXPECT_EQ(registerAs("one_more"), web::kTryLater);
}

// Any local process can restart the server's clock of guesses and send from any loopback address: the parties that
// got into the account are remembered.
TEST(AccountService, GuessesFromManyAddressesAfterARestartKeepTheOwnerOutFromNowhere) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can guess as another user";
  const TempDir data;
  std::optional<ServerProgram> program(std::in_place, data.Path());
  ASSERT_EQ(StatusOf(AskAccounts(program->WebPort(), RegistrationOf("captain", "secret1"), "127.0.0.5")),
            web::kRegistered);
  ASSERT_EQ(StatusOf(AskAccounts(program->WebPort(), LoginOf("captain", "secret1"))), web::kLoggedIn);
  program.reset();
  program.emplace(data.Path());
  Stranger guesser(*other, 12, 3, [&](int thread, int) {
    const std::string from = fmt::format("127.0.1.{}", 1 + thread);
    return StatusOf(AskAccounts(program->WebPort(), LoginOf("captain", "guess1"), from.c_str())) == "4004";
  });
  EXPECT_GT(guesser.Counted(), 0) << "some were checked";
  for (const char* from : {"127.0.0.1", "127.0.0.5", "127.0.2.1"}) {
    EXPECT_EQ(StatusOf(AskAccounts(program->WebPort(), LoginOf("captain", "secret1"), from)), web::kLoggedIn) << from;
  }
}

// Each guess from a fresh address: the guesser is held back as one party, so that none of its hashes runs beside the
// owner's and the bystander's, however many guess at once.
TEST(WebServer, SixtyFourGuessesAtOnceLeaveABystandersLoginPromptAndTheServerSmall) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can guess as another user";
  constexpr int kGuessers = 64;
  // The guard's clock stands still, so that a guesser held back stays so however long the test takes; and a login
  // held behind the guesses would wait minutes for a hash, not be told that the server is busy.
  const SettableClock clock;
  std::optional<LocalServer> server;
  // Started before the server's threads, since a process forked beside running threads may find a lock held for ever;
  // its threads learn the port once the accounts are there.
  int port[2];
  ASSERT_EQ(pipe(port), 0);
  Stranger guessers(*other, kGuessers, 3, [&](int thread, int round) {
    static const int webPort = [&] {
      int given = 0;
      return read(port[0], &given, sizeof given) == sizeof given ? given : 0;
    }();
    const std::string from = fmt::format("127.{}.{}.{}", 10 + thread, round / 250, 1 + round % 250);
    AskAccounts(webPort, LoginOf("captain", "guess1"), from.c_str());
    return false;
  });
  server.emplace(Options{.accountLimits = {.hashPatience = 600}, .steadyClock = clock.Reading()});
  for (const char* name : {"captain", "bystander"}) {
    ASSERT_EQ(StatusOf(AskAccounts(server->WebPort(), RegistrationOf(name, "secret1"))), web::kRegistered);
  }
  const int webPort = server->WebPort();
  ASSERT_EQ(write(port[1], &webPort, sizeof webPort), static_cast<ssize_t>(sizeof webPort));
  for (const int end : port) close(end);
  guessers.Counted();
  for (int each = 0; each < 4; ++each) {
    for (const char* name : {"bystander", "captain"}) {
      const uint64_t before = server->HashesBegun();
      EXPECT_EQ(StatusOf(AskAccounts(server->WebPort(), LoginOf(name, "secret1"))), web::kLoggedIn)
          << name << " " << each;
      // As the server counts them: its own hash, and none of a guess while it waited for that or while that ran.
      EXPECT_EQ(server->HashesBegun() - before, 1u) << name << " " << each;
    }
  }
#ifndef __SANITIZE_ADDRESS__
  // The sanitizer keeps freed memory back for a while, the hashes' too.
  EXPECT_LT(peakMemoryOf(getpid()), 512 << 10) << "kilobytes";
#endif
}

// Readers that ask for a large file and never take it.
TEST(WebServer, SlowReadersOfAPatchLeaveLoginsPrompt) {
  const TempDir patches;
  patches.Write("common/res.zip", std::string(4 << 20, 'p'));
  // Held behind the readers, a login would wait out their deadline, here of minutes.
  const LocalServer server({.patchDir = patches.Path(), .replyDeadline = 10min});
  ASSERT_EQ(StatusOf(AskAccounts(server.WebPort(), RegistrationOf("captain", "secret1"))), web::kRegistered);

  const std::vector<int> readers = OpenIdleReaders(server.WebPort(), "/patch/common/res.zip", 20);
  // Once every reply has begun, more of them than the server has workers.
  std::vector<pollfd> replies;
  for (const int socket : readers) replies.push_back({.fd = socket, .events = POLLIN, .revents = 0});
  for (const auto deadline = steady_clock::now() + 60s; !replies.empty() && steady_clock::now() < deadline;) {
    poll(replies.data(), replies.size(), 100);
    std::erase_if(replies, [](const pollfd& reply) { return reply.revents != 0; });
  }
  ASSERT_TRUE(replies.empty()) << "every reply has begun";
  for (int each = 0; each < 5; ++each) {
    EXPECT_EQ(StatusOf(AskAccounts(server.WebPort(), LoginOf("captain", "secret1"))), web::kLoggedIn) << each;
  }
  // A worker held by a slow reader kept a login waiting until the reader was cut off. Each reader now takes its file:
  // one that was let go while the logins were answered comes short.
  for (const int socket : readers) {
    const timeval patience{.tv_sec = 120, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    size_t taken = 0;
    char bytes[1 << 16];
    for (ssize_t count = 0; taken < (4 << 20) && (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) {
      taken += static_cast<size_t>(count);
    }
    close(socket);
    EXPECT_GE(taken, 4u << 20) << "a reader was let go before the logins were answered";
  }
}

TEST(WebServer, AFloodOfReportsFromNewConnectionsWritesAFewLinesASecond) {
  std::mutex mutex;
  std::vector<std::string> logged;
  const LocalServer server(Options{.log = [&](std::string_view line) {
    const std::scoped_lock lock(mutex);
    logged.emplace_back(line);
  }});
  const auto started = steady_clock::now();
  for (int each = 0; each < 5000 && steady_clock::now() - started < 1s; ++each) {
    UrlParamMap report{{"cmd", "100046"}, {"op", "report"}, {"randnum", std::to_string(each)}, {"errorid", "crash"}};
    report["key"] = web::SignOperation(report, web::SigningKeys());
    Exchange(server.WebPort(),
             fmt::format("GET {}?{} HTTP/1.1\r\nHost: here\r\n\r\n", web::kOperationPath, EncodeURLParamMap(report)));
  }
  const double seconds = std::chrono::duration<double>(steady_clock::now() - started).count();
  const std::scoped_lock lock(mutex);
  // A burst, and then five a second, each with the line before it that says how many were left out.
  EXPECT_LE(static_cast<double>(logged.size()), 5 + 2 * 5 * seconds + 1) << "in " << seconds << " s";
}

TEST(OperationService, ListsTheServerOnlyForASignedRequest) {
  const Options options{.keys = {.operation = "K"}};
  UrlParamMap params{{"cmd", "101002"}, {"op", "gamestate"}, {"randnum", "5"}, {"key", Md5("101002K5")}};
  const Listing listing{.gamePort = 9, .state = 4};
  EXPECT_EQ(*ServeOperationRequest(params, listing, options).Find("server"), "127.0.0.1_9_1_曙光星域_4");
  params["randnum"] = "6";
  EXPECT_FALSE(ServeOperationRequest(params, listing, options).Find("server"));
}

}  // namespace
}  // namespace tormelix::server
