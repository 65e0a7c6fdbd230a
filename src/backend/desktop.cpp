#include "backend/desktop.h"

#include <SDL_misc.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "backend/handle.h"
#include "base/disk.h"
#include "base/text.h"

namespace tormelix::backend {
namespace {

namespace fs = std::filesystem;

bool isSafeEntry(zip_t* archive, zip_uint64_t index) {
  const char* name = zip_get_name(archive, index, 0);
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (!name || zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  return IsContainedPath(name) && !(system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16));
}

bool unpackEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder) {
  const fs::path path = folder / zip_get_name(archive, index, 0);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error || !path.has_filename()) return !error;

  const Handle<zip_file_t, zip_fclose> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return false;
  std::ofstream file(path, std::ios::binary);
  std::array<char, 64 * 1024> buffer;
  zip_int64_t count = 0;
  while ((count = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0) file.write(buffer.data(), count);
  file.close();
  // A wrong checksum shows as a failure of the last read.
  return count == 0 && file.good();
}

}  // namespace

bool OpenInSystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool Desktop::UnpackZipFilesToDir(const std::string& archivePath, const std::string& folder) {
  const Handle<zip_t, zip_discard> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, nullptr));
  if (!archive) return false;
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
  // Nothing at all is written from an archive that has a hostile entry.
  for (zip_uint64_t index = 0; index < count; ++index) {
    if (!isSafeEntry(archive.get(), index)) return false;
  }
  for (zip_uint64_t index = 0; index < count; ++index) {
    if (!unpackEntry(archive.get(), index, folder)) return false;
  }
  return true;
}

std::optional<std::string> Desktop::GetDeviceId() {
  const std::string machine(Strip(ReadFile("/etc/machine-id").value_or("")));
  if (machine.empty()) return std::nullopt;
  // The machine's own id is confidential; this one means nothing to other programs.
  return Md5("tormelix:" + machine);
}

void Desktop::OpenURL(const std::string& url) {
  // Addresses come from servers, and the system would as readily open a local file or run a program.
  const std::string lowered = ToLowerAscii(url);
  if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
    onError_("refused to open an address that is not a web page's");
  } else if (!open_(url)) {
    onError_("cannot start a browser: install xdg-utils");
  }
}

}  // namespace tormelix::backend
