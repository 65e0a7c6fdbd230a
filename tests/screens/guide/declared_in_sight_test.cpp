#include <gmock/gmock.h>

#include "engine/director.h"
#include "screens/common/guide_targets.h"
#include "support/screen_test.h"

namespace tormelix {
namespace {

using DeclaredInSightTest = ScreenTest;

// A path that a screen declares, or that its finder builds from the tables as it stands, and that its layout lacks
// would throw at the step; each is listed after its layout's name.
TEST_F(DeclaredInSightTest, EveryPathThatAScreenDeclaresOrSeeksIsInItsLayout) {
  std::vector<std::string> missing;
  for (const GUIDE_TARGETS::SightDeclaration& declaration : GUIDE_TARGETS::SightDeclarations()) {
    const std::vector<std::string> paths = GUIDE_TARGETS::DeclaredPaths(declaration);
    if (paths.empty()) continue;
    const engine::NodePtr layout = GetDirector().LoadLayout(GUIDE_TARGETS::LayoutPath(declaration.layout));
    for (const std::string& path : paths) {
      if (!layout->Find(path)) missing.push_back(fmt::format("{}:{}", declaration.layout, path));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace tormelix
