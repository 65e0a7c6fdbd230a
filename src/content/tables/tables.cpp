/*
 * Loads tables on first demand, caches them by path and exchanges them in place on reload. The
 * typed methods of the header come down to `import`, which calls `load` once per path; the Form
 * kept beside each table lets `Reload` work without knowing its type. Folder listings are cached
 * as well, and scanned again when a name is not found.
 */
#include "content/tables/tables.h"

#include <filesystem>

#include "base/disk.h"
#include "base/error.h"
#include "base/json.h"
#include "base/package.h"

namespace tormelix {

Tables::Tables() : Tables(PackageDir()) {}
Tables::Tables(std::string scriptDir) : scriptDir_(std::move(scriptDir)) {}
Tables::~Tables() = default;

bool Tables::Reload(std::string_view path, std::optional<std::string_view> text) {
  const auto entry = loaded_.find(path);
  if (entry == loaded_.end()) return false;
  Loaded& current = entry->second;
  // Loading comes first: if it throws, nothing has been changed yet.
  Loaded fresh = load(path, current.form, text);
  // Exchanges the contents, not the pointers, so references handed out earlier now show the new
  // version, and `fresh.table` holds the old one.
  current.form.replace(current.table.get(), fresh.table.get());
  current.fileTime = fresh.fileTime;
  // Live objects may still point at rows of the old version.
  replaced_.push_back(std::move(fresh.table));
  return true;
}

std::vector<std::string> Tables::Modified() const {
  std::vector<std::string> paths;
  for (const auto& [path, loaded] : loaded_) {
    // A file that has gone yields the smallest possible time, so it is not reported.
    if (fileTime(path) > loaded.fileTime) paths.push_back(path);
  }
  return paths;
}

const void* Tables::import(std::string_view path, const Form& form) const {
  auto entry = loaded_.find(path);
  // Nothing is stored when `load` throws, so the next request tries again.
  if (entry == loaded_.end()) entry = loaded_.emplace(path, load(path, form, std::nullopt)).first;
  return entry->second.table.get();
}

const Tables::Names& Tables::list(std::string_view folder) const {
  const auto known = folders_.find(folder);
  return known != folders_.end() ? known->second : scan(folder);
}

// A member may have been written since the folder was listed.
bool Tables::hasMember(std::string_view folder, std::string_view name) const {
  return list(folder).contains(name) || scan(folder).contains(name);
}

// Names are only added to the cached set. A folder that cannot be opened gives an empty listing,
// not an exception.
const Tables::Names& Tables::scan(std::string_view folder) const {
  Names& names = folders_[std::string(folder)];
  std::error_code noSuchFolder;
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(scriptDir_) / folder, noSuchFolder)) {
    if (file.path().extension() == ".json") names.insert(file.path().stem());
  }
  return names;
}

Tables::Loaded Tables::load(std::string_view path, const Form& form, std::optional<std::string_view> text) const {
  const std::string name = fmt::format("{}.json", path);
  // Taken before the file is read, so that a write in between leaves the file newer than the
  // recorded time and Modified reports it.
  const int64_t time = fileTime(path);
  const std::optional<std::string> content = text ? std::string(*text) : ReadFile(fullPath(path));
  if (!content) throw Error(fmt::format("{}: cannot be read in {}", name, scriptDir_));
  return {form.load({name, JSON::Decode(*content, name)}), form, time};
}

std::string Tables::fullPath(std::string_view path) const { return fmt::format("{}/{}.json", scriptDir_, path); }

int64_t Tables::fileTime(std::string_view path) const {
  std::error_code noSuchFile;
  return std::filesystem::last_write_time(fullPath(path), noSuchFile).time_since_epoch().count();
}

}  // namespace tormelix
