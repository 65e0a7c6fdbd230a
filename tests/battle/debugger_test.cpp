#include "core/debugger.h"

#include <sstream>

#include "base/package.h"
#include "battle_test.h"

namespace tormelix::LDB {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DebuggerTest : public BattleTest {
 protected:
  // Runs the battle, answering the commands from `commands` whenever the debugger stops.
  std::string Debug(const std::string& commands) {
    input.str(commands);
    SetStreams(input, prompt, [this](std::string_view line) { written.emplace_back(line); });
    return PinnedBattle();
  }

  std::istringstream input;
  std::ostringstream prompt;
  std::vector<std::string> written;
};

TEST_F(DebuggerTest, StopsAtASkillRowAndLetsTheBattleGoOnAsBefore) {
  const std::string plain = PinnedBattle();
  GetInstance().settrace("l");
  EXPECT_EQ(PinnedBattle(), plain);  // Tracing without a breakpoint changes nothing.

  SearchPath().push_back(PackageDir());
  ASSERT_FALSE(GetInstance().set_break("autocode/skill.json", 48));
  EXPECT_EQ(Debug("bt\nframe 0\ninfo locals\np grade, 1 + 1\nx grade\nn\ns\nreturn\ncont\nquit\n"), plain);
  EXPECT_THAT(written, Contains(HasSubstr("< 0 autocode/skill.json:48 in Skill.11012.CostMp")));
  EXPECT_THAT(written, Contains("grade = 1"));
  EXPECT_THAT(written, Contains("1,2"));
  EXPECT_THAT(written, Contains("set autocode/skill.json:48"));
  // Each of next, step, return and cont stopped once more before the quit.
  EXPECT_EQ(std::ranges::count(prompt.str(), '>'), 10);
  EXPECT_TRUE(GetInstance().Breakpoints().empty());
}

}  // namespace
}  // namespace tormelix::LDB
