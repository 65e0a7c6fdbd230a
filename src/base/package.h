// Where the installed package keeps its files.
#pragma once

#include <string>
#include <vector>

namespace tormelix {

// The folder that holds autocode/ and the hand-written res/.
std::string PackageDir();

// The folders that hold a res/: the package's own, then the one into which the build bakes art/.
std::vector<std::string> PackageRoots();

std::string PackageVersion();

}  // namespace tormelix
