// Hot update: one object a check. It compares versions with the patch server and, once its driver has confirmed the
// download, fetches the changed resources and the table bundle one at a time and merges them into the assets folder.
#pragma once

#include <set>

#include "account/patch_files.h"
#include "core/object.h"

namespace tormelix::PATCH {

enum class PatchType { TYPE_NULL_PATCH = 1, TYPE_PATCH };
using enum PatchType;

struct FileProgress {
  double Percentage = 0, Now = 0, Total = 0;
  std::string_view FileType;
  std::string FilePath;
};

struct FileArrived {
  std::string_view FileType;
  std::string FilePath;
  std::optional<int64_t> Size;  // As listed, for a resource or the bundle.
};

struct FileFailed {
  int ErrorCode = 0;
  std::string_view FileType;
  std::string FilePath;
};

struct DownloadOffer {
  int64_t Size = 0;
  int FileCount = 0;
};

struct Finish {
  PatchType Type = TYPE_NULL_PATCH;
};

// The error code of a file whose size is not the listed one.
inline constexpr int kWrongSize = -2;

inline constexpr EventType<FileProgress> EVENT_ONE_FILE_PROG{"EVENT_ONE_FILE_PROG"};
inline constexpr EventType<FileArrived> EVENT_ONE_FILE_SUCC{"EVENT_ONE_FILE_SUCC"};
inline constexpr EventType<FileFailed> EVENT_ONE_FILE_ERR{"EVENT_ONE_FILE_ERR"};
inline constexpr EventType<FileArrived> EVENT_FINISH_VERSION_FILE{"EVENT_FINISH_VERSION_FILE"};
inline constexpr EventType<FileArrived> EVENT_FINISH_LIST_FILE{"EVENT_FINISH_LIST_FILE"};
inline constexpr EventType<FileArrived> EVENT_FINISH_ONE_RES_FILE{"EVENT_FINISH_ONE_RES_FILE"};
inline constexpr EventType<> EVENT_FINISH_ALL_RES_FILES{"EVENT_FINISH_ALL_RES_FILES"};
inline constexpr EventType<FileArrived> EVENT_FINISH_SRC{"EVENT_FINISH_SRC"};
inline constexpr EventType<> EVENT_UNPACK_SRC_FAILED{"EVENT_UNPACK_SRC_FAILED"};

// The run waits until its driver calls StartToDownloadAllRes.
inline constexpr EventType<DownloadOffer> EVENT_DOWNLOAD_CONFIRM{"EVENT_DOWNLOAD_CONFIRM"};
// Every run ends with exactly one of these two. The first stands for a failure at any step.
inline constexpr EventType<> EVENT_VERSION_FAILED{"EVENT_VERSION_FAILED"};
inline constexpr EventType<Finish> EVENT_FINISH_PATCH{"EVENT_FINISH_PATCH"};

class clsAssetsPatch : public clsObject {
 public:
  void SetUrlPrefix(std::string prefix) { urlPrefix_ = std::move(prefix); }
  void SetBaseDir(std::string path) { baseDir_ = std::move(path); }

  void StartToGetVersionFile();
  void StartToDownloadAllRes();

  // In bytes, by the listed sizes.
  int64_t GetTotalSize() const { return totalSize_; }
  int64_t GetDownloadedSize() const { return downloadedSize_; }
  int64_t GetSrcSize() const { return srcSize_; }

  const FileInfoMap& GetFileInfoMap() const { return fileInfoMap_; }
  bool IsAllResDownloaded() const { return fileMapToDownload_.empty() && downloadingFileMap_.empty(); }
  std::string GetFullPathByRelaPath(std::string_view relPath) const;

 private:
  void Init() override;

  void startToDownloadOneFile(std::string_view relPath, std::string_view fileType, std::optional<int64_t> size = {});
  void onDownloaded(const FileArrived& file);
  void onFileArrived(const FileArrived& file);
  void compareVersions();
  void compareLists();
  void mergePatch();
  void fail(std::string_view why);

  std::string urlPrefix_;
  std::string baseDir_;
  FileInfoMap fileInfoMap_;
  FileInfoMap fileMapToDownload_;
  std::set<std::string> downloadingFileMap_;
  int64_t totalSize_ = 0;
  int64_t srcSize_ = 0;
  int64_t downloadedSize_ = 0;
};

std::shared_ptr<clsAssetsPatch> Create();

// Where the patch server keeps the files of this channel and phone system.
std::string GetUrlPrefixOfBuild();

}  // namespace tormelix::PATCH
