// A line debugger for formulas: it stops a running formula at a breakpoint (a row's line in its table file) or after
// a step, shows where, and takes typed commands that move between the frames of running formulas, list table lines,
// print and change locals, and set and delete breakpoints. Commands come from standard input and block the frame loop
// while they are awaited; everything but the prompt goes to the log as runtime errors, so it serves development runs
// with a console. Frames are numbered as backtraces number them: -1 the outermost running formula, deeper below.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/formula/evaluator.h"

namespace tormelix::LDB {

// Any frame, for the stepping target.
inline constexpr int kAnyFrame = -32767;

class clsLdb {
 public:
  // A new instance with no breakpoints.
  clsLdb() = default;

  // With a mask of 'l', 'c' and 'r' (line, call, return), traces those events of every formula, keeping the hook that
  // was in force; with none, puts the last kept hook back.
  void settrace(std::string_view mask);
  // Adds a breakpoint; answers why not when the file has no such line.
  std::optional<std::string> set_break(const std::string& file, int line);
  // Makes the frame the bottom and the current one, and keeps the error.
  void prepare(int frame, std::optional<std::string> error);
  // Reads and runs commands until one of them resumes.
  void Loop();
  // Untraced, with no breakpoints: after `quit`, and after every crash backtrace.
  void Quit();

  const std::vector<std::pair<std::string, int>>& Breakpoints() const { return bplist_; }
  std::optional<int> CurrentFrame() const { return curframe_; }

 private:
  void dispatch(Evaluator::TraceEvent event, const FormulaFrame& frame);
  bool stepTargetMatches(int frame) const;
  // Runs one command line; true when it resumes the formula.
  bool runCommand(const std::string& line);
  void write(std::string_view text) const;
  const FormulaFrame* frameAt(int number) const;
  std::optional<std::string> findFile(const std::string& name) const;
  int stackDepth() const;

  bool backtrace();
  bool frame(const std::string& argument);
  bool list(const std::string& argument);
  bool display(const std::string& argument, bool oneLine);
  bool set(const std::string& argument);
  bool doStatement(const std::string& argument);
  bool info(const std::string& argument);
  bool show(const std::string& argument);
  bool setb(const std::string& argument);
  bool delb(const std::string& argument);
  bool breaks();
  bool next();
  bool path(const std::string& argument);
  bool help();
  // Runs `source` as a formula over the current frame's locals; none when it does not compile.
  std::optional<Datum> evaluate(const std::string& source, bool allowVerbs);

  std::vector<std::pair<std::string, int>> bplist_;  // In the order they were set; a removed one leaves a gap.
  std::vector<Evaluator::TraceHook> savedhook_;
  std::string mask_;
  std::optional<int> stopframe_;
  std::optional<int> curframe_;
  int botframe_ = -1;
  std::optional<std::string> error_;
  std::string curfilename_;
  int curlineno_ = 1;
  std::string lastCommand_;
};

// The one instance, which the boot makes with its tracing switched on and off again.
void Init();
clsLdb& GetInstance();
// Where the debugger reads its commands and writes its prompt (standard input and output unless a test says
// otherwise), and where the rest of what it writes goes (the log's runtime errors).
void SetStreams(std::istream& input, std::ostream& prompt, std::function<void(std::string_view)> output = {});
// Prepares the instance at the frame; when active, takes commands at once, else answers the backtrace and quits.
std::string debug(int frame, std::optional<std::string> error, bool active);
// The folders in which `list` and `setb` look for a table file.
std::vector<std::string>& SearchPath();

}  // namespace tormelix::LDB
