/*
 * Feeds typed commands to the debugger and checks both what it prints and what a formula then
 * returns. The fixture replaces the debugger's streams with its own and writes a small data file
 * whose second line holds the formula. Running the formula with tracing on stops at a breakpoint
 * on that line, reads commands until one resumes, and gives the result; command handling is also
 * tested by calling the loop directly.
 */
#include "core/debugger.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/disk.h"
#include "core/traceback.h"
#include "support/runtime_test.h"

namespace tormelix::LDB {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The order matters: Run passes its values by position, so grade is 1 and bonus is 10, and the
// untouched formula gives 1 * 2 + 10 = 12.
inline constexpr std::string_view kLocals[] = {"grade", "bonus"};
inline constexpr FormulaSignature kSignature{kLocals};

class Debugger : public RuntimeTest {
 protected:
  Debugger() {
    EXPECT_TRUE(WriteFile(home.Path() + "/rows.json", "{\n\"1\": \"grade * 2 + bonus\"\n}\n"));
    SetStreams(input, prompt, [this](std::string_view line) { written.emplace_back(line); });
  }

  // Runs the formula of the row on line 2, stopping there, with these commands.
  Datum Run(const std::string& commands) {
    input.str(commands);
    // Replacing the text doesn't reset the stream's state. An earlier read up to the end would
    // otherwise make each new read fail.
    input.clear();
    GetInstance().settrace("l");
    std::vector<Datum> locals{1, 10};
    const Datum result = ModuleState<Evaluator>().Run(formula, locals);
    // Tracing is switched off again so that later formulas run without stopping.
    GetInstance().settrace({});
    return result;
  }

  Formula formula{"grade * 2 + bonus", kSignature, {.file = "rows.json", .line = 2}};
  std::istringstream input;
  std::ostringstream prompt;
  std::vector<std::string> written;
};

TEST_F(Debugger, ASetChangesWhatTheFormulaGives) {
  // Breakpoints are checked against the file itself, which is found through this path. A returned
  // value is an error text; none means success.
  SearchPath().push_back(home.Path());
  ASSERT_FALSE(GetInstance().set_break("rows.json", 2));
  // With grade set to 30 the formula gives 30 * 2 + 10 = 70: the change reaches the running
  // evaluation.
  EXPECT_EQ(Run("set grade = 30\np grade\ncont\n"), Datum(70));
  EXPECT_THAT(written, ElementsAre("   2  \"1\": \"grade * 2 + bonus\"", "30"));
}

TEST_F(Debugger, ListsAndBreakpointsNeedTheSearchPath) {
  EXPECT_EQ(GetInstance().set_break("rows.json", 2), "Line rows.json:2 does not exist");
  input.str("b rows.json 2\nl rows.json 1\npath " + home.Path() +
            "\nb rows.json 9\nb rows.json 2\nb rows.json 3\ndelb 1\nbreaks\nl rows.json 0\n");
  GetInstance().Loop();
  EXPECT_THAT(written,
              ElementsAre("rows.json not exist.", "Line rows.json:9 does not exist", "rows.json:2", "rows.json:3", "1",
                          "break points:", "2 rows.json:3", "  1  {", "  2  \"1\": \"grade * 2 + bonus\"", "  3  }"));
}

TEST_F(Debugger, TakesCommandsAsTyped) {
  SearchPath().push_back(home.Path());
  ASSERT_FALSE(GetInstance().set_break("rows.json", 2));
  // An empty line repeats the last command; "continue" is no command; the end of the input quits.
  EXPECT_EQ(Run("x bonus\n\ncontinue\nfoo\nframe 99\nhelp\nset 1 = 2\np )\n"), Datum(12));
  // Once for the command and once for the empty line that repeats it.
  EXPECT_EQ(std::ranges::count(written, "10"), 2);
  EXPECT_THAT(written, Contains("no such command."));
  // One for assigning to a number and one for the lone bracket. Neither changes a local, so the
  // result stays 12.
  EXPECT_EQ(std::ranges::count(written, "invalid statement."), 2);
  EXPECT_THAT(written, Contains("help(h)               -- help"));
  EXPECT_EQ(GetInstance().CurrentFrame(), std::nullopt);
  EXPECT_TRUE(GetInstance().Breakpoints().empty());
}

TEST_F(Debugger, ACrashBacktraceLeavesItInactive) {
  SearchPath().push_back(home.Path());
  GetInstance().settrace("l");
  ASSERT_FALSE(GetInstance().set_break("rows.json", 2));
  ExceptHook(Error("broken"));
  TakeErrors();
  EXPECT_TRUE(GetInstance().Breakpoints().empty());
  std::vector<Datum> locals{1, 10};
  // The breakpoint was set and tracing was on, but the crash handler has dropped both. The formula
  // runs through and nothing is written.
  EXPECT_EQ(ModuleState<Evaluator>().Run(formula, locals), Datum(12));
  EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace tormelix::LDB
