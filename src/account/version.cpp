/*
 * Looks up a key in a text file of "key = digits" entries and hands back its digits as text. Each
 * public query passes its key to read, which fetches the whole file, splits it into lines and lets
 * parseLine pick an entry from each. Nothing is kept between calls.
 */
#include "account/version.h"

#include "base/text.h"
#include "core/native_layer.h"

namespace tormelix::VERSION {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kKeyCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Entry {
  std::string_view key;
  std::string_view digits;
};

// The first "key = digits" of a line, wherever it stands.
std::optional<Entry> parseLine(std::string_view line) {
  // An "=" without a key before it and digits after it is passed over. In "a = b, ResVersion =
  // 12;" the first "=" has no digits behind it, so the second one gives ResVersion and 12.
  for (size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
    const std::string_view before = Strip(line.substr(0, at));
    const std::string_view after = Strip(line.substr(at + 1));
    // When all of the text before "=" is key characters, find_last_not_of gives npos, and adding 1
    // wraps to 0, which keeps the whole text.
    const Entry entry{before.substr(before.find_last_not_of(kKeyCharacters) + 1),
                      after.substr(0, after.find_first_not_of(kDigits))};
    if (!entry.key.empty() && !entry.digits.empty()) return entry;
  }
  return std::nullopt;
}

std::optional<std::string> read(bool isPackage, std::string_view key) {
  const std::string path =
      isPackage ? CExternal::getPackagetVersionFileFullPath() : CExternal::getAssetVersionFileFullPath();
  std::optional<std::string> digits;
  for (const std::string& line : QSplit(CExternal::getFileData(path).value_or(""), '\n')) {
    // A later line with the same key replaces an earlier one.
    if (const std::optional<Entry> entry = parseLine(line); entry && entry->key == key) digits = entry->digits;
  }
  return digits;
}

}  // namespace

std::optional<std::string> GetEngineVersion(bool isPackage) { return read(isPackage, "EngineVersion"); }
std::optional<std::string> GetPackageVersion(bool isPackage) { return read(isPackage, "PackageVersion"); }
std::optional<std::string> GetResVersion(bool isPackage) { return read(isPackage, "ResVersion"); }
std::string GetSrcVersion(bool isPackage) { return read(isPackage, "SrcVersion").value_or("0"); }
std::string GetSvnVersion(bool isPackage) { return read(isPackage, "SvnVersion").value_or("0"); }

}  // namespace tormelix::VERSION
