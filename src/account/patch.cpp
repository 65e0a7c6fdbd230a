#include "account/patch.h"

#include <filesystem>

#include "account/web_client.h"
#include "base/disk.h"
#include "core/downloader.h"
#include "core/file.h"
#include "core/global.h"
#include "core/log.h"
#include "core/settings.h"

namespace tormelix::PATCH {
namespace {

bool hasSize(const std::string& path, int64_t size) {
  std::error_code error;
  return std::cmp_equal(std::filesystem::file_size(path, error), size);
}

}  // namespace

void clsAssetsPatch::Init() {
  AddEventListener(*this, EVENT_ONE_FILE_SUCC, [this](const FileArrived& file) { onFileArrived(file); });
  AddEventListener(*this, EVENT_ONE_FILE_ERR, [this](const FileFailed& file) {
    fail(fmt::format("error {} fetching {}", file.ErrorCode, file.FilePath));
  });
  AddEventListener(*this, EVENT_FINISH_VERSION_FILE, [this] { compareVersions(); });
  AddEventListener(*this, EVENT_FINISH_LIST_FILE, [this] { compareLists(); });
  AddEventListener(*this, EVENT_FINISH_ONE_RES_FILE, [this] { StartToDownloadAllRes(); });
  AddEventListener(*this, EVENT_FINISH_ALL_RES_FILES,
                   [this] { startToDownloadOneFile(TYPE_FILE_SRC, TYPE_FILE_SRC, srcSize_); });
  AddEventListener(*this, EVENT_FINISH_SRC, [this] { mergePatch(); });
}

void clsAssetsPatch::StartToGetVersionFile() {
  Assert(!baseDir_.empty(), "a patch needs a base folder");
  // What an earlier run left there would be merged along with this run's files.
  const std::string leftovers = GetFullPathByRelaPath(RES_DIR_PREFIX);
  FILES::Remove(leftovers);
  if (FILES::IsExits(leftovers)) return fail("cannot clear " + leftovers);
  startToDownloadOneFile(TYPE_FILE_VERSION, TYPE_FILE_VERSION);
}

void clsAssetsPatch::StartToDownloadAllRes() {
  if (IsAllResDownloaded()) return DispatchEvent(EVENT_FINISH_ALL_RES_FILES);
  if (!downloadingFileMap_.empty()) return;
  const auto next = fileMapToDownload_.extract(fileMapToDownload_.begin());
  startToDownloadOneFile(next.key(), TYPE_FILE_RES, next.mapped().Size);
}

std::string clsAssetsPatch::GetFullPathByRelaPath(std::string_view relPath) const {
  return fmt::format("{}/{}", baseDir_, relPath);
}

void clsAssetsPatch::startToDownloadOneFile(std::string_view relPath, std::string_view fileType,
                                            std::optional<int64_t> size) {
  const FileArrived file{.FileType = fileType, .FilePath = std::string(relPath), .Size = size};
  Assert(downloadingFileMap_.insert(file.FilePath).second, file.FilePath + " is already being downloaded");
  const std::string fullPath = GetFullPathByRelaPath(relPath);
  FILES::MkDir(FILES::Dirname(fullPath));

  const std::string url = urlPrefix_ + '/' + ReplaceAll(Escape(relPath), "%2F", "/");
  const auto downloader = DOWNLOADER::Create(url, file.FilePath, fullPath);
  AddEventListener(*downloader, DOWNLOADER::EVENT_PROGRESS, [this, file](const DOWNLOADER::Progress& progress) {
    DispatchEvent(EVENT_ONE_FILE_PROG,
                  {progress.Percentage, progress.Now, progress.Total, file.FileType, file.FilePath});
  });
  AddEventListener(*downloader, DOWNLOADER::EVENT_ERROR, [this, file](const DOWNLOADER::Failure& failure) {
    downloadingFileMap_.erase(file.FilePath);
    DispatchEvent(EVENT_ONE_FILE_ERR, {failure.ErrorCode, file.FileType, file.FilePath});
  });
  AddEventListener(*downloader, DOWNLOADER::EVENT_SUCCEED, [this, file] { onDownloaded(file); });
  downloader->Start();
}

void clsAssetsPatch::onDownloaded(const FileArrived& file) {
  downloadingFileMap_.erase(file.FilePath);
  if (file.Size > 0 && !hasSize(GetFullPathByRelaPath(file.FilePath), *file.Size)) {
    DispatchEvent(EVENT_ONE_FILE_ERR, {kWrongSize, file.FileType, file.FilePath});
  } else {
    DispatchEvent(EVENT_ONE_FILE_SUCC, file);
  }
}

void clsAssetsPatch::onFileArrived(const FileArrived& file) {
  downloadedSize_ += file.Size.value_or(0);
  if (file.FileType == TYPE_FILE_VERSION) DispatchEvent(EVENT_FINISH_VERSION_FILE, file);
  if (file.FileType == TYPE_FILE_LIST) DispatchEvent(EVENT_FINISH_LIST_FILE, file);
  if (file.FileType == TYPE_FILE_RES) DispatchEvent(EVENT_FINISH_ONE_RES_FILE, file);
  if (file.FileType == TYPE_FILE_SRC) DispatchEvent(EVENT_FINISH_SRC, file);
}

void clsAssetsPatch::compareVersions() {
  const VersionInfo remote = parseVersionFile(GetFullPathByRelaPath(TYPE_FILE_VERSION));
  if (!remote.PackageVersion) return fail("the version file has no PackageVersion");
  if (remote.PackageVersion <= parseVersionFile(GetLocalVersionListFilePath()).PackageVersion) {
    return DispatchEvent(EVENT_FINISH_PATCH, {TYPE_NULL_PATCH});
  }
  srcSize_ = remote.SrcBinSize;
  startToDownloadOneFile(TYPE_FILE_LIST, TYPE_FILE_LIST);
}

void clsAssetsPatch::compareLists() {
  const FileInfoMap local = collectLocalListInfo();
  totalSize_ = srcSize_;
  for (const auto& [path, listed] : parseListFile(GetFullPathByRelaPath(TYPE_FILE_LIST))) {
    if (!IsContainedPath(path.substr(RES_DIR_PREFIX.size() + 1)))
      return fail("the list names a path outside res: " + path);
    if (const auto have = local.find(path); have != local.end() && have->second.Rev >= listed.Rev) continue;
    fileInfoMap_[path] = listed;
    totalSize_ += listed.Size;
  }
  fileMapToDownload_ = fileInfoMap_;
  DispatchEvent(EVENT_DOWNLOAD_CONFIRM, {.Size = totalSize_, .FileCount = static_cast<int>(fileInfoMap_.size()) + 1});
}

void clsAssetsPatch::mergePatch() {
  if (!UnpackBundle(baseDir_)) {
    DispatchEvent(EVENT_UNPACK_SRC_FAILED);
    return fail("the bundle cannot be unpacked");
  }
  if (!MergeIntoAssets(baseDir_)) return fail("the files cannot be moved into the assets folder");
  DispatchEvent(EVENT_FINISH_PATCH, {TYPE_PATCH});
}

void clsAssetsPatch::fail(std::string_view why) {
  GPWarnf("patch failed: {}", why);
  DispatchEvent(EVENT_VERSION_FAILED);
}

std::shared_ptr<clsAssetsPatch> Create() { return New<clsAssetsPatch>(); }

std::string GetUrlPrefixOfBuild() {
  const Settings& settings = GetSettings();
  return web::UrlOf(fmt::format("{}/{}{}/{}", web::kPatchPath, settings.mCHANNEL_NAME, settings.mIS_DEV ? "_dev" : "",
                                GIsAndroid() ? "android" : "ios"));
}

}  // namespace tormelix::PATCH
