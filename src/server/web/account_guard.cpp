#include "server/web/account_guard.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace tormelix::server {
namespace {

constexpr double kMinute = 60;
// Failures are looked through for old ones at most this often.
constexpr double kForgettingInterval = 60;
// A map that is full forgets this share of what it may hold at once, so that the look through it is seldom.
constexpr size_t kRoomShare = 8;

// Account names are one in any letter case.
std::string keyOf(std::string_view account) {
  std::string key(account);
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// The seconds until the first of the last minute's times leaves it, when the minute holds its limit; else 0.
double minuteWait(std::deque<double>& times, int limit, double now) {
  while (!times.empty() && times.front() <= now - kMinute) times.pop_front();
  if (static_cast<int>(times.size()) < limit) return 0;
  return times.front() + kMinute - now;
}

}  // namespace

AccountGuard::AccountGuard(const AccountLimits& limits, std::function<double()> now)
    : limits_(limits), now_(std::move(now)) {}

AccountGuard::Try::Try(AccountGuard& guard, std::string account, std::string party, bool isForAccount)
    : guard_(&guard), account_(std::move(account)), party_(std::move(party)), isForAccount_(isForAccount) {}

AccountGuard::Try::Try(Try&& other) noexcept
    : guard_(std::exchange(other.guard_, nullptr)),
      account_(std::move(other.account_)),
      party_(std::move(other.party_)),
      isForAccount_(other.isForAccount_) {}

// A try that ends without a verdict, by an error inside, made no check that counts.
AccountGuard::Try::~Try() { end(Outcome::None); }

void AccountGuard::Try::Succeeded() { end(Outcome::Success); }

void AccountGuard::Try::Failed() { end(Outcome::Failure); }

void AccountGuard::Try::Withdraw() { end(Outcome::None); }

void AccountGuard::Try::end(Outcome outcome) {
  AccountGuard* guard = std::exchange(guard_, nullptr);
  if (!guard) return;
  const std::scoped_lock lock(guard->mutex_);
  const double now = guard->now_();
  const bool isFailure = outcome == Outcome::Failure;
  const auto settle = [&](auto& map, const auto& key, bool isReset) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    Failures& failures = found->second;
    --failures.running;
    if (isFailure) {
      ++failures.count;
      failures.last = now;
    } else if (isReset && outcome == Outcome::Success) {
      failures.count = 0;
    }
    if (failures.count == 0 && failures.running == 0) map.erase(found);
  };
  // A success says nothing of the party's other accounts.
  settle(guard->pairs_, std::pair(account_, party_), true);
  if (isForAccount_) settle(guard->accounts_, account_, true);
  settle(guard->parties_, party_, false);
}

double AccountGuard::waitOf(const Failures* failures, int free, double now) const {
  if (!failures || failures->count + failures->running < free) return 0;
  double left = 0;
  if (failures->count >= free) {
    const double delay = std::ldexp(limits_.firstDelay, std::min(failures->count - free, 60));
    left = std::max(0.0, failures->last + std::min(delay, limits_.longestDelay) - now);
  }
  // The tries under way may be failures that use up what is free.
  return failures->running > 0 ? std::max(left, limits_.firstDelay) : left;
}

std::variant<AccountGuard::Try, AccountGuard::Wait> AccountGuard::TryLogin(std::string_view account,
                                                                           const std::string& party, bool isKnown) {
  std::string key = keyOf(account);
  const std::scoped_lock lock(mutex_);
  const double now = now_();
  forgetOld(now);
  const auto find = [](auto& map, const auto& key) -> const Failures* {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  };
  const bool hasAccount = !key.empty();
  const std::pair pair(key, party);
  const Failures* ofPair = hasAccount ? find(pairs_, pair) : nullptr;
  // A party that has not failed at the account is not held back by others' guesses: it may be its owner.
  const bool isSuspect = !isKnown && ofPair && ofPair->count > 0;
  const double wait = std::max({waitOf(ofPair, limits_.freeFailures, now),
                                waitOf(find(parties_, party), limits_.freePartyFailures, now),
                                isSuspect ? waitOf(find(accounts_, key), limits_.freeAccountFailures, now) : 0});
  if (wait > 0) return Wait{wait};
  const bool isForAccount = hasAccount && (!ofPair || ofPair->count + ofPair->running < limits_.freeFailures);
  if (!parties_.contains(party)) makeRoom(parties_, limits_.freePartyFailures, now);
  ++parties_[party].running;
  if (hasAccount) {
    if (!ofPair) makeRoom(pairs_, limits_.freeFailures, now);
    ++pairs_[pair].running;
  }
  if (isForAccount) ++accounts_[key].running;
  return Try(*this, std::move(key), party, isForAccount);
}

// What is forgotten first is what holds back no try any more, the oldest failures first; then what holds back tries
// for the shortest time. So a party that guesses cannot have its own wait forgotten by guessing as many others: first
// it would have to put as many parties as are kept into a wait longer than its own.
template <typename Map>
void AccountGuard::makeRoom(Map& map, int free, double now) {
  if (map.size() < limits_.maxParties) return;
  struct Candidate {
    bool isWaiting;
    double when;  // The end of its wait, or its latest failure.
    typename Map::iterator entry;
  };
  std::vector<Candidate> candidates;
  for (auto each = map.begin(); each != map.end(); ++each) {
    const Failures& failures = each->second;
    if (failures.running > 0) continue;  // A try under way settles it.
    const double left = waitOf(&failures, free, now);
    candidates.push_back({left > 0, left > 0 ? now + left : failures.last, each});
  }
  const size_t count = std::min(candidates.size(), std::max<size_t>(1, limits_.maxParties / kRoomShare));
  const auto first = [](const Candidate& a, const Candidate& b) {
    return std::tie(a.isWaiting, a.when) < std::tie(b.isWaiting, b.when);
  };
  std::ranges::nth_element(candidates, candidates.begin() + static_cast<ptrdiff_t>(count), first);
  for (size_t each = 0; each < count; ++each) map.erase(candidates[each].entry);
}

