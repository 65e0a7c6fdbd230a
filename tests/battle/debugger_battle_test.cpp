// The formula debugger stopped on a skill's row while a battle runs.
#include <sstream>

#include "battle/battle_test.h"
#include "content/tables/skill_table.h"
#include "core/debugger.h"

namespace tormelix {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A gunner whose second skill's parameters grow with its grade.
constexpr int kGunner = 2101;
constexpr int kBurst = 21012;

class DebuggerBattleTest : public BattleTest {
 protected:
  DebuggerBattleTest() {
    LDB::SetStreams(input, prompt, [this](std::string_view line) { written.emplace_back(line); });
    LDB::SearchPath().push_back(PackageDir());
  }
  ~DebuggerBattleTest() override { LDB::GetInstance().Quit(); }

  std::string Fight() {
    const RoleMap gunners{{3, Dummy{.role = kGunner, .skills = {21011, kBurst}}}};
    const RoleMap soldiers{{2, Dummy{}}, {3, Dummy{}}, {4, Dummy{}}};
    return BATTLE::Simulate(TroopOf({gunners}), TroopOf({soldiers}), 3, BATTLE::BATTLE_CONFIG_DEV).ToString();
  }

  const FormulaPlace& burstPlace() { return GImport<SkillTable>().Skill.At(kBurst).BuffParam.Place(); }

  std::istringstream input;
  std::ostringstream prompt;
  std::vector<std::string> written;
};

TEST_F(DebuggerBattleTest, StopsOnASkillRowWhereASetChangesTheBattle) {
  const std::string untraced = Fight();
  // Tracing with nothing to stop at changes nothing.
  LDB::GetInstance().settrace("lcr");
  EXPECT_EQ(Fight(), untraced);

  ASSERT_FALSE(LDB::GetInstance().set_break(burstPlace().file, burstPlace().line));
  // The first stop looks about and steps; the later ones raise the grade again, until the debugger quits.
  std::string commands = "bt\nframe 0\ninfo locals\np grade\nset grade = 100\np grade\nnext\nstep\nreturn\n";
  for (int stop = 0; stop < 20; ++stop) commands += "set grade = 100\ncont\n";
  input.str(commands + "quit\n");
  const std::string changed = Fight();
  EXPECT_NE(changed, untraced);
  // The backtrace names the column of the row that was running.
  EXPECT_THAT(written,
              Contains(HasSubstr(fmt::format("{}:{} in Skill.{}.", burstPlace().file, burstPlace().line, kBurst))));
  EXPECT_THAT(written, Contains("grade = 1"));
  EXPECT_THAT(written, Contains("100"));
  // Quitting leaves it with no breakpoints, and the battle goes on as untraced.
  EXPECT_TRUE(LDB::GetInstance().Breakpoints().empty());
  EXPECT_EQ(Fight(), untraced);
}

}  // namespace
}  // namespace tormelix
