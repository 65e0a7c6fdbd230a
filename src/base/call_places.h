// Where the running code was called from, as source files and lines, for the developer's record of where things are
// made. It reads the program's debugging information, so it is slow, and only a tool that a developer switches on
// uses it.
#pragma once

#include <string>
#include <vector>

namespace tormelix {

struct CallPlace {
  std::string file;  // Empty, and the line 0, where the program carries no debugging information.
  int line = 0;
  std::string function;  // Empty where not even the symbol table names it.
};

// The callers of the function that calls this, innermost first, at most `count` of them.
std::vector<CallPlace> GetCallPlaces(int count);

}  // namespace tormelix
