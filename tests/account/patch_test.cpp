// An Android build against the local patch server, with real downloads, a real archive and real restarts.
#include "account/patch.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "account/account.h"
#include "base/package.h"
#include "base/text.h"
#include "content/tables/store_table.h"
#include "core/file.h"
#include "core/global.h"
#include "core/import.h"
#include "core/native_layer.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/director.h"
#include "server/local_server.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

namespace fs = std::filesystem;

// The package has a picture under this path too, so a patch replaces it instead of adding a file.
constexpr const char* kPicture = "publish/ui/common/lock.png";

// Plays both ends of a patch: publish writes the files that the local server hands out, and check
// or signIn makes the driven client fetch them. expectRunning then tells from one table and one
// picture which copy the client uses. Tests spoil either the published files or the client's
// assets folder between these steps.
class PatchTest : public testing::Test {
 protected:
  PatchTest() { publish(); }

  void put(const std::string& name, std::string_view content) { patches.Write("common/android/" + name, content); }

  // Every table of the package, with one price changed, and one new picture.
  void publish() {
    put("res/" + std::string(kPicture), picture);
    // An entry is a name, a size and a number, and the blank line between entries must do no harm.
    // The size of old.png matches its five bytes.
    put("list.txt", fmt::format("{} {} 2\n\nold.png 5 1\n", kPicture, picture.size()));
    put("res/old.png", "12345");
    std::map<std::string, std::string> bundle;
    for (const auto& entry : fs::recursive_directory_iterator(PackageDir() + "/autocode")) {
      if (entry.is_regular_file()) bundle["src" / fs::relative(entry, PackageDir())] = ReadFile(entry.path()).value();
    }
    std::string& store = bundle.at("src/autocode/store.json");
    // The price of store item 1 goes from 25 to 19, which is what expectRunning looks for.
    store = ReplaceAll(store, "\"Price\": 25,", "\"Price\": 19,");
    putBundle(bundle);
  }

  void putBundle(const std::map<std::string, std::string>& files) {
    const std::string path = patches / "common/android/bin.dat";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : files) {
      // The last argument leaves the buffer with the caller. libzip reads it when the archive is
      // closed, so the strings in files must stay unchanged until then.
      const auto index =
          zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // Closing writes the archive, so its size can be taken for version.txt only after this.
    zip_close(archive);
    put("version.txt", fmt::format("PackageVersion = 2\nSrcBinSize = {}\nNovelty = 1\n", fs::file_size(path)));
  }

  // Runs a check as the login screen does, restarts, and tells how the check ended.
  std::string check() {
    // Endings are appended, so a check that reported two of them would match none of the expected
    // words.
    std::string outcome;
    const auto patch = PATCH::Create();
    patch->SetUrlPrefix(PATCH::GetUrlPrefixOfBuild());
    patch->SetBaseDir(GGetDownloadDirFullPath() + "/test");
    patch->AddEventListener(*patch, PATCH::EVENT_VERSION_FAILED, [&] { outcome += "failed"; });
    patch->AddEventListener(*patch, PATCH::EVENT_FINISH_PATCH, [&](const PATCH::Finish& finish) {
      outcome += finish.Type == PATCH::TYPE_PATCH ? "patched" : "current";
    });
    // The offer is accepted at once, and its file count is kept for the test to compare.
    patch->AddEventListener(*patch, PATCH::EVENT_DOWNLOAD_CONFIRM, [&](const PATCH::DownloadOffer& offer) {
      offeredFiles = offer.FileCount;
      patch->StartToDownloadAllRes();
    });
    patch->StartToGetVersionFile();
    driver.CollectErrors([&] { driver.WaitUntil([&] { return !outcome.empty(); }); });
    // The merged files come into use with a new run. The restart is requested here and carried out
    // during the frames that follow.
    CExternal::restart();
    driver.Frames(2);
    return outcome;
  }

  // Boots the whole game and signs in, which starts the login window's own check.
  void signIn() {
    // The same login is made on the server and remembered by the client before the relaunch, so
    // the sign-in button can be tapped without typing.
    server.CreateAccount("captain", "secret");
    ACCOUNT::SetAccount("captain", "secret");
    driver.Relaunch();
    driver.Tap("ui_login_sign_in:sign_in.btn_ok");
  }

  void answerBox(std::string_view text) {
    driver.Expect("ui_msg_box_modal:", text);
    driver.Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");
  }

  void expectRunning(bool isPatched) {
    EXPECT_EQ(GImport<StoreTable>().Store.At(1).Price, isPatched ? 19 : 25);
    EXPECT_EQ(GetDirector().GetResources().Read(kPicture) == picture, isPatched);
  }

  // Members are built in this order: the folders before the server and driver that use them, and
  // the driver before the picture, which needs a running client. The constructor body publishes
  // last, when all of them exist.
  TempDir home, patches;
  server::LocalServer server{{.patchDir = patches.Path(), .passwordCost = secrets::HashCost::Minimal}};
  drive::Driver driver{{.settings = {.platform = TargetPlatform::Android, .server = server.Url(), .home = home.Path()},
                        .opening = Opening::EmptyScene}};
  // Another picture of the package serves as the new content, so it differs from the one it
  // replaces.
  const std::string picture = GetDirector().GetResources().Read("publish/ui/common/tick.png");
  int offeredFiles = 0;
};

