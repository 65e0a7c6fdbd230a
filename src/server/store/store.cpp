#include "server/store/store.h"

#include "base/error.h"
#include "base/msgpack.h"
#include "base/secrets.h"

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
    UNIQUE (platform, open_id));
  CREATE TABLE IF NOT EXISTS answers (
    player INTEGER NOT NULL REFERENCES players,
    message INTEGER NOT NULL,
    answer BLOB NOT NULL,
    PRIMARY KEY (player, message));
  CREATE TABLE IF NOT EXISTS world (
    name TEXT PRIMARY KEY,
    record BLOB NOT NULL);
)";

}  // namespace

Store::Store(const std::string& path) : database_(path) {
  auto transaction = Begin();
  database_.RunScript(kSchema);
  transaction.Commit();
}

std::optional<Store::Account> Store::FindAccount(std::string_view name) {
  const auto row = database_.Find("SELECT id, password_hash FROM accounts WHERE name = ?", {name});
  if (!row) return std::nullopt;
  return Account{.id = row->Integer(0), .passwordHash = row->Bytes(1)};
}

int64_t Store::AddAccount(std::string_view name, std::string_view passwordHash) {
  database_.Run("INSERT INTO accounts (name, password_hash) VALUES (?, ?)", {name, passwordHash});
  return database_.LastInsertedId();
}

std::optional<int64_t> Store::FindPlayer(std::string_view platformName, std::string_view openId) {
  const auto row = database_.Find("SELECT id FROM players WHERE platform = ? AND open_id = ?", {platformName, openId});
  return row ? std::optional(row->Integer(0)) : std::nullopt;
}

int64_t Store::AddPlayer(std::string_view platformName, std::string_view openId) {
  database_.Run("INSERT INTO players (platform, open_id) VALUES (?, ?)", {platformName, openId});
  return database_.LastInsertedId();
}

bool Store::HasPlayer(int64_t userId) {
  return database_.Find("SELECT id FROM players WHERE id = ? AND save IS NOT NULL", {userId}).has_value();
}

Store::Player Store::LoadPlayer(int64_t userId) {
  const auto row = database_.Find("SELECT save, ledgers FROM players WHERE id = ?", {userId});
  Assert(row, "no such player");
  return {.save = MSGPACK::Decode(row->Bytes(0)), .ledgers = MSGPACK::Decode(row->Bytes(1))};
}

bool Store::IsNameTaken(std::string_view nickName, int64_t exceptUserId) {
  for (int64_t after = 0;;) {
    const auto row = database_.Find("SELECT id, save FROM players WHERE id > ? ORDER BY id LIMIT 1", {after});
    if (!row) return false;
    after = row->Integer(0);
    if (after == exceptUserId) continue;
    const Value save = MSGPACK::Decode(row->Bytes(1));
    const Value* name = save.Find("NickName");
    if (name && name->IsString() && name->AsString() == nickName) return true;
  }
}

void Store::SavePlayer(int64_t userId, const Player& player) {
  database_.Run("UPDATE players SET save = ?, ledgers = ? WHERE id = ?",
                {Blob{MSGPACK::Encode(player.save)}, Blob{MSGPACK::Encode(player.ledgers)}, userId});
}

void Store::OpenSession(int64_t userId, std::string_view key) {
  database_.Run("UPDATE players SET session_fingerprint = ? WHERE id = ?", {secrets::Fingerprint(key), userId});
  database_.Run("DELETE FROM answers WHERE player = ?", {userId});
}

Store::SessionState Store::CheckSession(int64_t userId, std::string_view key) {
  const auto row =
      database_.Find("SELECT session_fingerprint FROM players WHERE id = ? AND session_fingerprint NOT NULL", {userId});
  if (!row) return SessionState::Unknown;
  return row->Bytes(0) == secrets::Fingerprint(key) ? SessionState::Current : SessionState::Replaced;
}

std::optional<Value> Store::FindAnswer(int64_t userId, int64_t messageId) {
  const auto row = database_.Find("SELECT answer FROM answers WHERE player = ? AND message = ?", {userId, messageId});
  return row ? std::optional(MSGPACK::Decode(row->Bytes(0))) : std::nullopt;
}

void Store::AddAnswer(int64_t userId, int64_t messageId, const Value& answer) {
  database_.Run("INSERT INTO answers (player, message, answer) VALUES (?, ?, ?)",
                {userId, messageId, Blob{MSGPACK::Encode(answer)}});
}

std::optional<Value> Store::FindRecord(std::string_view name) {
  const auto row = database_.Find("SELECT record FROM world WHERE name = ?", {name});
  return row ? std::optional(MSGPACK::Decode(row->Bytes(0))) : std::nullopt;
}

void Store::SaveRecord(std::string_view name, const Value& record) {
  database_.Run(
      "INSERT INTO world (name, record) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET record = excluded.record",
      {name, Blob{MSGPACK::Encode(record)}});
}

}  // namespace tormelix::server
