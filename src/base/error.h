// The one exception of the program. It remembers where it was raised, since the stack is gone when it is caught.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tormelix {

// A formula that was being evaluated when an error was raised. Formula locals are the only variables that a backtrace
// shows, which is why no password or session key can reach one.
struct FormulaTrace {
  struct Local {
    std::string name;
    std::string value;
    std::string detail;  // The fields of a record; empty for any other value.
  };

  std::string file;
  int line = 0;
  std::string name;
  std::vector<Local> locals;
};

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::source_location place = std::source_location::current());

  // "core/timer.cpp:42"
  std::string Place() const;

  // The names of the functions that were running, innermost first.
  std::vector<std::string> NativeFrames() const;

  // Puts "context: " before the message, and keeps the place and the frames.
  void AddContext(std::string_view context);

  // The evaluator adds its frames, innermost first, as the error passes through them.
  void AddFormulaFrame(FormulaTrace frame) { formulaFrames_.push_back(std::move(frame)); }
  const std::vector<FormulaTrace>& FormulaFrames() const { return formulaFrames_; }

 private:
  std::source_location place_;
  std::vector<void*> returnAddresses_;
  std::vector<FormulaTrace> formulaFrames_;
};

[[noreturn]] void Fail(std::string_view message, std::source_location place = std::source_location::current());

// Unlike the C macro this is never compiled out: it throws, and the nearest protected call carries on.
template <class Condition>
void Assert(const Condition& holds, std::string_view message,
            std::source_location place = std::source_location::current()) {
  if (!holds) [[unlikely]]
    Fail(message, place);
}

// The part of a source path after its last "/src/".
std::string_view GGetSrcRelaPath(std::string_view fullPath);

}  // namespace tormelix
