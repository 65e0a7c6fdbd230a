#include "server/store/store.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "base/disk.h"
#include "base/error.h"
#include "base/msgpack.h"
#include "base/secrets.h"
#include "server/peer_party.h"

namespace tormelix::server {
namespace {

using Blob = Database::Blob;

// Blobs are MessagePack; x'80' is its empty map.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    platform TEXT NOT NULL,
    open_id TEXT NOT NULL,
    save BLOB NOT NULL DEFAULT x'80',
    ledgers BLOB NOT NULL DEFAULT x'80',
    session_fingerprint TEXT,
    nick_name TEXT,
    session_party TEXT,
    UNIQUE (platform, open_id));
  CREATE TABLE IF NOT EXISTS login_keys (
    account INTEGER NOT NULL REFERENCES accounts,
    fingerprint TEXT NOT NULL,
    expiry INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS login_keys_of_account ON login_keys (account);
  CREATE TABLE IF NOT EXISTS answers (
    player INTEGER NOT NULL REFERENCES players,
    message INTEGER NOT NULL,
    answer BLOB NOT NULL,
    PRIMARY KEY (player, message));
  CREATE TABLE IF NOT EXISTS login_addresses (
    account INTEGER NOT NULL REFERENCES accounts,
    address TEXT NOT NULL,
    last INTEGER NOT NULL,
    PRIMARY KEY (account, address));
  CREATE TABLE IF NOT EXISTS world (
    name TEXT PRIMARY KEY,
    record BLOB NOT NULL);
)";

// The fleet name of a save, which has a column of its own so that a name is looked up without reading every save.
Database::Parameter nameOf(const Value& save) {
  const Value* name = save.Find("NickName");
  if (name && name->IsString()) return std::string_view(name->AsString());
  return nullptr;
}

constexpr const char* kBrokenForPlayer = "存档损坏，服务器无法读取玩家的数据";

// Made beside the database with it, so that a database that goes missing later is not mistaken for a fresh one.
std::string markOf(const std::string& path) { return path + ".started"; }

void checkHome(const std::string& path) {
  const std::string shown = ShownPath(path);
  std::error_code failure;
  if (!std::filesystem::exists(markOf(path), failure)) return;
  const bool exists = std::filesystem::exists(path, failure);
  if (exists && std::filesystem::file_size(path, failure) > 0) return;
  std::string kept = "there was none to keep";
  if (exists) {
    const std::string aside = path + ".broken";
    std::filesystem::rename(path, aside, failure);
    kept = failure ? "it could not be moved aside" : "it is kept as " + shown + ".broken";
  }
  throw StorageFault(fmt::format("the database {} is {} although this folder has held one ({}); restore it, or remove "
                                 "{} to start afresh",
                                 shown, exists ? "empty" : "missing", kept, markOf(shown)),
                     "存档丢失，服务器找不到玩家的数据", StorageFault::Of::Content);
}

void markHome(const std::string& path) {
  if (std::filesystem::exists(markOf(path))) return;
  if (WriteFile(markOf(path), "The game server's database beside this file holds every save.\n", 0600)) return;
  throw StorageFault(fmt::format("cannot write {}: {}", markOf(ShownPath(path)), std::strerror(errno)),
                     "服务器无法写入存档：" + DiskFailureText(errno));
}

}  // namespace

Store::Store(const std::string& path) : Store(path, {}) {}

Store::Store(const std::string& path, Keeper keeper)
    : path_(path.empty() ? "the store in memory" : ShownPath(path)), keeper_(std::move(keeper)) {
  try {
    if (!path.empty()) checkHome(path);
    database_.emplace(path);
    database_->GuardWrites([this] { keep(); });
    auto transaction = Begin();
    database().RunScript(kSchema);
    addNameColumn();
    addSessionPartyColumn();
    takeLoopbackAddressesAsOwn();
    database().RunScript("CREATE INDEX IF NOT EXISTS players_by_name ON players (nick_name)");
    transaction.Commit();
    if (!path.empty()) markHome(path);
  } catch (const StorageFault& fault) {
    // A disk that is full or failing now would be kept as the fault of every request of the run, after it has room
    // again too: the store is not opened. What it holds, broken or gone, stays so, and every player is told it.
    if (!fault.IsOfContent()) throw Error(fmt::format("the store cannot be opened: {}", fault.what()));
    database_.reset();
    fault_ = fault;
  }
}

// A store made before fleet names had their column gets it, filled from each save once.
void Store::addNameColumn() {
  if (database().Find("SELECT 1 FROM pragma_table_info('players') WHERE name = 'nick_name'", {})) return;
  database().RunScript("ALTER TABLE players ADD COLUMN nick_name TEXT");
  for (int64_t after = 0;;) {
    const auto row = database().Find("SELECT id, save FROM players WHERE id > ? ORDER BY id LIMIT 1", {after});
    if (!row) return;
    after = row->Integer(0);
    Value save;
    try {
      save = decode(row->Bytes(1), fmt::format("the save of player {}", after));
    } catch (const StorageFault&) {
      continue;  // It keeps no name, and is told of when it is loaded.
    }
    database().Run("UPDATE players SET nick_name = ? WHERE id = ?", {nameOf(save), after});
  }
}

