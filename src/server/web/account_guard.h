// What keeps the account backend from being a guessing machine. What it counts, it counts per party (see
// server/peer_party.h): an OS user for a peer on this machine, an address for one from elsewhere. Failed logins are
// counted per party, per account and party, and per account, and past a few each makes the next try wait twice as
// long. An account counts only the free failures of each party, so that it is held back by guesses from many parties,
// not by one party that is held back already; and it holds back only parties that have failed at it themselves and
// never got into it, so that a stranger's guesses keep its owner out from no other party. A name that has no account
// is counted by its party only, and the parties counted are capped, so that guesses at made-up names take bounded
// memory. Registrations are counted per party and in all, the share of the whole shared fairly among the parties that
// register, and only a few password hashes run at once, since each takes 64 MB. Its times are of a clock that never
// goes back, so that a wall clock set back makes no wait longer.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "server/options.h"

namespace tormelix::server {

class AccountGuard {
 public:
  // `now` in seconds, of a clock that never goes back.
  AccountGuard(const AccountLimits& limits, std::function<double()> now);
  AccountGuard(const AccountGuard&) = delete;
  AccountGuard& operator=(const AccountGuard&) = delete;

  // A password check that may run. It counts as a failure until it is told otherwise, so that checks that run side by
  // side cannot pass the free failures together.
  class Try {
   public:
    Try(Try&& other) noexcept;
    Try& operator=(Try&&) = delete;
    ~Try();
    void Succeeded();
    void Failed();
    // No check was made after all.
    void Withdraw();

   private:
    friend class AccountGuard;
    Try(AccountGuard& guard, std::string account, std::string party, bool isForAccount);
    enum class Outcome { Success, Failure, None };
    void end(Outcome outcome);

    AccountGuard* guard_;
    std::string account_, party_;
    bool isForAccount_;  // Whether it counts for the account.
  };
  struct Wait {
    double seconds;
  };

  // A login of `account` by `party`, which `isKnown` when the account was got into by it: its try, or how long it
  // must wait first. An empty `account` is a name that has no account.
  std::variant<Try, Wait> TryLogin(std::string_view account, const std::string& party, bool isKnown = false);
  // Counts a registration by `party` when it is let through. A party is held back by the limit of all only once it
  // has had its share of it: the limit over the parties that registered in the last minute, itself among them.
  std::optional<Wait> TryRegistration(const std::string& party);
  // Gives back the party's latest registration, which was not made after all.
  void WithdrawRegistration(const std::string& party);

  // While it lives, the request holds one of the few password hashes that may run at once.
  class Hashing {
   public:
    Hashing(Hashing&& other) noexcept;
    Hashing& operator=(Hashing&&) = delete;
    ~Hashing();

   private:
    friend class AccountGuard;
    Hashing(AccountGuard& guard, std::string party);

    AccountGuard* guard_;
    std::string party_;
  };
  // Waits a little for a hash to be free; nothing when none was, or `party` has as many running or waiting as it
  // may, or so many wait that it is the last in line. The requests with the fewest failures of their party and of
  // their `account` (none for a registration), and the fewest tries of that account under way, are first in line, so
  // that guessers wait behind the players; of those, the parties with the fewest hashes running or waiting, so that a
  // party that asks for many does not keep others waiting behind it. With as many waiting as may, a newcomer ahead
  // of the last one takes its place.
  std::optional<Hashing> StartHashing(const std::string& party, std::string_view account = {});

  // The failures and tries kept, of parties, accounts and pairs of them.
  size_t Entries();
  // The requests that wait for a hash.
  size_t Waiting();
  // The hashes that have begun so far.
  uint64_t HashesBegun();

 private:
  struct Failures {
    int count = 0;
    int running = 0;  // Tries under way, each counted as a failure.
    double last = 0;  // Of the latest failure.
  };

  // Seconds until a try of this key may run; 0 when it may run now.
  double waitOf(const Failures* failures, int free, double now) const;
  void forgetOld(double now);
  // Makes room in `map` for one more key, when it holds as many as it may.
  template <typename Map>
  void makeRoom(Map& map, int free, double now);

  const AccountLimits limits_;
  const std::function<double()> now_;
  std::mutex mutex_;
  std::map<std::string, Failures, std::less<>> parties_, accounts_;
  std::map<std::pair<std::string, std::string>, Failures> pairs_;
  std::map<std::string, std::deque<double>, std::less<>> registrationsOf_;  // By party.
  std::deque<double> registrations_;
  double lastForgetting_ = 0;

  struct InLine {
    int failures;  // Of its party and its account.
    int held;      // Hashes of its party running or waiting, when it came.
    uint64_t arrival;
    auto operator<=>(const InLine&) const = default;
  };
  std::condition_variable hashFreed_;
  int hashing_ = 0;
  std::set<InLine> inLine_;
  uint64_t arrivals_ = 0;
  uint64_t begun_ = 0;
  std::map<std::string, int, std::less<>> hashingOf_;  // Running or waiting, by party.
};

}  // namespace tormelix::server