std::optional<AccountGuard::Wait> AccountGuard::TryRegistration(const std::string& party) {
  const std::scoped_lock lock(mutex_);
  const double now = now_();
  forgetOld(now);
  // The parties that registered in the last minute.
  for (auto each = registrationsOf_.begin(); each != registrationsOf_.end();) {
    minuteWait(each->second, limits_.registrationsPerParty, now);
    each = each->second.empty() && each->first != party ? registrationsOf_.erase(each) : std::next(each);
  }
  std::deque<double>& ofParty = registrationsOf_[party];
  double wait = minuteWait(ofParty, limits_.registrationsPerParty, now);
  const double ofAll = minuteWait(registrations_, limits_.registrations, now);
  // So the parties that register most cannot use up the share of others.
  const auto share = std::max<size_t>(1, limits_.registrations / registrationsOf_.size());
  if (ofParty.size() >= share) wait = std::max(wait, ofAll);
  if (wait > 0) {
    if (ofParty.empty()) registrationsOf_.erase(party);
    return Wait{wait};
  }
  registrations_.push_back(now);
  ofParty.push_back(now);
  return std::nullopt;
}

void AccountGuard::WithdrawRegistration(const std::string& party) {
  const std::scoped_lock lock(mutex_);
  const auto found = registrationsOf_.find(party);
  if (found == registrationsOf_.end() || found->second.empty()) return;
  const double when = found->second.back();
  found->second.pop_back();
  if (found->second.empty()) registrationsOf_.erase(found);
  if (const auto all = std::ranges::find(registrations_.rbegin(), registrations_.rend(), when);
      all != registrations_.rend()) {
    registrations_.erase(std::next(all).base());
  }
}

void AccountGuard::forgetOld(double now) {
  if (now - lastForgetting_ < kForgettingInterval) return;
  lastForgetting_ = now;
  const auto forget = [&](auto& map) {
    std::erase_if(map, [&](const auto& entry) {
      return entry.second.running == 0 && now - entry.second.last > limits_.forgetAfter;
    });
  };
  forget(pairs_);
  forget(parties_);
  forget(accounts_);
  for (auto each = registrationsOf_.begin(); each != registrationsOf_.end();) {
    minuteWait(each->second, limits_.registrationsPerParty, now);
    each = each->second.empty() ? registrationsOf_.erase(each) : std::next(each);
  }
}

size_t AccountGuard::Entries() {
  const std::scoped_lock lock(mutex_);
  return parties_.size() + accounts_.size() + pairs_.size();
}

size_t AccountGuard::Waiting() {
  const std::scoped_lock lock(mutex_);
  return inLine_.size();
}

uint64_t AccountGuard::HashesBegun() {
  const std::scoped_lock lock(mutex_);
  return begun_;
}

AccountGuard::Hashing::Hashing(AccountGuard& guard, std::string party) : guard_(&guard), party_(std::move(party)) {}

AccountGuard::Hashing::Hashing(Hashing&& other) noexcept
    : guard_(std::exchange(other.guard_, nullptr)), party_(std::move(other.party_)) {}

AccountGuard::Hashing::~Hashing() {
  if (!guard_) return;
  {
    const std::scoped_lock lock(guard_->mutex_);
    --guard_->hashing_;
    if (--guard_->hashingOf_[party_] == 0) guard_->hashingOf_.erase(party_);
  }
  guard_->hashFreed_.notify_all();
}

std::optional<AccountGuard::Hashing> AccountGuard::StartHashing(const std::string& party, std::string_view account) {
  std::unique_lock lock(mutex_);
  int& held = hashingOf_[party];
  if (held >= limits_.hashesPerParty) return std::nullopt;
  // An account's tries under way count too: many at once are guesses.
  const auto countOf = [](const auto& map, const auto& key, bool isRunning) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second.count + (isRunning ? found->second.running : 0);
  };
  const InLine me{
      .failures = countOf(parties_, party, false) + (account.empty() ? 0 : countOf(accounts_, keyOf(account), true)),
      .held = held,
      .arrival = arrivals_++};
  const bool isFree = hashing_ < limits_.concurrentHashes && inLine_.empty();
  if (!isFree && static_cast<int>(inLine_.size()) >= limits_.waitingHashes) {
    if (inLine_.empty() || !(me < *inLine_.rbegin())) return std::nullopt;
    inLine_.erase(std::prev(inLine_.end()));
    hashFreed_.notify_all();
  }
  ++held;
  inLine_.insert(me);
  const auto patience = std::chrono::duration<double>(limits_.hashPatience);
  const bool isFirst = hashFreed_.wait_for(lock, patience, [&] {
    return !inLine_.contains(me) || (*inLine_.begin() == me && hashing_ < limits_.concurrentHashes);
  });
  // Another may be first now, or this one has been put out of line.
  hashFreed_.notify_all();
  if (!isFirst || !inLine_.erase(me)) {
    inLine_.erase(me);
    if (--hashingOf_[party] == 0) hashingOf_.erase(party);
    return std::nullopt;
  }
  ++hashing_;
  ++begun_;
  return Hashing(*this, party);
}

}  // namespace tormelix::server
