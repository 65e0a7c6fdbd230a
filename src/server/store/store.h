// Everything that the servers keep: accounts, players, the replies of each player's current session, and the
// records of the world that they share.
#pragma once

#include <functional>

#include "base/value.h"
#include "server/store/database.h"

namespace tormelix::server {

class Store {
 public:
  struct Account {
    int64_t id = 0;
    std::string passwordHash;
  };

  struct Player {
    Value save;
    Value ledgers;
  };

  // An empty path keeps everything in memory. A file that the disk fails to read or write as it is opened, such as a
  // full one, throws an Error that says why. A file whose content is broken leaves the store at fault: then every call
  // throws that StorageFault, and the file is left as it is. An empty or missing file is a fresh store only until a
  // first one has been made in its folder; after that it is a fault, and an empty file is kept as "<name>.broken".
  explicit Store(const std::string& path);
  // What keeps a store to the folder that it was opened in (see FolderLock): why the folder is no longer the store's,
  // if it is not, which is asked before every write; and what is done once, when it is found so.
  struct Keeper {
    std::function<std::optional<std::string>()> lost;
    std::function<void(const StorageFault& fault)> onLost;
  };
  Store(const std::string& path, Keeper keeper);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const std::optional<StorageFault>& Fault() const { return fault_; }
  // Looks, as before every write, whether the store is still where it was opened: its folder, by the keeper, and its
  // file. Once it is not, it never is again: Lost() is that fault, and every write throws it; what the store holds
  // can still be read.
  void Look();
  const std::optional<StorageFault>& Lost() const { return lost_; }
  // The fault of a stored value that is broken, such as one of the wrong shape, naming what it belongs to and the file.
  StorageFault Broken(std::string_view what, std::string_view why) const;

  // Refused at once where the store is known to be lost (see Look), for nothing begun could be kept.
  [[nodiscard]] Database::Transaction Begin();

  // Names differ by more than letter case.
  std::optional<Account> FindAccount(std::string_view name);
  int64_t AddAccount(std::string_view name, std::string_view passwordHash);

  std::optional<int64_t> FindPlayer(std::string_view platformName, std::string_view openId);
  int64_t AddPlayer(std::string_view platformName, std::string_view openId);
  bool HasPlayer(int64_t userId);
  Player LoadPlayer(int64_t userId);
  // Whether another player than `exceptUserId` goes by that fleet name, exactly.
  bool IsNameTaken(std::string_view nickName, int64_t exceptUserId);
  void SavePlayer(int64_t userId, const Player& player);

  // The proof of an account that its backend hands out at every login, and that the game's login must show. A key
  // serves any number of logins until it expires, a key's length after it was issued by the wall clock, and at once
  // when the clock is put back before it was issued; a store keeps only its fingerprint.
  static constexpr int64_t kLoginKeySeconds = 24 * 3600;
  std::string IssueLoginKey(int64_t accountId, int64_t now);
  bool IsLoginKey(int64_t accountId, std::string_view key, int64_t now);

  // The parties (see server/peer_party.h) that got into an account, the latest few, so that guesses of others do not
  // hold its owner back, after a restart too.
  static constexpr int64_t kLoginPartiesKept = 16;
  void AddLoginParty(int64_t accountId, std::string_view party, int64_t now);
  bool IsLoginParty(int64_t accountId, std::string_view party);

  // A player has one session at most: opening one ends the last, and forgets its replies, whose ids the new session
  // counts afresh. A session is the party's (see server/peer_party.h) that opened it: shown by any other, its key is
  // not the current one.
  enum class SessionState { Current, Replaced, Unknown };
  void OpenSession(int64_t userId, std::string_view key, std::string_view party);
  SessionState CheckSession(int64_t userId, std::string_view key, std::string_view party);

  // What belongs to no one player, such as the crew's seed or a ranking, by name.
  std::optional<Value> FindRecord(std::string_view name);
  void SaveRecord(std::string_view name, const Value& record);

  // The reply to each request of the current session, kept across a restart so that a request sent again gets it
  // again. A client sends again only what it has had no reply to, which is the last few of its ids (it counts them
  // up), so a reply is forgotten once the session's ids have moved this far past it.
  static constexpr int64_t kAnswersKept = 64;
  std::optional<Value> FindAnswer(int64_t userId, int64_t messageId);
  void AddAnswer(int64_t userId, int64_t messageId, const Value& answer);

 private:
  Database& database();
  void keep();
  void addNameColumn();
  void addSessionPartyColumn();
  void takeLoopbackAddressesAsOwn();
  // A stored value; one that is broken is a fault.
  Value decode(const std::string& bytes, std::string_view what) const;

  std::string path_;
  std::optional<Database> database_;
  std::optional<StorageFault> fault_;
  Keeper keeper_;
  std::optional<StorageFault> lost_;
};

}  // namespace tormelix::server
