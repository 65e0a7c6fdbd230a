// Everything that the servers keep: accounts, players, the replies of each player's current session, and the
// records of the world that they share.
#pragma once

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

  // An empty path keeps everything in memory.
  explicit Store(const std::string& path);

  [[nodiscard]] Database::Transaction Begin() { return Database::Transaction(database_); }

  // Names differ by more than letter case.
  std::optional<Account> FindAccount(std::string_view name);
  int64_t AddAccount(std::string_view name, std::string_view passwordHash);

  std::optional<int64_t> FindPlayer(std::string_view platformName, std::string_view openId);
  int64_t AddPlayer(std::string_view platformName, std::string_view openId);
  bool HasPlayer(int64_t userId);
  Player LoadPlayer(int64_t userId);
  // Whether another player than `exceptUserId` goes by that fleet name.
  bool IsNameTaken(std::string_view nickName, int64_t exceptUserId);
  void SavePlayer(int64_t userId, const Player& player);

  // A player has one session at most: opening one ends the last, and forgets its replies.
  enum class SessionState { Current, Replaced, Unknown };
  void OpenSession(int64_t userId, std::string_view key);
  SessionState CheckSession(int64_t userId, std::string_view key);

  // What belongs to no one player, such as the crew's seed or a ranking, by name.
  std::optional<Value> FindRecord(std::string_view name);
  void SaveRecord(std::string_view name, const Value& record);

  std::optional<Value> FindAnswer(int64_t userId, int64_t messageId);
  void AddAnswer(int64_t userId, int64_t messageId, const Value& answer);

 private:
  Database database_;
};

}  // namespace tormelix::server
