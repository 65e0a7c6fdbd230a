/*
 * Turns a scenario's text into a complete list of statements and then runs them in order against
 * the driver. Both stages go through one wrapper that puts the place in front of an error's
 * message, so a bad argument and a failed command read alike.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "drive/driver.h"

namespace tormelix::drive {
namespace {

struct Statement {
  std::string place;
  const Command& command;
  Arguments arguments;
};

std::string_view takeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find_first_of(" \t"));
  line = Strip(line.substr(word.size()));
  return word;
}

void at(const std::string& place, auto work) {
  try {
    work();
  } catch (const std::exception& error) {
    Fail(fmt::format("{}: {}", place, error.what()));
  }
}

std::vector<Statement> parse(std::string_view text, std::string_view name) {
  std::vector<Statement> statements;
  for (int number = 0; const std::string& written : Split(text, "\n")) {
    // Blank and comment lines count too, so the number agrees with the text as written.
    ++number;
    std::string_view line = Strip(written);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string place = fmt::format("{}:{}: {}", name, number, line);
    at(place, [&] {
      const Command* command = FindCommand(takeWord(line));
      Assert(command, "no such command");
      statements.push_back({place, *command, Arguments(line, command->usage)});
    });
  }
  return statements;
}

}  // namespace

Arguments::Arguments(std::string_view line, std::string_view usage) {
  const std::string misfit = fmt::format("it takes {}", usage.empty() ? "no arguments" : usage);
  while (!usage.empty()) {
    const bool isText = takeWord(usage) == "TEXT";
    Assert(isText || !line.empty(), misfit);
    // With the usage "NAME TEXT", "bob hi there" gives "bob" and "hi there". TEXT may be empty,
    // and it uses up the line, so an ordinary word after it in a usage could not be filled.
    words_.push_back(isText ? ReplaceAll(std::exchange(line, {}), "\\n", "\n") : std::string(takeWord(line)));
  }
  Assert(line.empty(), misfit);
}

int Arguments::Int(size_t index) const {
  const auto number = ParseInt(words_[index]);
  // A number beyond the range of int is refused here too.
  Assert(number && std::in_range<int>(*number), fmt::format("\"{}\" is not a whole number", words_[index]));
  return static_cast<int>(*number);
}

void RunScript(Driver& driver, std::string_view text, std::string_view name) {
  for (const Statement& statement : parse(text, name)) {
    at(statement.place, [&] {
      statement.command.run(driver, statement.arguments);
      // Inside the wrapper, so that a logged error names the command that just ran.
      driver.ThrowLoggedError();
    });
  }
}

}  // namespace tormelix::drive
