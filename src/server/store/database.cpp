#include "server/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"

namespace tormelix::server {
namespace {

constexpr int kBusyTimeoutMilliseconds = 5000;
constexpr mode_t kOwnerOnly = 0600;

// What a player is told of a failure of this kind, if it is one of the disk's rather than of the program's.
const char* playerLineOf(int code) {
  switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "存档损坏，服务器无法读取玩家的数据";
    case SQLITE_FULL: return "服务器的磁盘已满，这次的进度没能保存";
    case SQLITE_READONLY: return "服务器的存档是只读的，这次的进度没能保存";
    case SQLITE_IOERR: return "服务器读写存档出错，这次的进度没能保存";
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "服务器打不开存档";
    default: return nullptr;
  }
}

// SQLite gives its journals the mode of the database, which must therefore be right before it first opens it.
void keepToOwner(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string name = path + suffix;
    const bool isDatabase = *suffix == '\0';
    // Not blocking, in case it is a pipe, which the checks below refuse.
    const int file =
        open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (isDatabase ? O_CREAT : 0), kOwnerOnly);
    if (file < 0 && errno == ENOENT && !isDatabase) continue;
    if (file < 0 && errno == ELOOP)
      Fail(fmt::format("{}: the store's file is a link, which the server never follows", name));
    if (file < 0) return;  // SQLite says why, as a fault of the store.
    struct stat status {};
    const std::optional<std::string> refusal = fstat(file, &status) != 0 || !S_ISREG(status.st_mode)
                                                   ? fmt::format("{}: the store's file is no plain file", name)
                                                   : NotOwnedAlone(name, status);
    if (!refusal) fchmod(file, kOwnerOnly);
    close(file);
    if (refusal) Fail(*refusal);
  }
}

struct Binder {
  sqlite3_stmt* statement;
  int index;

  // SQLite reads a null pointer as NULL, which an empty view may well hold.
  static const char* start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

  int operator()(int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
  int operator()(std::string_view text) const {
    return sqlite3_bind_text64(statement, index, start(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  int operator()(Database::Blob blob) const {
    return sqlite3_bind_blob64(statement, index, start(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT);
  }
  int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
};

}  // namespace

std::optional<std::string> NotOwnedAlone(const std::string& path, const struct stat& status) {
  if (status.st_uid != geteuid()) {
    return fmt::format(
        "{}: it is the OS user {}'s, who could read and change every account and save; give the server "
        "a folder of its own user's",
        path, status.st_uid);
  }
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return fmt::format(
        "{}: other users may write it, and so change every account and save; make it its owner's alone "
        "(chmod go-w)",
        path);
  }
  return std::nullopt;
}

Database::Row::Row(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

int64_t Database::Row::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Database::Row::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Transaction::Transaction(Database& database) : database_(database) { database_.RunScript("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  if (!isCommitted_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  database_.RunScript("COMMIT");
  isCommitted_ = true;
}

Database::Database(const std::string& path) : path_(path), connection_(nullptr, sqlite3_close_v2) {
  if (!path.empty()) keepToOwner(path);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &connection,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  connection_.reset(connection);
  if (result != SQLITE_OK) {
    const std::string message = fmt::format("cannot open the database {}: {}", path, sqlite3_errstr(result));
    if (const char* forPlayer = playerLineOf(result)) throw StorageFault(message, forPlayer);
    throw Error(message);
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  // A torn or overwritten page would otherwise be found only by the request that reads it.
  const std::optional<Row> verdict = Find("PRAGMA quick_check", {});
  if (verdict && verdict->Bytes(0) != "ok") {
    throw StorageFault(fmt::format("the database {} is damaged: {}", path, verdict->Bytes(0)),
                       playerLineOf(SQLITE_CORRUPT));
  }
}

void Database::RunScript(const char* statements) {
  check(sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Run(const char* statement, Parameters parameters) { Find(statement, parameters); }

std::optional<Database::Row> Database::Find(const char* query, Parameters parameters) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), query, -1, &statement, nullptr) == SQLITE_OK);
  Row row(statement);
  int index = 0;
  for (const Parameter& parameter : parameters) check(std::visit(Binder{statement, ++index}, parameter) == SQLITE_OK);

  const int result = sqlite3_step(statement);
  if (result == SQLITE_DONE) return std::nullopt;
  check(result == SQLITE_ROW);
  return row;
}

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection_.get()); }

void Database::check(bool succeeded) const {
  if (succeeded) return;
  const std::string message =
      fmt::format("database {}: {}", path_.empty() ? "in memory" : path_, sqlite3_errmsg(connection_.get()));
  if (const char* forPlayer = playerLineOf(sqlite3_errcode(connection_.get()) & 0xff)) {
    throw StorageFault(message, forPlayer);
  }
  throw Error(message);
}

}  // namespace tormelix::server
