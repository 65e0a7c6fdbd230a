// Scenario files: one command a line, and comments that begin with "#". docs/driver.md lists the commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tormelix::drive {

class Driver;

// Runs the text of a scenario. Throws an Error that begins "name:line:" at the first command that fails; what is
// misspelt fails before anything has run.
void RunScript(Driver& driver, std::string_view text, std::string_view name);

// What follows a command's name: one word for each word of its usage. TEXT is the rest of the line.
class Arguments {
 public:
  // Throws if the line does not fit the usage.
  Arguments(std::string_view line, std::string_view usage);

  const std::string& operator[](size_t index) const { return words_[index]; }
  // Throws unless that word is a whole number.
  int Int(size_t index) const;

 private:
  std::vector<std::string> words_;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  void (*run)(Driver&, const Arguments&);
};

// Null if there is none of that name. The table is in commands.cpp.
const Command* FindCommand(std::string_view name);

}  // namespace tormelix::drive
