/*
 * Runs CurlTransport against an HTTP server that listens on a second thread of the same process.
 * Send and Download start the work, and Finish then polls until the transport is no longer busy.
 * The callbacks write into local variables by reference, so each test finishes its transfers
 * before those variables go out of scope.
 */
#include "backend/curl_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "support/temp_dir.h"

namespace tormelix::backend {
namespace {

class CurlTransportTest : public testing::Test {
 protected:
  CurlTransportTest() {
    server_.Post("/echo",
                 [](const auto& request, auto& response) { response.set_content(request.body, "text/plain"); });
    server_.Get("/file", [this](const auto&, auto& response) { response.set_content(content, "text/plain"); });
    server_.Get("/cut", [](const auto&, httplib::Response& response) {
      // Announces 1000 bytes, writes 4 and returns false, which breaks the response off.
      response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    server_.set_keep_alive_max_count(1);
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return, so that thread_, declared last and destroyed first,
  // can join while server_ still exists.
  ~CurlTransportTest() override { server_.stop(); }

  void Finish() {
    while (http.IsBusy()) http.Poll();
  }

  HttpResponse Ask(HttpRequest request) {
    HttpResponse answer{-1};
    http.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    Finish();
    return answer;
  }

  const std::string content = std::string(2'000'000, 'x');
  std::string base;
  TempDir folder;
  CurlTransport http;

 private:
  httplib::Server server_;
  std::jthread thread_;
};

TEST_F(CurlTransportTest, EveryRequestIsAnswered) {
  const std::string body("a=1\0b", 5);
  EXPECT_EQ(Ask({HttpMethod::Post, base + "/echo", body}).text, body);
  EXPECT_EQ(Ask({HttpMethod::Post, base + "/echo"}).status, 200);
  EXPECT_EQ(Ask({.url = base + "/missing"}).status, 404);
  folder.Write("secret", "text");
  // The file behind the last URL exists, so its empty answer shows that the scheme is refused. For
  // "/cut" the 4 bytes that did arrive must not be handed on.
  for (const std::string& url : {base + "/cut", std::string("http://127.0.0.1:1/"), "file://" + folder / "secret"}) {
    const HttpResponse response = Ask({.url = url});
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_EQ(response.text, "") << url;
  }
}

TEST_F(CurlTransportTest, OnlyAWholeDownloadReplacesTheFile) {
  const auto download = [&](const std::string& path) {
    std::pair<int, double> codeAndShare{-1, 0};
    http.Download({base + path, folder / "new/file",
                   [&](double now, double total) { codeAndShare.second = now / total; },
                   [&](int code) { codeAndShare.first = code; }});
    Finish();
    return codeAndShare;
  };
  EXPECT_EQ(download("/file"), std::pair(0, 1.0));
  EXPECT_GT(download("/cut").first, 0);
  EXPECT_GT(download("/missing").first, 0);
  // The two failed downloads came after the good one and had the same target, which must still
  // hold the first content.
  EXPECT_TRUE(ReadFile(folder / "new/file") == content);
  EXPECT_FALSE(ReadFile(folder / "new/file.part"));
}

TEST_F(CurlTransportTest, NoCallbackFollowsACancellation) {
  int calls = 0;
  // Taking any arguments, it serves as both progress and completion callback. Whichever comes
  // first cancels all three downloads, so a second call would make the count 2.
  const auto cancel = [&](auto...) {
    ++calls;
    http.CancelAll();
  };
  for (const char* name : {"a", "b", "c"}) http.Download({base + "/file", folder / name, cancel, cancel});
  Finish();
  http.Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace tormelix::backend