// A store made before sessions knew the party that opened them gets the column. Its sessions were opened by the games
// of the user that runs its server, as its loopback addresses were (see below), and become that user's.
void Store::addSessionPartyColumn() {
  if (database().Find("SELECT 1 FROM pragma_table_info('players') WHERE name = 'session_party'", {})) return;
  database().RunScript("ALTER TABLE players ADD COLUMN session_party TEXT");
  database().Run("UPDATE players SET session_party = ? WHERE session_fingerprint NOT NULL", {PartyOfUser(geteuid())});
}

// A store kept before the backend counted by party knows loopback addresses, which were anyone's on this machine. The
// store is in the folder of the user that runs its server, whose games logged in from there: that user's party
// takes their place, at the latest time of any of them.
void Store::takeLoopbackAddressesAsOwn() {
  static constexpr const char* kLoopback = "(address LIKE '127.%' OR address = '::1' OR address LIKE '::ffff:127.%')";
  database().Run(fmt::format("INSERT INTO login_addresses (account, address, last) "
                             "SELECT account, ?, MAX(last) FROM login_addresses WHERE {} GROUP BY account "
                             "ON CONFLICT (account, address) DO UPDATE SET last = MAX(last, excluded.last)",
                             kLoopback)
                     .c_str(),
                 {PartyOfUser(geteuid())});
  database().Run(fmt::format("DELETE FROM login_addresses WHERE {}", kLoopback).c_str(), {});
}

Value Store::decode(const std::string& bytes, std::string_view what) const {
  try {
    return MSGPACK::Decode(bytes);
  } catch (const Error& error) {
    throw Broken(what, error.what());
  }
}

StorageFault Store::Broken(std::string_view what, std::string_view why) const {
  return {fmt::format("{} in {} is broken: {}", what, path_, why), kBrokenForPlayer, StorageFault::Of::Content};
}

Database& Store::database() {
  if (fault_) throw *fault_;
  return *database_;
}

Database::Transaction Store::Begin() {
  if (lost_) throw *lost_;
  return Database::Transaction(database());
}

// What is written once the store is no longer where it was opened would be answered as saved and found by no restart.
void Store::keep() {
  if (lost_) throw *lost_;
  std::optional<std::string> why = keeper_.lost ? keeper_.lost() : std::nullopt;
  if (!why && database_) why = database_->Moved();
  if (!why) return;
  lost_.emplace(*why, "服务器的存档文件夹被移走或替换了，这次的进度没能保存", StorageFault::Of::Disk,
                static_cast<bool>(keeper_.onLost));
  if (keeper_.onLost) keeper_.onLost(*lost_);
  throw *lost_;
}

void Store::Look() {
  try {
    keep();
  } catch (const StorageFault&) {
    // Fault() tells it.
  }
}

