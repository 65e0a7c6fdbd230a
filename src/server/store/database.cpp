#include "server/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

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

constexpr std::string_view kHeldFolders = "/proc/self/fd/";

// The held folder and the name in it of a path that PathInHeldFolder made.
struct HeldFile {
  int folder;
  std::string name;
};
std::optional<HeldFile> heldFileOf(std::string_view path) {
  if (!path.starts_with(kHeldFolders)) return std::nullopt;
  path.remove_prefix(kHeldFolders.size());
  const size_t slash = path.find('/');
  if (slash == 0 || slash == std::string_view::npos || path.find_first_not_of("0123456789") != slash ||
      path.find('/', slash + 1) != std::string_view::npos || slash > 9) {
    return std::nullopt;
  }
  return HeldFile{std::stoi(std::string(path.substr(0, slash))), std::string(path.substr(slash + 1))};
}

// Opens a file of a held folder from the folder's descriptor, and any other by its path.
int openStoreFile(const std::string& path, int flags, mode_t mode) {
  if (const std::optional<HeldFile> held = heldFileOf(path))
    return openat(held->folder, held->name.c_str(), flags, mode);
  return open(path.c_str(), flags, mode);
}

// SQLite's own files as it opens them, but a file of a held folder keeps its path as it is: SQLite would otherwise
// read the link of /proc/self/fd back into the folder's path, and open its files by that path again. Each such file
// that it opens must be the one that the folder's descriptor finds.
sqlite3_vfs* heldFolderSystem() {
  static sqlite3_vfs* const own = sqlite3_vfs_find(nullptr);
  static sqlite3_vfs system = [] {
    Assert(own != nullptr, "SQLite has no file system");
    sqlite3_vfs made = *own;
    made.pNext = nullptr;
    made.zName = "tormelix-held-folder";
    made.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
      if (!heldFileOf(name)) return own->xFullPathname(own, name, size, out);
      if (std::strlen(name) >= static_cast<size_t>(size)) return SQLITE_CANTOPEN;
      std::strcpy(out, name);
      return SQLITE_OK;
    };
    made.xOpen = [](sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
      const int result = own->xOpen(vfs, name, file, flags, outFlags);
      const std::optional<HeldFile> held = name ? heldFileOf(name) : std::nullopt;
      if (result != SQLITE_OK || !held) return result;
      struct stat opened {};
      struct stat there {};
      const bool isSame = stat(name, &opened) == 0 &&
                          fstatat(held->folder, held->name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
                          opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
      return isSame ? SQLITE_OK : SQLITE_CANTOPEN;  // SQLite closes what was opened.
    };
    return made;
  }();
  static const bool isRegistered = sqlite3_vfs_register(&system, 0) == SQLITE_OK;
  Assert(isRegistered, "cannot register the store's file system");
  return &system;
}

// A failure of this code is of the stored bytes themselves, not of the disk that holds them.
StorageFault::Of faultOf(int code) {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? StorageFault::Of::Content : StorageFault::Of::Disk;
}

