/*
 * Runs HTTP requests and downloads on one libcurl multi handle, driven by Poll. Send and Download
 * only queue a transfer; Poll moves the bytes, reports progress and then gives ended transfers
 * their result. Bytes reach a transfer through Receive, which gathers them in memory for a request
 * and in a draft file for a download. The list of running transfers owns them, and CancelAll drops
 * them without calling onDone.
 */
#include "backend/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "backend/handle.h"
#include "base/error.h"

namespace tormelix::backend {
namespace {

namespace fs = std::filesystem;

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr int kAwaitMilliseconds = 100;
// One read a frame must be able to keep up with a fast line.
constexpr long kBufferBytes = 512 * 1024;

// The colon is part of the match: a local address without a port does not count, nor does a host
// whose name merely begins with localhost.
bool isLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

class Transfer {
 public:
  explicit Transfer(const std::string& url) : easy_(curl_easy_init()) {
    Assert(easy_, "cannot start libcurl");
    Set(CURLOPT_URL, url.c_str());
    // Addresses come from servers, and must not be able to name local files.
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Ends a transfer that stays under 1 byte a second for 30 seconds. The total time has no
    // limit, so a long download may go on while bytes arrive.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEDATA, this);
    // A count other than the one passed in makes libcurl end the transfer with CURLE_WRITE_ERROR,
    // so Receive stops it by returning false.
    Set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) {
          return static_cast<Transfer*>(self)->Receive({bytes, count}) ? count : 0;
        });
    if (isLoopback(url)) Set(CURLOPT_PROXY, "");
  }
  virtual ~Transfer() = default;

  CURL* GetHandle() const { return easy_.get(); }

  virtual void ReportProgress() {}
  virtual void Finish(CURLcode result) = 0;

 protected:
  virtual bool Receive(std::string_view bytes) = 0;

  // The value passes through C varargs, so its type must be exactly what the option expects: 1L
  // and not 1 for a long.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }
  template <class T>
  T Get(CURLINFO info) const {
    T value{};
    curl_easy_getinfo(easy_.get(), info, &value);
    return value;
  }

 private:
  Handle<CURL, curl_easy_cleanup> easy_;
};

class Request : public Transfer {
 public:
  Request(const HttpRequest& request, std::function<void(const HttpResponse&)> onDone)
      : Transfer(request.url), body_(request.body.value_or("")), onDone_(std::move(onDone)) {
    if (request.method != HttpMethod::Post) return;
    // libcurl keeps only a pointer to the body, so body_ must live, unchanged, as long as the
    // transfer. The explicit size lets a body contain zero bytes.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    Set(CURLOPT_POSTFIELDS, body_.data());
  }

  // A status such as 404 still comes with CURLE_OK here, and is passed on with its text. Only a
  // failed transfer gives a default response.
  void Finish(CURLcode result) override {
    if (!onDone_) return;
    // Half an answer is no answer.
    if (result != CURLE_OK) return onDone_({});
    onDone_({static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)), std::move(text_)});
  }

 protected:
  bool Receive(std::string_view bytes) override {
    text_ += bytes;
    return true;
  }

 private:
  std::string body_;
  std::string text_;
  std::function<void(const HttpResponse&)> onDone_;
};

class FileDownload : public Transfer {
 public:
  // The base reads the url before the request is moved from. The draft's path is built from
  // request_, which must therefore stay declared before it.
  explicit FileDownload(DownloadRequest request)
      : Transfer(request.url), request_(std::move(request)), draftPath_(request_.fullPath + ".part") {
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    std::error_code reportedByWriting;
    // If this fails, the stream does not open. Writing then fails, or for an empty file the close
    // in keepDraft.
    fs::create_directories(draftPath_.parent_path(), reportedByWriting);
    draft_.open(draftPath_, std::ios::binary);
  }
  ~FileDownload() override { discardDraft(); }

