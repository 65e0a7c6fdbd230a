/*
 * Turns the version file and the list into structs, and carries a finished download into the
 * assets folder. Both text formats go through one line reader and one number parser, so a missing
 * file, a short line or a bad number ends as empty or zero instead of an error. UnpackBundle has
 * to succeed before MergeIntoAssets is called, because the merge moves the unpacked folder that it
 * leaves in the temporary folder. Nothing is kept in memory between calls; the steps share only
 * the files on disk.
 */
#include "account/patch_files.h"

#include <fmt/format.h>

#include "base/text.h"
#include "core/file.h"
#include "core/global.h"
#include "core/native_layer.h"
#include "core/time.h"

namespace tormelix::PATCH {
namespace {

// Fewer than 2^23 entries, about eight million, add up below 2^63 even if each has this size.
constexpr int64_t kLargestNumber = int64_t{1} << 40;  // Small enough for any list's sizes to be added up.

std::string inside(std::string_view folder, std::string_view name) { return fmt::format("{}/{}", folder, name); }

std::string unpackedSrc() { return inside(GGetTempDirFullPath(), "src"); }

// The first three fields of each line that has any.
std::vector<std::vector<std::string>> readLines(const std::string& path) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : QSplit(CExternal::getFileData(path).value_or(""), '\n')) {
    if (Strip(line).empty()) continue;
    std::vector<std::string>& fields = lines.emplace_back(Split(line));
    // Pads short lines with empty fields and drops the surplus, so that callers may read fields 0
    // to 2 unchecked.
    fields.resize(3);
    for (std::string& field : fields) field = std::string(Strip(field));
  }
  return lines;
}

// Text that is no number and negative numbers both give 0; a larger number is cut to the limit.
int64_t numberIn(std::string_view text) { return std::clamp<int64_t>(ParseInt(text).value_or(0), 0, kLargestNumber); }

}  // namespace

std::string GetLocalVersionListFilePath() {
  return GIsStartingFromPackage() ? std::string(TYPE_FILE_VERSION) : inside(GGetAssetsDirFullPath(), TYPE_FILE_VERSION);
}

VersionInfo parseVersionFile(const std::string& path) {
  VersionInfo info;
  for (const std::vector<std::string>& fields : readLines(path)) {
    // The value is the third field and the second is ignored. A line without a value leaves the
    // default, and of two lines with one key the later wins.
    const std::string &key = fields[0], &value = fields[2];
    if (value.empty()) continue;
    if (key == "EngineVersion") info.EngineVersion = numberIn(value);
    if (key == "ResVersion") info.ResVersion = numberIn(value);
    if (key == "SrcVersion") info.SrcVersion = numberIn(value);
    if (key == "SvnVersion") info.SvnVersion = numberIn(value);
    if (key == "SrcBinSize") info.SrcBinSize = numberIn(value);
    if (key == "PackageVersion") info.PackageVersion = value;
    if (key == "CreateTime") info.CreateTime = value;
  }
  return info;
}

FileInfoMap parseListFile(const std::string& path) {
  FileInfoMap files;
  for (const std::vector<std::string>& fields : readLines(path)) {
    // A path listed as "a.png" gets the key "res/a.png". A repeated path keeps its last line, and
    // a missing size or revision counts as 0.
    files[inside(RES_DIR_PREFIX, fields[0])] = {.Size = numberIn(fields[1]), .Rev = numberIn(fields[2])};
  }
  return files;
}

FileInfoMap collectLocalListInfo() {
  FileInfoMap files = parseListFile(inside(GGetAssetsDirFullPath(), TYPE_FILE_LIST));
  // A map's merge adds only keys that are not there yet, so the assets list must be read first for
  // its entries to win.
  files.merge(parseListFile(std::string(TYPE_FILE_LIST)));
  return files;
}

bool UnpackBundle(const std::string& baseDir) {
  // Tables left by an earlier try would pass the folder check below, so unpacking starts only once
  // they are gone.
  FILES::Remove(unpackedSrc());
  // Merged, a bundle without tables would leave the client on the package's version, to fetch it again at every login.
  return !FILES::IsExits(unpackedSrc()) &&
         CExternal::unpackZipFilesToDir(inside(baseDir, TYPE_FILE_SRC), GGetTempDirFullPath()) &&
         FILES::IsDir(inside(unpackedSrc(), "autocode"));
}

bool MergeIntoAssets(const std::string& baseDir) {
  const std::string assets = GGetAssetsDirFullPath();
  const std::string lock = inside(assets, CExternal::LOCKFILE_NAME);
  // This folder may be absent, as when no resource changed; the merge then goes on with the list.
  const std::string res = inside(baseDir, RES_DIR_PREFIX);
  // Each index follows what it describes, so that the next run fetches again whatever an interrupted one left behind.
  return CExternal::saveFileData(lock, std::to_string(TIME::GetTimeNow())) &&
         (!FILES::IsExits(res) || FILES::Mv(res, assets)) && FILES::Mv(inside(baseDir, TYPE_FILE_LIST), assets) &&
         FILES::Mv(unpackedSrc(), assets) && FILES::Mv(inside(baseDir, TYPE_FILE_VERSION), assets) &&
         CExternal::removeDirOrFile(lock);
}

}  // namespace tormelix::PATCH
