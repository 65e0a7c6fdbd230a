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
  // The battle that every build must play alike.
  std::string Fight() {
    using enum Attribute;
    const auto team = [](const std::map<int, int>& cells) {
      RoleMap roles;
      for (const auto& [cell, role] : cells) {
        roles[cell] =
            Dummy{.role = role,
                  .skills = GImport<RoleTable>().Role.At(role).SkillsAt(12),
                  .attributes = {{MaxHp, 3000}, {CriticalRate, 0.2}, {EvadeRate, 0.1}, {EnergyGrowByAtt, 200}}};
      }
      return roles;
    };
    const RoleMap fleet = team({{1, 2105}, {3, 1101}, {5, 3102}, {11, 2102}, {13, 1305}, {15, 4103}, {28, 2109}});
    const RoleMap swarm = team({{2, 3101}, {13, 1201}, {28, 3109}});
    const RoleMap guard = team({{3, 1301}, {6, 3107}, {14, 4107}, {28, 1202}});
    const TroopRef attackers = TroopOf({fleet}, {SKILL::CreateVirtualSkill(51002, 5)});
    return BATTLE::Simulate(attackers, TroopOf({swarm, guard}), 11, BATTLE::BATTLE_CONFIG_DEV).ToString();
  }

  // Runs the battle, answering the commands from `commands` whenever the debugger stops.
  std::string Debug(const std::string& commands) {
    input.str(commands);
    SetStreams(input, prompt, [this](std::string_view line) { written.emplace_back(line); });
    return Fight();
  }

  std::istringstream input;
  std::ostringstream prompt;
  std::vector<std::string> written;
};

TEST_F(DebuggerTest, StopsAtASkillRowAndLetsTheBattleGoOnAsBefore) {
  const std::string plain = Fight();
  GetInstance().settrace("l");
  EXPECT_EQ(Fight(), plain);  // Tracing without a breakpoint changes nothing.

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
