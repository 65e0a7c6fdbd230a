// The server's one world channel and every player's private talks: the history of the newest lines, who listens, the
// crew's lines on their schedule and their answers. It lives as long as the server; whatever it pushes waits in its
// outbox until the server sends it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "base/clock.h"
#include "content/messages/envelope.h"
#include "content/messages/im.h"
#include "content/rules/chat.h"
#include "content/tables/tables.h"
#include "server/game/world.h"

namespace tormelix::server {

class ChatWorld {
 public:
  static constexpr size_t kHistory = CHAT_RULES::kHistory;
  static constexpr size_t kPrivateInReplay = 20;
  static constexpr int kSlotSeconds = 40;  // One crew line a slot, so 20 to 60 s apart.
  static constexpr int kTipSeconds = 600;
  static constexpr int kAnswersADay = 20;
  static constexpr int kOpenerDelay = 120;

  // Who a player is now, for the addressee of a private line; nothing for an id that no player has.
  using PlayerLookup = std::function<std::optional<msg::im::From>(int64_t userId)>;
  // Whether a player other than the one named goes by that fleet name.
  using NameLookup = std::function<bool(std::string_view nickName, int64_t exceptUserId)>;

  // The history is full at the first opening; the crew is not asked for before that.
  ChatWorld(World& world, const Tables& tables, const Clock& clock, uint64_t seed, int64_t now);
  void SetPlayerLookup(PlayerLookup lookup) { lookup_ = std::move(lookup); }
  void SetNameLookup(NameLookup lookup) { nameLookup_ = std::move(lookup); }
  // By a player or by one of the crew.
  bool IsNameTaken(std::string_view nickName, int64_t exceptUserId);

  // The last day's private lines of the player, the newest 20 at most, then the newest world lines: 50 in all.
  msg::im::MsgMap OpenStream(int64_t userId, int64_t now);
  void CloseStream(int64_t userId) { streams_.erase(userId); }
  bool IsListening(int64_t userId) const { return streams_.contains(userId); }
  // Once a day, a while after login, a commander writes first.
  void OnLogin(int64_t userId, int64_t now);

  // Nothing for an addressee who is nobody.
  std::optional<msg::im::From> FindPlayer(int64_t id);
  bool IsCrew(int64_t id);

  // Those of the crew who talk.
  const std::vector<msg::im::From>& Talkers();

  // Files a line that has passed every check and sends it to whoever is to see it. Answers its id.
  int64_t Post(msg::im::Entry entry);

  // Lets the crew talk up to `now`.
  void Advance(int64_t now);
  std::vector<std::pair<int64_t, PushMessage>> TakePushes() { return std::exchange(outbox_, {}); }

  const std::deque<std::pair<int64_t, msg::im::Entry>>& WorldHistory() const { return world_; }

 private:
  struct Answer {
    int64_t due = 0;
    std::optional<int64_t> talker;  // Drawn when it is due, when absent.
    int64_t userId = 0;
    std::string text;
  };

  void start();
  uint64_t hash(uint64_t a, uint64_t b = 0, uint64_t c = 0) const;
  std::string fill(std::string_view line, uint64_t draw) const;
  std::optional<msg::im::From> crewFrom(int64_t id);
  void addPrivate(int64_t userId, int64_t msgId, const msg::im::Entry& entry);
  void push(int64_t userId, int64_t msgId, const msg::im::Entry& entry);
  void scheduleAnswer(const msg::im::Entry& entry, int64_t now);
  void crewWorldLines(int64_t from, int64_t to);
  void followClock(int64_t now);

  World& shared_;
  const Tables& tables_;
  const Clock& clock_;
  uint64_t seed_;
  int64_t nextId_;
  int64_t advancedTo_;
  // How often the clock has been put back, so that the crew's lines over a span that the clock runs through again are
  // lines of their own.
  uint64_t timesPutBack_ = 0;
  bool isStarted_ = false;
  std::vector<msg::im::From> talkers_;
  PlayerLookup lookup_;
  NameLookup nameLookup_;
  std::vector<std::string> heroes_, planets_;

  std::deque<std::pair<int64_t, msg::im::Entry>> world_;  // Oldest first.
  std::map<int64_t, std::deque<std::pair<int64_t, msg::im::Entry>>> private_;
  std::set<int64_t> streams_;
  std::vector<Answer> answers_;
  // By player: the latest day on which the crew answered, and how often; the latest day on which it wrote first.
  std::map<int64_t, std::pair<int64_t, int>> answeredOnDay_;
  std::map<int64_t, int64_t> openedOnDay_;
  std::vector<std::pair<int64_t, PushMessage>> outbox_;
};

}  // namespace tormelix::server
