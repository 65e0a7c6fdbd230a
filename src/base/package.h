// Where the installed package keeps its files.
#pragma once

#include <string>

namespace tormelix {

// The folder that holds autocode/ and the hand-written res/.
std::string PackageDir();

// The folder into which the build bakes art/. It is searched as a second res/.
std::string BakedResDir();

std::string PackageVersion();

}  // namespace tormelix
