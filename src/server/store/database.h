// One SQLite connection. Statements are literals and every value is a bound parameter; a failure throws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tormelix::server {

class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Parameter = std::variant<int64_t, std::string_view, Blob>;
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

  // An empty path makes a database that lives in memory only.
  explicit Database(const std::string& path);

  void RunScript(const char* statements);
  void Run(const char* statement, Parameters parameters);
  std::optional<Row> Find(const char* query, Parameters parameters);
  int64_t LastInsertedId() const;

 private:
  void check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tormelix::server