TEST_F(PatchTest, PatchesATableAndAPictureAndRestartsIntoThem) {
  // The client already lists old.png with the same size and number, so the offer counts two files:
  // the new picture and the bundle.
  home.Write("assets/list.txt", "old.png 5 1\n");
  home.Write("download/test/res/leftover.png", "of an earlier run");
  expectRunning(false);
  EXPECT_EQ(check(), "patched");
  EXPECT_EQ(offeredFiles, 2);
  expectRunning(true);
  EXPECT_FALSE(FILES::IsExits(home / "assets/res/leftover.png"));

  EXPECT_EQ(check(), "current");
  // As text, 10 sorts before the installed 2 because 1 comes before 2, so it is not taken for
  // newer.
  put("version.txt", "PackageVersion = 10\n");
  EXPECT_EQ(check(), "current") << "versions compare as texts";
}

TEST_F(PatchTest, TheLoginWindowOffersThePatchAndRestartsIntoIt) {
  put("list.txt", fmt::format("{} {} 2\nbig.bin 1572864 1\n", kPicture, picture.size()));
  put("res/big.bin", std::string(1572864, 'x'));
  // The size in the question covers the listed files and also the bundle, which the list does not
  // name.
  const double bytes = 1572864.0 + picture.size() + fs::file_size(patches / "common/android/bin.dat");
  signIn();
  answerBox(fmt::format("{:.1f}MB新资源，确定下载？", bytes / 1024 / 1024));
  driver.WaitUntil([&] { return driver.TextOf("ui_login_update:").find("已下载") != std::string::npos; });
  // While the download runs, the client must still use the package's table and picture.
  expectRunning(false);

  // A count of two means that the client has restarted by itself.
  driver.WaitUntil([&] { return driver.GetClient().CountRuns() == 2; });
  drive::RunScript(driver, "steps sign_in", "script");
  expectRunning(true);
}

TEST_F(PatchTest, TheLoginWindowReportsAFailedFetchAndRestarts) {
  // Version and list stay published, so the patch is still offered and fails during the download.
  FILES::Remove(patches / "common/android/bin.dat");
  signIn();
  driver.CollectErrors([&] {
    driver.Tap("ui_msg_box_modal:bg.btn1_bg.btn_ok");
    driver.WaitGone("ui_login_update:");
    answerBox("您的当前网络环境较差，建议您更换网络再次尝试。");
  });
  driver.Wait("ui_login_sign_in:");
  EXPECT_EQ(driver.GetClient().CountRuns(), 2);
  expectRunning(false);
}

TEST_F(PatchTest, ABadPatchFailsAndTouchesNothing) {
  // The first seven faults are a version file without PackageVersion, a missing list, a path that
  // climbs out, an absolute path, a listed file that is not there, one of four bytes where five
  // are listed, and a wrong bundle size. The climbing path would lead from download/test/res three
  // folders up, to home/escaped, which is checked below.
  const std::function<void()> faults[] = {
      [&] { put("version.txt", "SrcBinSize = 1\n"); },
      [&] { FILES::Remove(patches / "common/android/list.txt"); },
      [&] { put("list.txt", "../../../escaped 0 1\n"); },
      [&] { put("list.txt", "/old.png 0 1\n"); },
      [&] { put("list.txt", "missing.png 0 1\n"); },
      [&] { put("res/old.png", "1234"); },
      [&] { put("version.txt", "PackageVersion = 2\nSrcBinSize = 7\n"); },
      [&] {
        putBundle({{"src/../../escaped", "x"}});
      },
      [&] {
        // This entry stays below src but lies outside src/autocode, and that is enough to refuse
        // the bundle.
        putBundle({{"src/elsewhere/a.json", "x"}});
      },
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(&fault - faults);
    // Faults overwrite or remove published files, so a full patch is put back before the next one.
    publish();
    fault();
    EXPECT_EQ(check(), "failed");
    EXPECT_TRUE(fs::is_empty(home / "assets"));
    EXPECT_FALSE(FILES::IsExits(home / "escaped"));
  }
}

TEST_F(PatchTest, AfterAFailedMoveItStartsFromThePackageAndPatchesAgain) {
  // A folder where a file must go stops the merge at that step.
  for (const std::string& step : {"res/" + std::string(kPicture), std::string("list.txt"),
                                  std::string("src/autocode/store.json"), std::string("version.txt")}) {
    SCOPED_TRACE(step);
    // The previous round ended with a patched copy. Removing it and relaunching brings the client
    // back to the package.
    FILES::Remove(home / "assets");
    driver.Relaunch(Opening::EmptyScene);
    home.Write("assets/" + step + "/obstacle", "");
    EXPECT_EQ(check(), "failed");
    expectRunning(false);

    // With the obstacle gone, the same patch must go through, so a failed merge may leave nothing
    // that blocks the next.
    FILES::Remove(home / ("assets/" + step));
    EXPECT_EQ(check(), "patched");
    expectRunning(true);
  }

  // The assets are complete and patched after the loop, so the lock file alone makes the client
  // start from the package.
  home.Write("assets/patchlock.lck", "0");
  driver.Relaunch(Opening::EmptyScene);
  expectRunning(false);
  EXPECT_EQ(check(), "patched");
}

}  // namespace
}  // namespace tormelix
