// The data tables of one script folder, each loaded into its typed form when it is first asked for.
//
// A table is a struct of sheets with `static constexpr std::string_view kPath` (without ".json") and
// `static T Load(const TableFile&)`; content/tables/config_table.h is a small one. A family of files of one form, such
// as the teams, has `kFolder` in place of `kPath`. A table that keeps something across a reload has `void Succeed(const
// T& previous)`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/fields.h"
#include "base/value.h"
#include "content/tables/sheet.h"

namespace tormelix {

// A table's parsed file. `DecodeAs<T>(file.root, file.name)` is all that most loaders need.
struct TableFile {
  std::string name;
  Value root;
};

class Tables {
 public:
  using Names = std::set<std::string, std::less<>>;

  // `scriptDir` is the folder that holds autocode/; the package's when none is given.
  Tables();
  explicit Tables(std::string scriptDir);
  Tables(const Tables&) = delete;
  ~Tables();

  // Throws an Error that names the file, line, row and column when the table is broken. The table and its rows stay
  // where they are for as long as this object lives.
  template <class T>
  const T& Get() const {
    const void*& table = byType_[&T::kPath];
    if (!table) table = import(T::kPath, kForm<T>);
    return *static_cast<const T*>(table);
  }

  // The member `name` of a family; null when there is none. The name is looked up, so it may come from anywhere.
  template <class T>
  const T* Find(std::string_view name) const {
    if (!hasMember(T::kFolder, name)) return nullptr;
    return static_cast<const T*>(import(std::string(T::kFolder).append("/").append(name), kForm<T>));
  }

  template <class T>
  const Names& List() const {
    return list(T::kFolder);
  }

  // Reloads a loaded table in place, from `text` or else from its file, and answers whether it was loaded. Rows of
  // the old version stay readable. When the new version is broken this throws, and the old one stays.
  bool Reload(std::string_view path, std::optional<std::string_view> text = {});

  // The paths of the loaded tables whose files have changed since.
  std::vector<std::string> Modified() const;

 private:
  // How to load and exchange tables of one type, so that nothing else here needs to know the type.
  struct Form {
    std::shared_ptr<void> (*load)(const TableFile&);
    void (*replace)(void* current, void* fresh);
  };

  template <class T>
  static void replace(T& current, T& fresh) {
    if constexpr (requires { fresh.Succeed(current); }) fresh.Succeed(current);
    std::swap(current, fresh);
  }

  template <class T>
  static constexpr Form kForm{
      [](const TableFile& file) -> std::shared_ptr<void> { return std::make_shared<T>(T::Load(file)); },
      [](void* current, void* fresh) { replace(*static_cast<T*>(current), *static_cast<T*>(fresh)); }};

  struct Loaded {
    std::shared_ptr<void> table;
    Form form;
    int64_t fileTime;
  };

  const void* import(std::string_view path, const Form& form) const;
  const Names& list(std::string_view folder) const;
  const Names& scan(std::string_view folder) const;
  bool hasMember(std::string_view folder, std::string_view name) const;
  Loaded load(std::string_view path, const Form& form, std::optional<std::string_view> text) const;
  std::string fullPath(std::string_view path) const;
  int64_t fileTime(std::string_view path) const;

  std::string scriptDir_;
  mutable std::map<std::string, Loaded, std::less<>> loaded_;
  mutable std::unordered_map<const void*, const void*> byType_;
  mutable std::map<std::string, Names, std::less<>> folders_;
  std::vector<std::shared_ptr<void>> replaced_;
};

}  // namespace tormelix