  void ReportProgress() override {
    if (received_ == reported_ || !request_.onProgress) return;
    reported_ = received_;
    // A server need not say how much is to come.
    const auto total = std::max(received_, Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    request_.onProgress(static_cast<double>(received_), static_cast<double>(total));
  }

  void Finish(CURLcode result) override {
    if (result == CURLE_OK && !keepDraft()) result = CURLE_WRITE_ERROR;
    // Before the callback, which may start the same download again.
    discardDraft();
    if (request_.onDone) request_.onDone(result);
  }

 protected:
  bool Receive(std::string_view bytes) override {
    received_ += std::ssize(bytes);
    return draft_.write(bytes.data(), std::ssize(bytes)).good();
  }

 private:
  bool keepDraft() {
    draft_.close();
    std::error_code error;
    if (draft_) fs::rename(draftPath_, request_.fullPath, error);
    return draft_ && !error;
  }

  void discardDraft() {
    std::error_code alreadyGone;
    // Forgets the path on the first call. When onDone starts the same download again, the new
    // transfer uses the same draft path, and the old one's destructor must not remove that file.
    fs::remove(std::exchange(draftPath_, {}), alreadyGone);
  }

  DownloadRequest request_;
  fs::path draftPath_;
  std::ofstream draft_;
  curl_off_t received_ = 0;
  curl_off_t reported_ = 0;
};

}  // namespace

struct CurlTransport::Transfers {
  Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  // Shared, since a callback may cancel the very transfer that is calling it.
  std::vector<std::shared_ptr<Transfer>> running;
  std::string authorityFile;

  void Start(std::shared_ptr<Transfer> transfer) {
    if (!authorityFile.empty()) curl_easy_setopt(transfer->GetHandle(), CURLOPT_CAINFO, authorityFile.c_str());
    curl_multi_add_handle(multi.get(), transfer->GetHandle());
    running.push_back(std::move(transfer));
  }

  // Hands ownership to the caller. Poll thus keeps the transfer alive through Finish, even if its
  // callback cancels everything in the list.
  std::shared_ptr<Transfer> Remove(CURL* handle) {
    curl_multi_remove_handle(multi.get(), handle);
    const auto found = std::ranges::find(running, handle, &Transfer::GetHandle);
    auto transfer = std::move(*found);
    running.erase(found);
    return transfer;
  }
};

CurlTransport::CurlTransport(std::string authorityFile) : transfers_(std::make_unique<Transfers>()) {
  transfers_->authorityFile = std::move(authorityFile);
}

// An easy handle has to leave the multi handle before either is cleaned up.
CurlTransport::~CurlTransport() { CancelAll(); }

void CurlTransport::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  transfers_->Start(std::make_shared<Request>(std::move(request), std::move(onDone)));
}

void CurlTransport::Download(DownloadRequest request) {
  transfers_->Start(std::make_shared<FileDownload>(std::move(request)));
}

void CurlTransport::Poll() {
  if (!IsBusy()) return;
  int count = 0;
  curl_multi_perform(transfers_->multi.get(), &count);
  // Callbacks may start and cancel transfers, so no iterator is held across one.
  for (size_t i = 0; i < transfers_->running.size(); ++i) std::shared_ptr(transfers_->running[i])->ReportProgress();
  while (const CURLMsg* done = curl_multi_info_read(transfers_->multi.get(), &count)) {
    // Copied first, because removing the handle invalidates the message.
    const CURLcode result = done->data.result;
    transfers_->Remove(done->easy_handle)->Finish(result);
  }
}

void CurlTransport::AwaitAll() {
  CURLM* multi = transfers_->multi.get();
  // Nothing leaves the list here, so it is libcurl's count of unfinished transfers that ends the
  // loop. Their results stay queued for Poll.
  for (int left = 0; IsBusy() && curl_multi_perform(multi, &left) == CURLM_OK && left > 0;) {
    curl_multi_poll(multi, nullptr, 0, kAwaitMilliseconds, nullptr);
  }
}

void CurlTransport::CancelAll() {
  while (IsBusy()) transfers_->Remove(transfers_->running.back()->GetHandle());
}

bool CurlTransport::IsBusy() const { return !transfers_->running.empty(); }

}  // namespace tormelix::backend