// The file at a path, as a store opens it: in a held folder from the folder's descriptor.
bool lookAtStoreFile(const std::string& path, struct stat& status) {
  if (const std::optional<HeldFile> held = heldFileOf(path)) {
    return fstatat(held->folder, held->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  }
  return lstat(path.c_str(), &status) == 0;
}

// Whether a failure of this code means that the store could not be opened at all.
bool isUnopened(int code) { return code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH; }

// SQLite gives its journals the mode of the database, which must therefore be right before it first opens it.
void keepToOwner(const std::string& path, const std::string& shown) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string name = shown + suffix;
    const bool isDatabase = *suffix == '\0';
    // Not blocking, in case it is a pipe, which the checks below refuse.
    const int file = openStoreFile(
        path + suffix, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (isDatabase ? O_CREAT : 0), kOwnerOnly);
    if (file < 0 && errno == ENOENT && !isDatabase) continue;
    if (file < 0 && errno == ELOOP)
      Fail(fmt::format("{}: the store's file is a link, which the server never follows", name));
    if (file < 0) Fail(fmt::format("cannot open the store's file {}: {}", name, std::strerror(errno)));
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

std::string PathInHeldFolder(int folder, std::string_view name) {
  return name.empty() ? fmt::format("{}{}", kHeldFolders, folder) : fmt::format("{}{}/{}", kHeldFolders, folder, name);
}

std::string ShownPath(const std::string& path) {
  const std::optional<HeldFile> held = heldFileOf(path);
  if (!held) return path;
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::read_symlink(PathInHeldFolder(held->folder, ""), failure);
  return failure ? path : (folder / held->name).string();
}

Database::Row::Row(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

int64_t Database::Row::Integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::string Database::Row::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

// Nothing is written until the commit, which the guard is asked before.
Database::Transaction::Transaction(Database& database) : database_(database) { database_.run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
  if (!isCommitted_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  if (database_.guard_) database_.guard_();
  database_.run("COMMIT");
  isCommitted_ = true;
}

Database::Database(const std::string& path)
    : path_(path), shownPath_(path.empty() ? "in memory" : ShownPath(path)), connection_(nullptr, sqlite3_close_v2) {
  if (!path.empty()) keepToOwner(path, shownPath_);
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &connection,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, heldFolderSystem()->zName);
  connection_.reset(connection);
  if (result != SQLITE_OK) {
    const std::string message = fmt::format("cannot open the database {}: {}", shownPath_, sqlite3_errstr(result));
    const char* forPlayer = playerLineOf(result);
    if (forPlayer && !isUnopened(result)) throw StorageFault(message, forPlayer, faultOf(result));
    throw Error(message);
  }
  // Where the file cannot be written, SQLite opens it for reading only, and every request would fail.
  if (!path.empty() && sqlite3_db_readonly(connection, "main") == 1) {
    const int file = openStoreFile(path, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0);
    const std::string why = file < 0 ? std::strerror(errno) : "it opens for reading only";
    if (file >= 0) close(file);
    throw Error(fmt::format("cannot write the database {}: {}", shownPath_, why));
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
  try {
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  } catch (const StorageFault& fault) {
    // SQLite opens the file itself at the first statement.
    if (isUnopened(sqlite3_errcode(connection) & 0xff)) throw Error(fault.what());
    throw;
  }
  // A torn or overwritten page would otherwise be found only by the request that reads it.
  const std::optional<Row> verdict = Find("PRAGMA quick_check", {});
  if (verdict && verdict->Bytes(0) != "ok") {
    throw StorageFault(fmt::format("the database {} is damaged: {}", shownPath_, verdict->Bytes(0)),
                       playerLineOf(SQLITE_CORRUPT), StorageFault::Of::Content);
  }
  // The file is open since the first statement, and each file that it opened was the one at its path.
  if (struct stat status{}; !path.empty() && lookAtStoreFile(path, status)) {
    deviceAndInode_.emplace(status.st_dev, status.st_ino);
  }
}

std::optional<std::string> Database::Moved() const {
  if (!deviceAndInode_) return std::nullopt;
  struct stat status {};
  if (!lookAtStoreFile(path_, status)) {
    return fmt::format("the database {} is no longer where the server opened it: {}", shownPath_, std::strerror(errno));
  }
  if (std::pair<uint64_t, uint64_t>(status.st_dev, status.st_ino) != *deviceAndInode_) {
    return fmt::format("the database {} is no longer the file that the server opened: another was put in its place",
                       shownPath_);
  }
  return std::nullopt;
}

void Database::RunScript(const char* statements) {
  if (guard_ && sqlite3_get_autocommit(connection_.get()) != 0) guard_();
  run(statements);
}

void Database::run(const char* statements) {
  check(sqlite3_exec(connection_.get(), statements, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Run(const char* statement, Parameters parameters) { Find(statement, parameters); }

std::optional<Database::Row> Database::Find(const char* query, Parameters parameters) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection_.get(), query, -1, &statement, nullptr) == SQLITE_OK);
  Row row(statement);
  int index = 0;
  for (const Parameter& parameter : parameters) check(std::visit(Binder{statement, ++index}, parameter) == SQLITE_OK);
  if (guard_ && sqlite3_get_autocommit(connection_.get()) != 0 && sqlite3_stmt_readonly(statement) == 0) guard_();

  const int result = sqlite3_step(statement);
  if (result == SQLITE_DONE) return std::nullopt;
  check(result == SQLITE_ROW);
  return row;
}

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection_.get()); }

void Database::check(bool succeeded) const {
  if (succeeded) return;
  std::string message = fmt::format("database {}: {}", shownPath_, sqlite3_errmsg(connection_.get()));
  const int code = sqlite3_errcode(connection_.get()) & 0xff;
  // SQLite's "disk I/O error" says nothing of a disk that is full, or of any other cause that the system gave.
  if (const int cause = sqlite3_system_errno(connection_.get());
      cause != 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN)) {
    message += fmt::format(" ({})", std::strerror(cause));
  }
  if (const char* forPlayer = playerLineOf(code)) throw StorageFault(message, forPlayer, faultOf(code));
  throw Error(message);
}

}  // namespace tormelix::server
