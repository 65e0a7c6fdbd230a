/*
 * Checks path handling, folder operations, masked requests and downloads against a temporary home
 * folder and a recorded network. Requests and downloads don't leave the test: they are kept in
 * lists, and the test calls their callbacks itself to play the server's part.
 */
#include "core/file.h"

#include "core/downloader.h"
#include "core/http_request.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

using Files = RuntimeTest;

TEST_F(Files, PathParts) {
  // Each row is a path, its folder and its name. Repeated and trailing slashes are dropped, a path
  // without a folder gives ".", and so does one directly below the root. The root is its own name.
  const std::array<const char*, 3> cases[] = {{"res/ui/a.png", "res/ui", "a.png"},
                                              {"a//b/", "a", "b"},
                                              {"a.png", ".", "a.png"},
                                              {"/a", ".", "a"},
                                              {"/", ".", "/"}};
  for (const auto& [path, folder, name] : cases) {
    EXPECT_EQ(FILES::Dirname(path), folder);
    EXPECT_EQ(FILES::Basename(path), name);
  }
}

TEST_F(Files, FailuresToMakeAndRemoveAreReported) {
  home.Write("a", "");
  std::string blockedAt;
  // "a" is a plain file, so nothing can be made below it; blockedAt tells which part of the path
  // stood in the way.
  EXPECT_FALSE(FILES::MkDir(home / "a/b", &blockedAt));
  EXPECT_EQ(blockedAt, home / "a");
  EXPECT_FALSE(FILES::MkDir("/proc/tormelix"));
  EXPECT_FALSE(FILES::Remove("/proc/version"));
  EXPECT_FALSE(FILES::Remove(home / "missing"));

  EXPECT_TRUE(FILES::MkDir(home / "b//c/d/"));
  EXPECT_TRUE(FILES::Remove(home / "b"));
  EXPECT_FALSE(FILES::IsExits(home / "b"));
}

TEST_F(Files, AMovedFolderIsMergedIntoItsNamesake) {
  for (const char* file : {"tmp/res/ui/both", "tmp/res/ui/new", "tmp/res/res/inner"}) home.Write(file, "new");
  for (const char* file : {"assets/res/ui/both", "assets/res/ui/old"}) home.Write(file, "old");
  // The source lands inside the target under its own name, as assets/res. Files present on both
  // sides take the moved content, and files found only in the target stay.
  EXPECT_TRUE(FILES::Mv(home / "tmp/res", home / "assets"));
  EXPECT_TRUE(FILES::Mv(home / "assets/res", home / "assets")) << "onto itself";
  for (const char* file : {"ui/both", "ui/new", "res/inner"}) EXPECT_EQ(ReadFile(home / "assets/res/" + file), "new");
  EXPECT_EQ(ReadFile(home / "assets/res/ui/old"), "old");
  EXPECT_FALSE(FILES::IsExits(home / "tmp/res"));
}

TEST_F(Files, AMaskedRequestUnlocksBeforeItsCallbackEvenWhenItFails) {
  struct Locker : HTTP_REQUEST::TouchLocker {
    std::function<void()> Lock() override {
      ++locks;
      // The returned function undoes this one lock. It keeps a bare pointer, so the locker must
      // live until the function has run.
      return [this] { --locks; };
    }
    int locks = 0;
  };
  const auto locker = std::make_shared<Locker>();
  // Must be in place before the request is sent, since the lock is taken while sending.
  Service<HTTP_REQUEST::TouchLocker>() = locker;

  // Stays without a value until the callback runs, so a callback that is never called can't pass
  // for a count of 0.
  std::optional<int> locksInCallback;
  HTTP_REQUEST::SendPost(
      "http://a", UrlParamMap{{"b", "1"}, {"a", "2"}}, [&](auto&) { locksInCallback = locker->locks; }, true);
  EXPECT_EQ(locker->locks, 1);
  // The parameters are written in order of their keys, not in the order given.
  EXPECT_EQ(http.requests.at(0).request.body, "a=2&b=1");
  http.requests[0].onDone({});
  EXPECT_EQ(locksInCallback, 0);
}

TEST_F(Files, ADownloadStaysInsideTheDownloadFolder) {
  std::string log;
  for (const char* name : {"../x", "/etc/x", "res/a.png"}) {
    // Listeners are added before Start, so that a refusal made while starting is heard as well.
    const auto download = DOWNLOADER::Create("http://a", name);
    download->AddEventListener(*download, DOWNLOADER::EVENT_ERROR, [&] { log += "refused "; });
    download->AddEventListener(*download, DOWNLOADER::EVENT_SUCCEED, [&] { log += "done"; });
    download->AddEventListener(*download, DOWNLOADER::EVENT_PROGRESS, [&](const DOWNLOADER::Progress& progress) {
      log += std::to_string(int(progress.Percentage)) + "% ";
    });
    download->Start();
  }
  // The names that climb out of the folder or start at the root raise an error and never reach the
  // network.
  ASSERT_EQ(http.downloads.size(), 1);
  EXPECT_EQ(http.downloads[0].fullPath, home / "download/res/a.png");
  // One part of four gives the 25% in the log.
  http.downloads[0].onProgress(1, 4);
  http.downloads[0].onDone(0);
  EXPECT_EQ(log, "refused refused 25% done");
  // Refused and finished downloads alike have released themselves.
  EXPECT_EQ(CountObjects(), 0);
}

}  // namespace
}  // namespace tormelix