std::optional<Store::Account> Store::FindAccount(std::string_view name) {
  const auto row = database().Find("SELECT id, password_hash FROM accounts WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return Account{.id = row->Integer(0), .passwordHash = row->Bytes(1)};
}

int64_t Store::AddAccount(std::string_view name, std::string_view passwordHash) {
  database().Run("INSERT INTO accounts (name, password_hash) VALUES (?, ?)", {name, passwordHash});
  return database().LastInsertedId();
}

std::optional<int64_t> Store::FindPlayer(std::string_view platformName, std::string_view openId) {
  const auto row = database().Find("SELECT id FROM players WHERE platform = ? AND open_id = ?", {platformName, openId});
  return row ? std::optional(row->Integer(0)) : std::nullopt;
}

int64_t Store::AddPlayer(std::string_view platformName, std::string_view openId) {
  database().Run("INSERT INTO players (platform, open_id) VALUES (?, ?)", {platformName, openId});
  return database().LastInsertedId();
}

bool Store::HasPlayer(int64_t userId) {
  return database().Find("SELECT id FROM players WHERE id = ? AND save IS NOT NULL", {userId}).has_value();
}

Store::Player Store::LoadPlayer(int64_t userId) {
  const auto row = database().Find("SELECT save, ledgers FROM players WHERE id = ?", {userId});
  Assert(row, "no such player");
  return {.save = decode(row->Bytes(0), fmt::format("the save of player {}", userId)),
          .ledgers = decode(row->Bytes(1), fmt::format("the ledgers of player {}", userId))};
}

bool Store::IsNameTaken(std::string_view nickName, int64_t exceptUserId) {
  return database().Find("SELECT 1 FROM players WHERE nick_name = ? AND id != ?", {nickName, exceptUserId}).has_value();
}

void Store::SavePlayer(int64_t userId, const Player& player) {
  database().Run(
      "UPDATE players SET save = ?, ledgers = ?, nick_name = ? WHERE id = ?",
      {Blob{MSGPACK::Encode(player.save)}, Blob{MSGPACK::Encode(player.ledgers)}, nameOf(player.save), userId});
}

std::string Store::IssueLoginKey(int64_t accountId, int64_t now) {
  database().Run("DELETE FROM login_keys WHERE account = ? AND expiry <= ?", {accountId, now});
  // Enough for the devices of one player; a flood of logins only pushes out its own keys.
  database().Run(
      "DELETE FROM login_keys WHERE account = ? AND rowid NOT IN "
      "(SELECT rowid FROM login_keys WHERE account = ? ORDER BY rowid DESC LIMIT 15)",
      {accountId, accountId});
  std::string key = secrets::NewKey();
  database().Run("INSERT INTO login_keys (account, fingerprint, expiry) VALUES (?, ?, ?)",
                 {accountId, secrets::Fingerprint(key), now + kLoginKeySeconds});
  return key;
}

// Keys outlive a restart, so their expiry is a time of the wall clock; one that lies further ahead than a key's length
// was issued while the clock stood ahead of where it stands now, and a clock put back never lengthens a key's life.
bool Store::IsLoginKey(int64_t accountId, std::string_view key, int64_t now) {
  return database()
      .Find("SELECT 1 FROM login_keys WHERE account = ? AND fingerprint = ? AND expiry > ? AND expiry <= ?",
            {accountId, secrets::Fingerprint(key), now, now + kLoginKeySeconds})
      .has_value();
}

void Store::OpenSession(int64_t userId, std::string_view key, std::string_view party) {
  database().Run("UPDATE players SET session_fingerprint = ?, session_party = ? WHERE id = ?",
                 {secrets::Fingerprint(key), party, userId});
  database().Run("DELETE FROM answers WHERE player = ?", {userId});
}

// The table keeps its name and its column `address`, which holds a party's key: a party from elsewhere is its
// address, as it was before parties. A login is never stamped earlier than the account's latest, so that after the
// clock is put back the party that logged in last is still the last to go.
void Store::AddLoginParty(int64_t accountId, std::string_view party, int64_t now) {
  database().Run(
      "INSERT INTO login_addresses (account, address, last) VALUES (?, ?, "
      "MAX(?, (SELECT COALESCE(MAX(last), 0) FROM login_addresses WHERE account = ?))) "
      "ON CONFLICT (account, address) DO UPDATE SET last = excluded.last",
      {accountId, party, now, accountId});
  database().Run(
      "DELETE FROM login_addresses WHERE account = ? AND rowid NOT IN "
      "(SELECT rowid FROM login_addresses WHERE account = ? ORDER BY last DESC, rowid DESC LIMIT ?)",
      {accountId, accountId, kLoginPartiesKept});
}

bool Store::IsLoginParty(int64_t accountId, std::string_view party) {
  return database()
      .Find("SELECT 1 FROM login_addresses WHERE account = ? AND address = ?", {accountId, party})
      .has_value();
}

// The key of another party's session is told as any key that is not the current one, so that the answer says nothing
// of whether the key was right. The unknown party is one with whoever else the server cannot name, so it is no party's
// proof: a session is never answered to it, also not one that it opened.
Store::SessionState Store::CheckSession(int64_t userId, std::string_view key, std::string_view party) {
  const auto row = database().Find(
      "SELECT session_fingerprint, session_party IS ? FROM players WHERE id = ? AND session_fingerprint NOT NULL",
      {party, userId});
  if (!row) return SessionState::Unknown;
  return row->Bytes(0) == secrets::Fingerprint(key) && row->Integer(1) != 0 && party != kUnknownParty
             ? SessionState::Current
             : SessionState::Replaced;
}

std::optional<Value> Store::FindAnswer(int64_t userId, int64_t messageId) {
  const auto row = database().Find("SELECT answer FROM answers WHERE player = ? AND message = ?", {userId, messageId});
  if (!row) return std::nullopt;
  return decode(row->Bytes(0), fmt::format("the answer to request {} of player {}", messageId, userId));
}

void Store::AddAnswer(int64_t userId, int64_t messageId, const Value& answer) {
  database().Run("INSERT INTO answers (player, message, answer) VALUES (?, ?, ?)",
                 {userId, messageId, Blob{MSGPACK::Encode(answer)}});
  // Reckoned by the database, where an id near the least integer does not wrap around.
  database().Run("DELETE FROM answers WHERE player = ? AND message <= ? - ?", {userId, messageId, kAnswersKept});
}

std::optional<Value> Store::FindRecord(std::string_view name) {
  const auto row = database().Find("SELECT record FROM world WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return decode(row->Bytes(0), fmt::format("the world's record {}", name));
}

void Store::SaveRecord(std::string_view name, const Value& record) {
  database().Run(
      "INSERT INTO world (name, record) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET record = excluded.record",
      {name, Blob{MSGPACK::Encode(record)}});
}

}  // namespace tormelix::server
