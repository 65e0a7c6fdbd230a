// A merge whose process is killed, after each of its changes to the disk in turn.
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "account/patch_files.h"
#include "core/global.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

std::map<std::string, std::string> contentsOf(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[entry.path()] = ReadFile(entry.path()).value_or("");
  }
  return contents;
}

// Runs `work` in a child process, which is killed once that many of its system calls have changed the folder. Answers
// whether it got so far.
bool runAndKillAfter(int changes, const std::string& folder, const std::function<void()>& work) {
  const pid_t child = fork();
  Assert(child >= 0, "cannot start a process");
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0) work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Assert(WIFSTOPPED(status), "this system does not let a process be traced");
  for (auto contents = contentsOf(folder); changes > 0;) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return false;
    if (const auto before = std::exchange(contents, contentsOf(folder)); before != contents) --changes;
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return true;
}

class KilledMergeTest : public RuntimeTest {
 protected:
  static constexpr const char* kFiles[] = {"res/a.png",           "res/ui/b.png", "list.txt",
                                           "src/autocode/a.json", "version.txt",  "src/autocode/team/b.json"};

  // Each file of a patch holds only the patch's name.
  void download(std::string_view patch) {
    for (const std::string file : kFiles) {
      const std::string path = (file.starts_with("src") ? GGetTempDirFullPath() : baseDir) + "/" + file;
      FILES::MkDir(FILES::Dirname(path));
      FILES::Remove(path);
      AppendToFile(path, patch);
    }
  }

  // What a start would run: the package, or the patches that the files come from.
  std::string running() {
    if (GIsStartingFromPackage()) return "package";
    std::set<std::string> patches;
    for (const char* file : kFiles) patches.insert(ReadFile(GGetAssetsDirFullPath() + "/" + file).value_or("missing"));
    return fmt::to_string(fmt::join(patches, "+"));
  }

  const std::string baseDir = GGetDownloadDirFullPath() + "/test";
};

TEST_F(KilledMergeTest, TheNextStartFindsOneWholeCopyAndCanPatchAgain) {
  std::vector<std::string> outcomes;
  for (int changes = 1, wasKilled = true; wasKilled; ++changes) {
    download("old");
    ASSERT_TRUE(PATCH::MergeIntoAssets(baseDir)) << "after a kill at change " << changes - 1;
    ASSERT_EQ(running(), "old");

    download("new");
    wasKilled = runAndKillAfter(changes, GGetAssetsDirFullPath(), [this] { PATCH::MergeIntoAssets(baseDir); });
    if (outcomes.empty() || outcomes.back() != running()) outcomes.push_back(running());
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{"old", "package", "new"}));
}

}  // namespace
}  // namespace tormelix
