#include <gmock/gmock.h>

#include "engine/director.h"
#include "screens/common/guide_targets.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using GUIDE_TARGETS::DeclaredPaths;
using GUIDE_TARGETS::DeclaringScreens;
using GUIDE_TARGETS::ScreenList;

class DeclaredInSightTest : public ScreenTest {
 protected:
  // Each path that the screen declares, or builds from the tables as it stands, and that its layout lacks, after its
  // layout's name.
  template <class Screen>
  void collectMissing(std::vector<std::string>& missing) {
    // A screen that declares only what it finds as it stands, as the main panel, names no path.
    if constexpr (requires { Screen::kLayout; }) {
      const std::vector<std::string> paths = DeclaredPaths<Screen>();
      if (paths.empty()) return;
      const engine::NodePtr layout = GetDirector().LoadLayout(GUIDE_TARGETS::LayoutPath(Screen::kLayout));
      for (const std::string& path : paths) {
        if (!layout->Find(path)) missing.push_back(fmt::format("{}:{}", Screen::kLayout, path));
      }
    }
  }
  template <class... Screens>
  std::vector<std::string> missingOf(ScreenList<Screens...>) {
    std::vector<std::string> missing;
    (collectMissing<Screens>(missing), ...);
    return missing;
  }
};

TEST_F(DeclaredInSightTest, EveryPathThatAScreenDeclaresOrBuildsIsInItsLayout) {
  EXPECT_THAT(missingOf(DeclaringScreens{}), testing::IsEmpty());
}

}  // namespace
}  // namespace tormelix
