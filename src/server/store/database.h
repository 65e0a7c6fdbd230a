// One SQLite connection. Statements are literals and every value is a bound parameter; a failure throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/error.h"

struct sqlite3;
struct stat;
struct sqlite3_stmt;

namespace tormelix::server {

// A store that cannot be read or written for a reason outside the program: a broken or missing file, a full or
// read-only disk. The message names the file and the cause, for the log; `ForPlayer` is one line for the player.
class StorageFault : public Error {
 public:
  // Whether what the store holds is broken or gone, which stays so until someone mends it, or the disk failed to read
  // or write it, which may serve again once it has room or is writable. One that `isLogged` has been logged where it
  // was found, and needs no line of each request that meets it.
  enum class Of { Disk, Content };

  StorageFault(const std::string& message, std::string forPlayer, Of of = Of::Disk, bool isLogged = false)
      : Error(message), forPlayer_(std::move(forPlayer)), of_(of), isLogged_(isLogged) {}
  const std::string& ForPlayer() const { return forPlayer_; }
  bool IsOfContent() const { return of_ == Of::Content; }
  bool IsLogged() const { return isLogged_; }

 private:
  std::string forPlayer_;
  Of of_;
  bool isLogged_ = false;
};

// Why the folder or file of a store at the path may not serve, naming it, unless it is this process's user's and no
// other user may write it: whoever else could change it would have every account and save.
std::optional<std::string> NotOwnedAlone(const std::string& path, const struct stat& status);

// A path by which SQLite, which opens files by path only, reaches the file of that name in a folder held open by the
// descriptor `folder`: through /proc/self/fd, which leads to that open folder itself, wherever it is now and whatever
// has been put at its old path since. Every file that a store opens by such a path is checked to be the one that the
// descriptor finds. An empty name is the folder.
std::string PathInHeldFolder(int folder, std::string_view name);
// A path as a message shows it: one in a held folder by the folder's path of the moment.
std::string ShownPath(const std::string& path);

class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Parameter = std::variant<int64_t, std::string_view, Blob, std::nullptr_t>;  // nullptr is NULL.
  using Parameters = std::initializer_list<Parameter>;

  // The first row of a result.
  class Row {
   public:
    int64_t Integer(int column) const;
    std::string Bytes(int column) const;

   private:
    friend class Database;
    explicit Row(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  // Undoes everything done during its life unless it is committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

   private:
    Database& database_;
    bool isCommitted_ = false;
  };

  // An empty path makes a database that lives in memory only. A file is readable by its owner only, and is checked
  // for damage: a damaged one throws a StorageFault, and is left as it is. The file and its journals are never followed
  // where they are links; one that is a link, another user's, or writable by others throws an Error, as does one
  // that cannot be opened at all, or only for reading, with its cause.
  explicit Database(const std::string& path);

  void RunScript(const char* statements);
  void Run(const char* statement, Parameters parameters);
  std::optional<Row> Find(const char* query, Parameters parameters);
  int64_t LastInsertedId() const;

  // Called before every write: before a statement that writes outside a transaction, before a script outside one, and
  // before a transaction is committed. It throws to refuse the write, which is then not made.
  void GuardWrites(std::function<void()> guard) { guard_ = std::move(guard); }
  // Why the file is no longer the one that this connection opened, naming it: it was removed, or another was put in
  // its place, and what is written goes where no later opening finds it. None while it is, and for one in memory.
  std::optional<std::string> Moved() const;

 private:
  void check(bool succeeded) const;
  void run(const char* statements);

  std::string path_;
  std::string shownPath_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  // Of the file as opened.
  std::optional<std::pair<uint64_t, uint64_t>> deviceAndInode_;
  std::function<void()> guard_;
};

}  // namespace tormelix::server
